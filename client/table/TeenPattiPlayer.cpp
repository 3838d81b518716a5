/*
 * Runs one seat of the table: it owns the seat's widget states and changes them together with the
 * SeatState behind m_seat, which is either a seat bound from outside or the private m_detached
 * copy. Show marks the seat as shown and subscribes to the player-left event; Hide stops the
 * running sequences, drops the subscription and empties the data through the same setters that
 * filled it. The turn countdown and the turning of the cards are coroutines run by the Clock, with
 * their handles in m_turnTimer and m_openCards. Whether the player is the own one decides the
 * seat's scale and the length of the name.
 */
#include "table/TeenPattiPlayer.h"

#include "table/GamePanel.h"
#include "table/GiftStorePanel.h"
#include "table/PlayerPanel.h"
#include "table/TableLayout.h"

#include "art/CardManager.h"
#include "core/Constants.h"
#include "net/APIManager.h"
#include "services/SoundManager.h"
#include "state/UserManager.h"
#include "ui/ProfileOpeners.h"
#include "ui/UIManager.h"

namespace {

// Applied to the 240 x 250 slot of TableLayout, the slot scales give 300 x 312.5 for the own
// player and 276 x 287.5 for the others.
constexpr double kOwnSlotScale = 1.25;
constexpr double kOwnOpenCardScale = 1.7;
constexpr double kOtherSlotScale = 1.15;
constexpr double kOtherOpenCardScale = 1.75;

// Returns an empty string when there is no CardManager.
QString CardBack()
{
    const CardManager* cards = CardManager::Instance();
    return cards ? cards->cardBackSprite : QString();
}

} // namespace

// The slot is the QObject parent, so it deletes this object along with itself.
TeenPattiPlayer::TeenPattiPlayer(GamePanel* table, PlayerPanel* slot)
    : QObject(slot)
    , m_table(table)
    , m_slot(slot)
{
    txtName = new TextWidget(this, QStringLiteral("txtName"));
    txtPlayerChips = new TextWidget(this, QStringLiteral("txtPlayerChips"));
    imgProfilePicture = new ImageWidget(this, QStringLiteral("imgProfilePicture"));
    btnTapOnPlayerProfile = new ButtonWidget(this, QStringLiteral("btnTapOnPlayerProfile"));
    cardHolder = new NodeWidget(this, QStringLiteral("cardHolder"));
    transformCardContainer = new NodeWidget(this, QStringLiteral("transformCardContainer"));
    transformOpenCardContainer = new NodeWidget(this, QStringLiteral("transformOpenCardContainer"));
    // Index i means the same card in all three lists: its closed picture, its open picture and its
    // place on the canvas.
    for (int i = 0; i < kCardCount; ++i) {
        playerCards.append(new ImageWidget(this, QStringLiteral("playerCard%1").arg(i)));
        playerOpenCards.append(new ImageWidget(this, QStringLiteral("playerOpenCard%1").arg(i)));
        cardPlaces.append(new NodeWidget(this, QStringLiteral("cardPlace%1").arg(i)));
    }
    imgPlayerTurnTimer = new ImageWidget(this, QStringLiteral("imgPlayerTurnTimer"));
    imgGift = new ImageWidget(this, QStringLiteral("imgGift"));
    btnOpenGiftPanel = new ButtonWidget(this, QStringLiteral("btnOpenGiftPanel"));
    lastActionBadge = new NodeWidget(this, QStringLiteral("lastActionBadge"));
    imgLastAction = new ImageWidget(this, QStringLiteral("imgLastAction"));
    txtLastAction = new TextWidget(this, QStringLiteral("txtLastAction"));
    imgCrown = new ImageWidget(this, QStringLiteral("imgCrown"));
    iconDealer = new ImageWidget(this, QStringLiteral("iconDealer"));
    animationWinner = new NodeWidget(this, QStringLiteral("animationWinner"));
    chatBubble = new ImageWidget(this, QStringLiteral("chatBubble"));
    txtChatMessage = new TextWidget(this, QStringLiteral("txtChatMessage"));

    imgPlayerTurnTimer->setFillAmount(0);
    imgPlayerTurnTimer->setVisible(false);
    lastActionBadge->setVisible(false);
    imgCrown->setVisible(false);
    iconDealer->setVisible(false);
    animationWinner->setVisible(false);
    chatBubble->setVisible(false);
    ResetProfilePicture();
    if (const UIManager* ui = UIManager::Instance())
        imgGift->setPicture(ui->spriteDefaultGiftIcon);
    // Both calls write to widgets and to m_seat, so they must follow the creation above. The empty
    // id gives the seat the scale of the other players and places its cards.
    CloseCardContainer();
    SetPlayerId({});

    btnTapOnPlayerProfile->OnTap(this, &TeenPattiPlayer::TapOnPlayerProfile);
    btnOpenGiftPanel->OnTap(this, &TeenPattiPlayer::OpenGiftPanel);
}

// Has to name each widget the constructor creates, since SetSlotIndex reaches them through this
// list; a widget left out would keep its old index.
QList<WidgetState*> TeenPattiPlayer::AllWidgets() const
{
    QList<WidgetState*> all = {txtName,
                               txtPlayerChips,
                               imgProfilePicture,
                               btnTapOnPlayerProfile,
                               cardHolder,
                               transformCardContainer,
                               transformOpenCardContainer,
                               imgPlayerTurnTimer,
                               imgGift,
                               btnOpenGiftPanel,
                               lastActionBadge,
                               imgLastAction,
                               txtLastAction,
                               imgCrown,
                               iconDealer,
                               animationWinner,
                               chatBubble,
                               txtChatMessage};
    for (int i = 0; i < kCardCount; ++i)
        all << playerCards.at(i) << playerOpenCards.at(i) << cardPlaces.at(i);
    return all;
}

void TeenPattiPlayer::SetSlotIndex(int slot)
{
    for (WidgetState* widget : AllWidgets())
        widget->SetIndex(slot);
}

// --- Player data -------------------------------------------------------------------------------

void TeenPattiPlayer::Bind(SeatState* seat)
{
    // Unbinding copies the current values first, so the seat keeps its data and later writes no
    // longer touch the shared state. The old SeatState must still exist at this moment, because it
    // is read here.
    if (!seat) {
        m_detached = *m_seat;
        m_seat = &m_detached;
        return;
    }
    // Only redirects reads and writes. The widgets keep showing the former values until the
    // setters are called, and the caller must keep the seat alive while it is bound.
    m_seat = seat;
}

void TeenPattiPlayer::SetPlayerId(const QString& value)
{
    m_seat->playerId = value;
    const UserManager* user = UserManager::Instance();
    // The test for an empty id keeps a free seat from matching a user whose own id is still empty,
    // which would draw it at the own player's size.
    const bool own = user && !value.isEmpty() && value == user->PlayerId();
    m_slot->transformPlayerPanel->setScale(own ? kOwnSlotScale : kOtherSlotScale);
    transformOpenCardContainer->setScale(own ? kOwnOpenCardScale : kOtherOpenCardScale);
    // Must follow the scaling, because PlaceCards reads the scale back from the slot. The name is
    // redrawn as well, since its permitted length depends on whose seat this is.
    PlaceCards();
    ShowName();
}

// Computes the canvas places of the closed cards from the slot's present position and scale, so it
// has to run again after either changes. For a slot at (960, 860) scaled by 1.25 the middle of the
// cards is 155 units above the centre, or 193.75 on the canvas; card 0 lands at (916.25, 666.25)
// turned by -8 degrees and card 2 at (1003.75, 666.25) turned by 8.
void TeenPattiPlayer::PlaceCards()
{
    const QPointF slot = m_slot->transformPlayerPanel->position();
    const double scale = m_slot->transformPlayerPanel->scale();
    for (int i = 0; i < kCardCount; ++i) {
        NodeWidget* place = cardPlaces.at(i);
        place->setPosition(TableLayout::SeatCard(slot, scale, i));
        place->setScale(scale);
        place->setRotation(TableLayout::CardRotation(i));
    }
}

QPointF TeenPattiPlayer::CentrePlace() const
{
    return m_slot->transformPlayerPanel->position();
}

// The offset grows with the slot: at (960, 860) and scale 1.25 the chips text, 92 units below the
// centre, is at (960, 975).
QPointF TeenPattiPlayer::ChipsPlace() const
{
    return TableLayout::SeatChips(m_slot->transformPlayerPanel->position(), m_slot->transformPlayerPanel->scale());
}

QPointF TeenPattiPlayer::GiftPlace() const
{
    return TableLayout::SeatGift(m_slot->transformPlayerPanel->position(), m_slot->transformPlayerPanel->scale());
}

void TeenPattiPlayer::SetPlayerName(const QString& value)
{
    // The seat keeps the full name; only the text on screen is shortened.
    m_seat->playerName = value;
    ShowName();
}

void TeenPattiPlayer::ShowName()
{
    const UserManager* user = UserManager::Instance();
    const bool own = user && !m_seat->playerId.isEmpty() && m_seat->playerId == user->PlayerId();
    txtName->SetText(Utility::TruncateAndAddDotToString(m_seat->playerName, own ? kOwnNameLength : kNameLength));
}

void TeenPattiPlayer::SetPlayerChips(qint64 value)
{
    m_seat->playerChips = value;
    txtPlayerChips->SetText(Utility::GetGameNormalNumberString(value));
}

// Loads the picture from the field that belongs to the type: the address, the Facebook id or the
// avatar id. That field must be set before this call, as the setter reads it at once.
void TeenPattiPlayer::SetPlayerProfilePictureType(ProfilePictureType value)
{
    _profilePictureType = value;
    Utility* utility = Utility::Instance();
    switch (value) {
    case ProfilePictureType::manual:
        if (utility)
            utility->DownloadImage(utility->GetDownloadImageLink(_profilePictureUrl), imgProfilePicture, false);
        break;
    case ProfilePictureType::fb:
        if (utility)
            utility->DownloadFbImage(_fbPlayerId, FacebookPictureQuality::normal, imgProfilePicture, false);
        break;
    case ProfilePictureType::avatar:
        if (const UIManager* ui = UIManager::Instance()) {
            const QList<AvatarStoreData>& avatars = ui->avatarStoreDataList;
            // An id outside the list falls back to the first avatar: with 10 avatars, -1 and 10
            // both give 0. An empty list has no entry 0 either, hence the check before the access.
            const int index = _playerAvatarId >= 0 && _playerAvatarId < avatars.size() ? _playerAvatarId : 0;
            if (!avatars.isEmpty())
                imgProfilePicture->setPicture(avatars.at(index).sprite);
        }
        break;
    }
}

void TeenPattiPlayer::SetProfilePictureSprite(const QString& picture)
{
    imgProfilePicture->setPicture(picture);
}

void TeenPattiPlayer::SetGift(const QString& picture)
{
    imgGift->setPicture(picture);
}

// --- Showing -----------------------------------------------------------------------------------

void TeenPattiPlayer::Show()
{
    // Stands before the early return, so a winner animation left running ends even when the seat
    // is already shown.
    animationWinner->setVisible(false);
    if (m_shown)
        return;
    // The flag also guards the subscription: repeated calls add no second handler until Hide has
    // cleared the first.
    m_shown = true;
    if (const APIManager* api = APIManager::Instance()) {
        m_events.OnTable<PlayerLeftResponse>(api->teenPattiSocket(), Constants::Events::OnPlayerLeft,
                                             [this](const PlayerLeftResponse& record) { OnPlayerLeft(record); });
    }
    emit shownChanged();
}

// Empties the seat but leaves the cards alone; OnPlayerLeft closes them itself before calling
// this.
void TeenPattiPlayer::Hide()
{
    if (Clock* clock = Clock::Instance())
        clock->StopAll(this);
    // A stopped sequence does not reach the line that resets its own handle, so both are reset
    // here.
    m_turnTimer = 0;
    m_openCards = 0;
    m_events.Clear();
    imgProfilePicture->setPicture({});
    imgProfilePicture->setLoading(false);
    // Going through the setters clears the SeatState as well as the widgets.
    SetPlayerId({});
    SetPlayerName({});
    SetPlayerChips(0);
    m_seat->occupied = false;
    if (const UIManager* ui = UIManager::Instance())
        imgGift->setPicture(ui->spriteDefaultGiftIcon);
    // Also clears the turnTimer flag, without which the next player's countdown would not start.
    ClosePlayerTimer();
    chatBubble->setVisible(false);
    ResetLastAction();
    // The signal goes out only on a real change, while the cleaning above runs on each call.
    if (m_shown) {
        m_shown = false;
        emit shownChanged();
    }
}

void TeenPattiPlayer::OnPlayerLeft(const PlayerLeftResponse& record)
{
    // The event concerns the whole table, so each seat picks out its own player. The empty check
    // stops a free seat from answering a record without an id.
    if (PlayerId().isEmpty() || record.playerId != PlayerId())
        return;
    CloseCardContainer();
    // The freed place offers an invitation when the own player already sits at the table, and a
    // seat otherwise.
    if (m_table->State().IsOwnPlayerSeated())
        m_slot->ShowInviteButton();
    else
        m_slot->ShowSitButton();
    Hide();
}

// --- Operations --------------------------------------------------------------------------------

void TeenPattiPlayer::ResetProfilePicture()
{
    if (const UIManager* ui = UIManager::Instance())
        imgProfilePicture->setPicture(ui->spriteDefaultProfilePicture);
}

// Maps an action to the text, colour and icon of the badge. Only the listed spellings match;
// another one hides the badge, so an old action does not stay on screen. The amount appears for
// chaal and blind only, and a timeout shares the pack icon.
void TeenPattiPlayer::LastAction(const QString& lastAction, qint64 betAmount)
{
    const UIManager* ui = UIManager::Instance();
    if (!ui) {
        ResetLastAction();
        return;
    }
    const QString amount = Utility::GetGameNormalNumberString(betAmount);
    QString text;
    QColor color;
    QString icon;
    if (lastAction == QLatin1String("Chaal") || lastAction == QLatin1String("chaal")) {
        text = QStringLiteral("Chaal (") + amount + QLatin1Char(')');
        color = ui->chaalWhiteActionColor;
        icon = ui->spriteLastActionChaalIcon;
    } else if (lastAction == QLatin1String("Blind") || lastAction == QLatin1String("blind")) {
        text = QStringLiteral("Blind (") + amount + QLatin1Char(')');
        color = ui->blindBlueActionColor;
        icon = ui->spriteLastActionBlindIcon;
    } else if (lastAction == QLatin1String("Pack") || lastAction == QLatin1String("pack")) {
        text = QStringLiteral("Packed");
        color = ui->packWhiteActionColor;
        icon = ui->spriteLastActionPackIcon;
    } else if (lastAction == QLatin1String("timeout") || lastAction == QLatin1String("TimeOut")) {
        text = QStringLiteral("Time Out");
        color = ui->timeOutActionColor;
        icon = ui->spriteLastActionPackIcon;
    } else if (lastAction == QLatin1String("Seen") || lastAction == QLatin1String("seen")) {
        text = QStringLiteral("Card Seen");
        color = ui->seenGreenActionColor;
        icon = ui->spriteLastActionSeenIcon;
    } else {
        ResetLastAction();
        return;
    }
    txtLastAction->SetText(text);
    txtLastAction->setColor(color);
    txtLastAction->setVisible(true);
    imgLastAction->setPicture(icon);
    lastActionBadge->setVisible(true);
}

void TeenPattiPlayer::ResetLastAction()
{
    // Hides the badge alone; text and icon keep their last values until LastAction replaces them.
    lastActionBadge->setVisible(false);
}

void TeenPattiPlayer::DisplayTurnTimerAnimation(double timer)
{
    // A repeated call during the same turn does not restart the countdown. The flag stays set
    // after the time has run out, until StopTurnTimerAnimation clears it.
    if (m_seat->turnTimer)
        return;
    m_seat->turnTimer = true;
    imgPlayerTurnTimer->setVisible(true);
    if (Clock* clock = Clock::Instance())
        m_turnTimer = clock->Start(this, TurnTimer(timer));
}

// Fills the ring from 0 to 1, one step per frame, in proportion to the time passed. With a timer
// of 20 seconds it turns yellow after 12 and red after 16.
Sequence TeenPattiPlayer::TurnTimer(double timer)
{
    const UIManager* ui = UIManager::Instance();
    imgPlayerTurnTimer->setColor(ui->TimerGreen);
    double progress = 0;
    imgPlayerTurnTimer->setFillAmount(progress);
    while (progress < 1) {
        co_await NextFrame();
        // A timer of zero or less fills the ring on the first frame instead of dividing by it;
        // qMin keeps a long frame from overshooting 1.
        progress = timer > 0 ? qMin(1.0, progress + Clock::Instance()->DeltaTime() / timer) : 1.0;
        imgPlayerTurnTimer->setFillAmount(progress);
        // Red is tested first, because a progress above 0.8 is also above 0.6.
        if (progress > 0.8)
            imgPlayerTurnTimer->setColor(ui->TimerRed);
        else if (progress > 0.6)
            imgPlayerTurnTimer->setColor(ui->TimerYellow);
    }
    // Forgets the finished sequence, so StopTurnTimerAnimation does not try to stop it.
    m_turnTimer = 0;
}

// Keeps the ring's fill as it was; ClosePlayerTimer empties it too.
void TeenPattiPlayer::StopTurnTimerAnimation()
{
    if (m_turnTimer) {
        if (Clock* clock = Clock::Instance())
            clock->Stop(m_turnTimer);
        m_turnTimer = 0;
    }
    m_seat->turnTimer = false;
    imgPlayerTurnTimer->setVisible(false);
}

void TeenPattiPlayer::ClosePlayerTimer()
{
    StopTurnTimerAnimation();
    imgPlayerTurnTimer->setFillAmount(0);
}

void TeenPattiPlayer::CloseCardContainer()
{
    m_seat->closedCards = false;
    m_seat->openCards = false;
    cardHolder->setVisible(false);
    transformCardContainer->setVisible(false);
    transformOpenCardContainer->setVisible(false);
    // Closed cards get their back again and are hidden one by one, because OpenCardContainer shows
    // the containers only. Whoever opens them next makes the single cards visible.
    const QString back = CardBack();
    for (ImageWidget* card : std::as_const(playerCards)) {
        card->setPicture(back);
        card->setVisible(false);
    }
}

void TeenPattiPlayer::OpenCardContainer()
{
    m_seat->closedCards = true;
    cardHolder->setVisible(true);
    transformCardContainer->setVisible(true);
}

// Lays the closed cards out at once, backs up; the overload with a list turns up the faces.
void TeenPattiPlayer::OpenCards()
{
    // Comes before the early return, so the offer is withdrawn even when the cards already lie
    // there.
    m_table->SetSeeCardsOffered(false);
    if (m_seat->closedCards)
        return;
    OpenCardContainer();
    for (ImageWidget* card : std::as_const(playerCards))
        card->setVisible(true);
}

void TeenPattiPlayer::OpenCards(const QStringList& cards)
{
    m_table->SetSeeCardsOffered(false);
    if (Clock* clock = Clock::Instance())
        m_openCards = clock->Start(this, OpenCardsSequence(cards));
}

// Takes the list by value: the coroutine reads it again after the wait, when a reference to the
// caller's list could be dangling.
Sequence TeenPattiPlayer::OpenCardsSequence(QStringList cards)
{
    if (m_seat->openCards)
        co_return;
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayOpenCardAudio();
    // Set before the wait, so a second call within that 0.1 second already finds the cards open
    // and ends.
    m_seat->openCards = true;
    transformOpenCardContainer->setVisible(true);
    // Surplus entries are ignored. With a shorter list, the remaining closed cards stay visible
    // and the remaining open ones keep their former picture.
    const int count = qMin<int>(cards.size(), kCardCount);
    const QString back = CardBack();
    for (int i = 0; i < count; ++i) {
        playerCards.at(i)->setVisible(false);
        playerOpenCards.at(i)->setPicture(back);
    }
    // The open cards show their backs for a tenth of a second before the faces replace them, which
    // looks like turning them over.
    co_await Wait(0.1);
    for (int i = 0; i < count; ++i)
        playerOpenCards.at(i)->setPicture(Utility::GetCard(cards.at(i)));
    m_openCards = 0;
}

void TeenPattiPlayer::OpenClosedCards()
{
    OpenCardContainer();
    // Turns the hand face down again; clearing the flag lets OpenCards with a list run once more.
    m_seat->openCards = false;
    transformOpenCardContainer->setVisible(false);
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayChipsMoveAudio();
    for (ImageWidget* card : std::as_const(playerCards))
        card->setVisible(true);
}

void TeenPattiPlayer::PlayerPacked()
{
    CloseCardContainer();
    StopTurnTimerAnimation();
    // The 0 is not displayed, since the badge for a pack carries no amount.
    LastAction(QStringLiteral("Pack"), 0);
}

// Unlike PlayerPacked it leaves the badge as it is, so a "Time Out" badge needs its own call to
// LastAction.
void TeenPattiPlayer::PlayerTimeOut()
{
    CloseCardContainer();
    StopTurnTimerAnimation();
}

void TeenPattiPlayer::OpenDealerIcon()
{
    iconDealer->setVisible(true);
}

void TeenPattiPlayer::CloseDealerIcon()
{
    iconDealer->setVisible(false);
}

void TeenPattiPlayer::StartWinnerAnimation()
{
    // Hiding first produces a fresh change of visibility even when the animation was still showing
    // from an earlier win.
    animationWinner->setVisible(false);
    animationWinner->setVisible(true);
    imgCrown->setVisible(true);
}

// The crown stays on until HideCrown is called.
void TeenPattiPlayer::StopWinnerAnimation()
{
    animationWinner->setVisible(false);
}

void TeenPattiPlayer::HideCrown()
{
    imgCrown->setVisible(false);
}

void TeenPattiPlayer::GroupChatMessage(const QString& text)
{
    const UIManager* ui = UIManager::Instance();
    ShowChatBubble(text, ui->publicChatPopupColor, ui->publicChatPopupTextColor);
}

void TeenPattiPlayer::PrivateChatMessage(const QString& text)
{
    const UIManager* ui = UIManager::Instance();
    ShowChatBubble(text, ui->privateChatPopupColor, ui->privateChatPopupTextColor);
}

void TeenPattiPlayer::ShowChatBubble(const QString& text, const QColor& background, const QColor& textColor)
{
    // Hidden while text and colours change, then shown, so a second message gives a new change of
    // visibility instead of altering an open bubble.
    chatBubble->setVisible(false);
    txtChatMessage->SetText(text);
    chatBubble->setColor(background);
    txtChatMessage->setColor(textColor);
    chatBubble->setVisible(true);
}

void TeenPattiPlayer::TapOnPlayerProfile()
{
    if (PlayerId().isEmpty())
        return;
    const UserManager* user = UserManager::Instance();
    if (user && PlayerId() == user->PlayerId()) {
        // The cast yields null both when the panel is not found and when it does not implement the
        // opener; either way the player gets the notice that the feature is not available.
        if (auto* profile = dynamic_cast<OwnProfileOpener*>(Navigator::Find(PanelId::playerProfile)))
            profile->OpenPlayerProfile(false);
        else
            m_table->ShowFeatureNotAvailable();
    } else if (auto* profile = dynamic_cast<OtherProfileOpener*>(Navigator::Find(PanelId::otherPlayerProfile))) {
        profile->OpenOtherPlayerProfile(PlayerId());
    } else {
        m_table->ShowFeatureNotAvailable();
    }
}

void TeenPattiPlayer::OpenGiftPanel()
{
    // A player who is standing up gets no gift panel, and no notice either.
    if (m_table->State().IsPlayerStandUp())
        return;
    if (GiftStorePanel* store = Navigator::Find<GiftStorePanel>(PanelId::giftStorePanel))
        store->SetData(PlayerId());
    else
        m_table->ShowFeatureNotAvailable();
}
