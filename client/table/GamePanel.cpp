/*
 * Builds the table's widgets, keeps them in step with m_state, and clears them as the table is
 * shown or hidden. There are two sets of seats, for five and for seven players; playerPanel and
 * btnSeeCards stand for the set in use, and UseLayout swaps both along with the seat data bound to
 * them. Pot and hukum card reach the screen through change signals of m_state, while counters and
 * texts are set directly. OnShown needs its order: clear, register handlers, then subscribe to the
 * room.
 */
#include "table/GamePanel.h"

#include "table/ChatPanel.h"
#include "table/PlayerPanel.h"
#include "table/TableInfoPanel.h"
#include "table/TableLayout.h"
#include "table/TeenPattiPlayer.h"

#include "net/APIManager.h"
#include "services/GlobalBackgroundEventManager.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

// Showing and hiding the table, clearing it and its small displays. The other jobs of the panel
// are in the GamePanel*.cpp files named in GamePanel.h.

namespace {

// The table's own pop-ups, closed whenever the table is cleared or hidden.
constexpr PanelId kSubPanels[] = {PanelId::giftStorePanel, PanelId::changeDealerPanel, PanelId::chatPanel,
                                  PanelId::tableInfoPanel, PanelId::gameSettingPanel,  PanelId::menuPanel,
                                  PanelId::tableHelpPanel};

} // namespace

// Members are initialised in declaration order, so m_state has to be declared before
// isOwnPlayerSeated, which is obtained from it. In the body the widgets come first, because the
// setters, Draw calls and connections that follow use them.
GamePanel::GamePanel(QObject* parent)
    : Panel(parent)
    , isOwnPlayerSeated(m_state.OwnSeatedFlag())
{
    btnBackToLobby = MakeButton(QStringLiteral("btnBackToLobby"));
    btnStandUp = MakeButton(QStringLiteral("btnStandUp"));
    btnChat = MakeButton(QStringLiteral("btnChat"));
    btnCamera = MakeButton(QStringLiteral("btnCamera"));
    btnDealer = MakeButton(QStringLiteral("btnDealer"));
    btnTip = MakeButton(QStringLiteral("btnTip"));
    btnBuddies = MakeButton(QStringLiteral("btnBuddies"));
    btnLeaderboard = MakeButton(QStringLiteral("btnLeaderboard"));
    btnInfo = MakeButton(QStringLiteral("btnInfo"));
    btnSettings = MakeButton(QStringLiteral("btnSettings"));
    btnMenu = MakeButton(QStringLiteral("btnMenu"));
    btnNotification = MakeButton(QStringLiteral("btnNotification"));
    btnChipStore = MakeButton(QStringLiteral("btnChipStore"));
    txtNotificationCounter = MakeText(QStringLiteral("txtNotificationCounter"));
    txtBuddyOnlineCounter = MakeText(QStringLiteral("txtBuddyOnlineCounter"));
    btnSeeCardsUsedInPlayer5 = MakeButton(QStringLiteral("btnSeeCardsUsedInPlayer5"));
    btnSeeCardsUsedInPlayer7 = MakeButton(QStringLiteral("btnSeeCardsUsedInPlayer7"));
    txtTableNumber = MakeText(QStringLiteral("txtTableNumber"));
    imgTableLogo = MakeImage(QStringLiteral("imgTableLogo"));
    imgHukumCard = MakeImage(QStringLiteral("imgHukumCard"));
    txtNotificationMessage = MakeText(QStringLiteral("txtNotificationMessage"));
    txtPlayerActionNotification = MakeText(QStringLiteral("txtPlayerActionNotification"));
    imgDealer = MakeImage(QStringLiteral("imgDealer"));
    imgDealerShadow = MakeImage(QStringLiteral("imgDealerShadow"));
    txtDealerMessage = MakeText(QStringLiteral("txtDealerMessage"));
    txtPotAmount = MakeText(QStringLiteral("txtPotAmount"));
    betArea = MakeNode(QStringLiteral("betArea"));
    packedAnimation = MakeNode(QStringLiteral("packedAnimation"));
    timeoutAnimation = MakeNode(QStringLiteral("timeoutAnimation"));
    transformTableCardDeck = MakeNode(QStringLiteral("transformTableCardDeck"));
    transformTablePotAmount = MakeNode(QStringLiteral("transformTablePotAmount"));
    transformDealerTipBox = MakeNode(QStringLiteral("transformDealerTipBox"));

    btnBackToLobby->setLabel(QStringLiteral("Lobby"));
    btnStandUp->setLabel(QStringLiteral("Stand Up"));
    btnChat->setLabel(QStringLiteral("Chat"));
    btnCamera->setLabel(QStringLiteral("Camera"));
    btnDealer->setLabel(QStringLiteral("Dealer"));
    btnTip->setLabel(QStringLiteral("Tip"));
    btnBuddies->setLabel(QStringLiteral("Buddies"));
    btnLeaderboard->setLabel(QStringLiteral("Leaderboard"));
    btnInfo->setLabel(QStringLiteral("Info"));
    btnSettings->setLabel(QStringLiteral("Settings"));
    btnMenu->setLabel(QStringLiteral("Menu"));
    btnNotification->setLabel(QStringLiteral("Alerts"));
    btnChipStore->setLabel(QStringLiteral("Shop"));
    btnSeeCardsUsedInPlayer5->setLabel(QStringLiteral("See Cards"));
    btnSeeCardsUsedInPlayer7->setLabel(QStringLiteral("See Cards"));
    // Both start hidden; SetSeeCardsOffered later shows the one that belongs to the layout in use.
    btnSeeCardsUsedInPlayer5->setVisible(false);
    btnSeeCardsUsedInPlayer7->setVisible(false);
    transformTableCardDeck->setPosition(TableLayout::Deck());
    transformTablePotAmount->setPosition(TableLayout::Pot());
    transformDealerTipBox->setPosition(TableLayout::TipBox());
    SetNotificationCounter(0);
    SetBuddyOnlineCounter(0);
    // Drawn once by hand, since the connections below report only changes that happen after them.
    DrawPotAmount(m_state.PotAmount());
    DrawHukumCard(m_state.HukumCard());
    connect(&m_state, &TableState::potAmountChanged, this, &GamePanel::DrawPotAmount);
    connect(&m_state, &TableState::hukumCardChanged, this, &GamePanel::DrawHukumCard);
    // The own seat shows the own picture as it changes (a new avatar or upload).
    if (UserManager* user = UserManager::Instance()) {
        // The seat is looked up on each signal instead of being captured, because the player may
        // change seats or the layout may be swapped. Without an own seat there is nothing to
        // update.
        connect(user, &UserManager::profilePictureShown, this, [this, user](const QString& picture) {
            if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(user->PlayerId()))
                seat->SetProfilePictureSprite(picture);
        });
    }

    // Both layouts are built once and kept, so UseLayout only has to swap lists and bindings.
    for (int slot = 0; slot < 5; ++slot)
        playerPanelFor5.append(new PlayerPanel(this, 5, slot));
    for (int slot = 0; slot < kRotationSize; ++slot)
        playerPanelFor7.append(new PlayerPanel(this, kRotationSize, slot));
    // The seven-seat layout is the starting one, which gives the first UseLayout call a valid set
    // to compare with, hide and unbind.
    playerPanel = playerPanelFor7;
    btnSeeCards = btnSeeCardsUsedInPlayer7;
    // Only the layout in use is bound to seat data; the five-seat panels stay unbound until
    // UseLayout picks them.
    for (int slot = 0; slot < kRotationSize; ++slot)
        SeatAt(slot)->Bind(&m_state.SeatData(slot));

    btnBackToLobby->OnTap(this, &GamePanel::OnBackToLobbyButtonTap);
    btnStandUp->OnTap(this, &GamePanel::OnStandUpButtonTap);
    btnChat->OnTap(this, &GamePanel::OnChatButtonTap);
    btnCamera->OnTap(this, &GamePanel::OnCameraButtonTap);
    btnDealer->OnTap(this, &GamePanel::OnDealerButtonTap);
    btnTip->OnTap(this, &GamePanel::OnTipButtonTap);
    btnBuddies->OnTap(this, &GamePanel::OnBuddiesButtonTap);
    btnLeaderboard->OnTap(this, &GamePanel::OnLeaderboardButtonTap);
    btnInfo->OnTap(this, &GamePanel::OnInfoButtonTap);
    btnSettings->OnTap(this, &GamePanel::OnSettingsButtonTap);
    btnMenu->OnTap(this, &GamePanel::OnMenuButtonTap);
    btnNotification->OnTap(this, &GamePanel::OnNotificationButtonTap);
    btnChipStore->OnTap(this, &GamePanel::OnChipStoreButtonTap);
    btnSeeCardsUsedInPlayer5->OnTap(this, &GamePanel::OnSeeCardsButtonTap);
    btnSeeCardsUsedInPlayer7->OnTap(this, &GamePanel::OnSeeCardsButtonTap);

    betPanel = new BetPanel(this);
    preBetPanel = new PreBetPanel(this);
    sideShowRequestPanel = new SideShowRequestPanel(this);
    m_round = new RoundFlow(this);

    if (APIManager* api = APIManager::Instance()) {
        // A request that comes while the table is hidden is ignored; the next showing subscribes
        // to the room anyway.
        connect(api, &APIManager::reconnectGameRequested, this, [this] {
            if (IsShown())
                CallReconnectGame();
        });
    }
    if (GlobalBackgroundEventManager* poll = GlobalBackgroundEventManager::Instance()) {
        connect(poll, &GlobalBackgroundEventManager::countersChanged, this,
                [this](qint32 notifications, qint32 buddiesOnline) {
                    SetBuddyOnlineCounter(buddiesOnline);
                    SetNotificationCounter(notifications);
                });
    }
}

GamePanel::~GamePanel() = default;

// Finds the panel by its id in the Navigator. The result can be null, and callers such as
// ChatPanel test for that.
GamePanel* GamePanel::Registered()
{
    return Navigator::Find<GamePanel>(PanelId::gamePanel);
}

void GamePanel::CloseSubPanels()
{
    for (const PanelId id : kSubPanels)
        Navigator::Close(id);
}

// Collected anew from the layout in use on each call. A list kept across UseLayout would hold
// seats that are no longer bound to data.
QList<TeenPattiPlayer*> GamePanel::Seats() const
{
    QList<TeenPattiPlayer*> seats;
    for (PlayerPanel* slot : playerPanel)
        seats.append(slot->teenPattiPlayer);
    return seats;
}

// --- Showing and hiding ------------------------------------------------------------------------

void GamePanel::OnShown()
{
    // Clearing comes first because it selects the layout and resets the state the handlers work
    // on. Resubscribing comes last, so the handlers are registered before the room's data can
    // arrive.
    ClearAllGameData();
    RegisterHandlers();
    if (APIManager* api = APIManager::Instance())
        api->table().ResubscribeRoom();
    // Lasts as long as the table is shown; OnHidden sets the colour back to white.
    SetAppVersionColor(Qt::black);
}

void GamePanel::OnHidden()
{
    SetIsPlayerStandUp(false);
    m_events.Clear();
    HideBetPanels();
    sideShowRequestPanel->Hide();
    for (PlayerPanel* slot : std::as_const(playerPanel)) {
        slot->HideButtons();
        slot->teenPattiPlayer->CloseCardContainer();
        slot->teenPattiPlayer->Hide();
    }
    CloseSubPanels();
    UIManager* ui = UIManager::Instance();
    // The table's chips, cards and marks still in flight go with it.
    if (ui)
        ui->flyingLayer()->DestroyAll(this);
    // The loader is hidden only if a rejoin of this table is still waiting, so one shown for
    // another reason stays up. The flag is dropped even without a UIManager, so it cannot leak
    // into the next showing.
    if (m_rejoinWaiting) {
        m_rejoinWaiting = false;
        if (ui)
            ui->HideLoader();
    }
    SetAppVersionColor(Qt::white);
}

void GamePanel::SetAppVersionColor(const QColor& color)
{
    if (UIManager* ui = UIManager::Instance())
        ui->txtCurrentAppVersion->setColor(color);
}

// --- Clearing the table ------------------------------------------------------------------------

void GamePanel::UseLayout(int noOfPlayer)
{
    // Only 5 selects the five-seat layout; any other number, 7 or an unexpected 6, gets the
    // seven-seat one.
    QList<PlayerPanel*>& chosen = noOfPlayer == 5 ? playerPanelFor5 : playerPanelFor7;
    ButtonWidget* seeCards = noOfPlayer == 5 ? btnSeeCardsUsedInPlayer5 : btnSeeCardsUsedInPlayer7;
    // With nothing to change, the bindings stay and layoutChanged is not emitted.
    if (playerPanel == chosen && btnSeeCards == seeCards)
        return;
    // Hidden before the pointer moves on, because later SetSeeCardsOffered calls no longer reach
    // this button.
    btnSeeCards->setVisible(false);
    // Both layouts draw from the same records: slot 3 of either one binds to m_state.SeatData(3).
    // The old seats therefore let go before the new ones take over, so that no record feeds two
    // seats.
    for (PlayerPanel* slot : std::as_const(playerPanel))
        slot->teenPattiPlayer->Bind(nullptr);
    playerPanel = chosen;
    btnSeeCards = seeCards;
    for (int slot = 0; slot < playerPanel.size(); ++slot)
        SeatAt(slot)->Bind(&m_state.SeatData(slot));
    // Emitted last, so listeners already find the new seats, button and bindings.
    emit layoutChanged();
}

void GamePanel::ClearAllGameData()
{
    // 1. The layout.
    for (PlayerPanel* slot : std::as_const(playerPanelFor5))
        slot->SetShown(false);
    // Both sets are hidden, whichever was in use, because only the chosen one is shown again
    // below.
    for (PlayerPanel* slot : std::as_const(playerPanelFor7))
        slot->SetShown(false);
    const TableManager* table = TableManager::Instance();
    // Without a TableManager the table falls back to the seven-seat layout.
    const int noOfPlayer = table ? table->NoOfPlayer() : kRotationSize;
    UseLayout(noOfPlayer);
    const UserManager* user = UserManager::Instance();
    // The state is cleared after UseLayout, when the seats of the new layout are already bound to
    // it. Without a user the own player id is empty.
    m_state.Clear(noOfPlayer, user ? user->PlayerId() : QString());
    // Read back after Clear, so the panel gets the fresh value and not the one from the previous
    // table.
    sideShowRequestPanel->SetIsSideShow(m_state.IsSideShow());
    for (PlayerPanel* slot : std::as_const(playerPanel))
        slot->SetShown(true);

    // 2. The sub-panels of the table.
    CloseSubPanels();
    // Closing the chat does not empty it, so its history, input and badge are reset separately.
    if (ChatPanel* chat = Navigator::Find<ChatPanel>(PanelId::chatPanel))
        chat->ResetData();

    // 3. Buttons and displays.
    btnStandUp->setVisible(m_state.IsStandUpOffered());
    btnChat->setVisible(false);
    btnTip->setVisible(false);
    // Unlike the chat and tip buttons, this one keeps its visibility and merely stops reacting.
    btnDealer->setInteractable(false);
    txtDealerMessage->setVisible(false);
    SetPlayerActionNotification({});
    SetNotificationMessage({});
    packedAnimation->setVisible(false);
    timeoutAnimation->setVisible(false);
    betArea->setVisible(false);

    // 4. The seats.
    ClearGamePanel();

    // 5. The table settings.
    SetTableInfo();
}

// Turns each place of the layout in use back into an empty one with a sit button. The seat records
// are cleared first, then the widgets, so both sides agree that nobody sits there.
void GamePanel::ClearGamePanel()
{
    m_state.ClearSeats();
    for (PlayerPanel* slot : std::as_const(playerPanel)) {
        slot->ShowSitButton();
        slot->teenPattiPlayer->CloseCardContainer();
        slot->teenPattiPlayer->Hide();
    }
    SetSeeCardsOffered(false);
}

void GamePanel::SetTableInfo()
{
    const TableManager* table = TableManager::Instance();
    // Without a TableManager the number and logo shown before stay as they are.
    if (!table)
        return;
    SetTableNumberString(table->TableNumberString());
    SetTableGameLogo(table->TableLogo());
    // Filled although ClearAllGameData has just closed it, so its content already fits the table
    // when it is opened.
    if (TableInfoPanel* info = Navigator::Find<TableInfoPanel>(PanelId::tableInfoPanel))
        info->FillFromTable();
}

// --- Displays ----------------------------------------------------------------------------------

void GamePanel::DrawPotAmount(qint64 value)
{
    // Zero and negative amounts count as no pot: the text is emptied and hidden rather than
    // showing 0.
    if (value <= 0) {
        txtPotAmount->SetText({});
        txtPotAmount->setVisible(false);
    } else {
        txtPotAmount->SetText(Utility::GetGameNormalNumberString(value));
        txtPotAmount->setVisible(true);
    }
}

void GamePanel::SetNotificationCounter(qint32 value)
{
    // At zero the whole button disappears along with its counter, whereas SetBuddyOnlineCounter
    // hides only the number.
    btnNotification->setVisible(value != 0);
    txtNotificationCounter->setVisible(value != 0);
    txtNotificationCounter->SetText(value != 0 ? QString::number(value) : QString());
}

void GamePanel::SetBuddyOnlineCounter(qint32 value)
{
    txtBuddyOnlineCounter->setVisible(value != 0);
    txtBuddyOnlineCounter->SetText(value != 0 ? QString::number(value) : QString());
}

// The shadow gets the same picture as the dealer, so both must change together to keep one
// outline.
void GamePanel::SetDealerSprite(const QString& picture)
{
    imgDealer->setPicture(picture);
    imgDealerShadow->setPicture(picture);
}

void GamePanel::SetTableNumberString(const QString& value)
{
    txtTableNumber->setVisible(!value.isEmpty());
    // A value of 12 reads "Table #12"; an empty value gives no text at all, not a bare prefix.
    txtTableNumber->SetText(value.isEmpty() ? QString() : QStringLiteral("Table #") + value);
}

void GamePanel::SetTableGameLogo(const QString& value)
{
    const UIManager* ui = UIManager::Instance();
    // Lower-casing makes "HUKUM" and "hukum" choose the same logo. An unknown name or a missing
    // UIManager leaves the picture empty, which clears and hides the logo.
    const QString name = value.toLower();
    QString picture;
    if (ui && name == QLatin1String("normal"))
        picture = ui->spriteNormalGame;
    else if (ui && name == QLatin1String("hukum"))
        picture = ui->spriteHukumGame;
    else if (ui && name == QLatin1String("private"))
        picture = ui->spritePrivateGame;
    else if (ui && name == QLatin1String("no_limit"))
        picture = ui->spriteNoLimitGame;
    imgTableLogo->setPicture(picture);
    imgTableLogo->setVisible(!picture.isEmpty());
}

// Writes only to the state. The picture follows through hukumCardChanged and DrawHukumCard, so a
// card set directly on m_state is drawn in the same way.
void GamePanel::SetHukumCard(const QString& card)
{
    m_state.SetHukumCard(card);
}

void GamePanel::DrawHukumCard(const QString& card)
{
    const QString face = card.isEmpty() ? QString() : Utility::GetCard(card);
    imgHukumCard->setPicture(face);
    // Visibility depends on the face, not the card code, so a code that yields no picture hides
    // the image too.
    imgHukumCard->setVisible(!face.isEmpty());
}

// Keeps the state flag and the button together; changing just one would let them disagree. Only
// the current layout's button is touched, as UseLayout hides the other when it swaps.
void GamePanel::SetSeeCardsOffered(bool offered)
{
    m_state.SetSeeCardsOffered(offered);
    btnSeeCards->setVisible(offered);
}
