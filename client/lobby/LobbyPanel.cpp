/*
 * Builds the lobby's widgets, keeps them in step with the player's data and sends button taps on
 * their way. Values reach the labels along two paths: a profile answer is written into
 * UserManager, whose change signals call the display setters, while the counter poll feeds the two
 * badges through its own signal. A showing first fills in what is known locally, then asks for the
 * profile and the daily bonus, whose answers arrive later. Taps end in a panel opened through
 * Navigator, a table joined through TableJoin, or a direct helper call or signal.
 */
#include "lobby/LobbyPanel.h"

#include "lobby/CreatePrivateTable.h"
#include "lobby/PlayOnTablePanel.h"
#include "lobby/TableJoin.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "services/AwaitAnswer.h"
#include "services/FaceBookScript.h"
#include "services/GlobalBackgroundEventManager.h"
#include "services/GlobalBroadcastManager.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/ChipStoreEntrance.h"
#include "ui/ProfileOpeners.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <algorithm>

namespace {

// A number with at least two digits: 0 -> "00", 7 -> "07", 125 -> "125".
QString TwoDigits(qint32 value)
{
    // The width of 2 is a minimum, so longer numbers are kept whole; base 10 is spelled out only
    // because the fill character follows it in the argument list.
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Keeps a bar's fill amount between empty and full: level 150 gives 1.5 and comes out as 1.0, a
// negative level comes out as 0.0.
double Clamped01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

} // namespace

// Creates the widgets before labelling or connecting them, since both steps dereference the
// pointers. The subscriptions are made once here and not per showing, so repeated showings do not
// stack up handlers, and naming the panel as receiver lets Qt drop them when it is destroyed.
LobbyPanel::LobbyPanel(QObject* parent)
    : Panel(parent)
{
    txtPlayerName = MakeText(QStringLiteral("txtPlayerName"));
    txtChipsValue = MakeText(QStringLiteral("txtChipsValue"));
    txtDiamondValue = MakeText(QStringLiteral("txtDiamondValue"));
    txtXPLevelValue = MakeText(QStringLiteral("txtXPLevelValue"));
    imgLevelProgressbar = MakeImage(QStringLiteral("imgLevelProgressbar"));
    imgLevelProgressbar->setColor(QColor(0x4c, 0xd2, 0x7c));
    // The bar starts empty and gets its first real amount from SetXPLevel or SetXPLevelProgress.
    imgLevelProgressbar->setFillAmount(0);
    imgProfilePicture = MakeImage(QStringLiteral("imgProfilePicture"));
    notificationBadge = MakeNode(QStringLiteral("notificationBadge"));
    txtNotificationCounter = MakeText(QStringLiteral("txtNotificationCounter"));
    onlinePlayerBadge = MakeNode(QStringLiteral("onlinePlayerBadge"));
    txtOnlinePlayerCounter = MakeText(QStringLiteral("txtOnlinePlayerCounter"));
    free1crChips = MakeButton(QStringLiteral("free1crChips"));
    free1crChips->setLabel(QStringLiteral("Verify & get FREE chips"));
    // The mark and both badges start hidden, because only a profile answer or a counter poll can
    // tell whether they apply.
    free1crChips->setVisible(false);
    notificationBadge->setVisible(false);
    onlinePlayerBadge->setVisible(false);
    // The chooser belongs to the lobby and is reached through this pointer, not through Navigator;
    // OnMiniGameButtonTap and OnHidden use it without a null check.
    miniGamesPanel = new MiniGamesPanel(this);

    btnPlayerProfile = MakeButton(QStringLiteral("btnPlayerProfile"));
    btnFreeChips = MakeButton(QStringLiteral("btnFreeChips"));
    btnSpecialOffer = MakeButton(QStringLiteral("btnSpecialOffer"));
    btnBuddies = MakeButton(QStringLiteral("btnBuddies"));
    btnLikeButton = MakeButton(QStringLiteral("btnLikeButton"));
    btnSetting = MakeButton(QStringLiteral("btnSetting"));
    btnLeaderboard = MakeButton(QStringLiteral("btnLeaderboard"));
    btnQuickPlay = MakeButton(QStringLiteral("btnQuickPlay"));
    btnPlayHukum = MakeButton(QStringLiteral("btnPlayHukum"));
    btnNoLimitTable = MakeButton(QStringLiteral("btnNoLimitTable"));
    btnCreatePrivateTable = MakeButton(QStringLiteral("btnCreatePrivateTable"));
    btnPlayOnTable = MakeButton(QStringLiteral("btnPlayOnTable"));
    btnMiniGame = MakeButton(QStringLiteral("btnMiniGame"));
    btnOpenNotificationPanel = MakeButton(QStringLiteral("btnOpenNotificationPanel"));
    btnDailyBonus = MakeButton(QStringLiteral("btnDailyBonus"));
    btnFlashSale = MakeButton(QStringLiteral("btnFlashSale"));
    btnChipStore = MakeButton(QStringLiteral("btnChipStore"));
    btnDiamondStore = MakeButton(QStringLiteral("btnDiamondStore"));

    btnFreeChips->setLabel(QStringLiteral("Free Chips"));
    btnSpecialOffer->setLabel(QStringLiteral("Special Offer"));
    btnBuddies->setLabel(QStringLiteral("Buddies"));
    btnLikeButton->setLabel(QStringLiteral("Rate Us"));
    btnSetting->setLabel(QStringLiteral("Settings"));
    btnLeaderboard->setLabel(QStringLiteral("Leaderboard"));
    btnQuickPlay->setLabel(QStringLiteral("Quick Play"));
    btnPlayHukum->setLabel(QStringLiteral("Hukum"));
    btnNoLimitTable->setLabel(QStringLiteral("No Limit"));
    btnCreatePrivateTable->setLabel(QStringLiteral("Private Table"));
    btnPlayOnTable->setLabel(QStringLiteral("Play On"));
    btnMiniGame->setLabel(QStringLiteral("Mini Games"));
    btnOpenNotificationPanel->setLabel(QStringLiteral("Notifications"));
    btnDailyBonus->setLabel(QStringLiteral("Daily Bonus"));
    btnFlashSale->setLabel(QStringLiteral("Flash Sale"));

    btnPlayerProfile->OnTap(this, &LobbyPanel::OnPlayerProfileButtonTap);
    btnFreeChips->OnTap(this, &LobbyPanel::OnFreeChipsButtonTap);
    free1crChips->OnTap(this, &LobbyPanel::OnFreeChipsMarkTap);
    // Takes the mark away as soon as the player becomes verified, without waiting for the next
    // profile answer. It never brings the mark back; that is left to OnPlayerProfileResponse.
    connect(UserManager::Instance(), &UserManager::verifiedChanged, this, [this](bool verified) {
        if (verified)
            free1crChips->setVisible(false);
    });
    btnSpecialOffer->OnTap(this, &LobbyPanel::OnSpecialOfferButtonTap);
    btnBuddies->OnTap(this, &LobbyPanel::OnBuddiesButtonTap);
    btnLikeButton->OnTap(this, &LobbyPanel::OnLikeButtonTap);
    btnSetting->OnTap(this, &LobbyPanel::OnSettingButtonTap);
    btnLeaderboard->OnTap(this, &LobbyPanel::OnLeaderboardButtonTap);
    btnQuickPlay->OnTap(this, &LobbyPanel::OnQuickPlayButtonTap);
    btnPlayHukum->OnTap(this, &LobbyPanel::OnPlayHukumButtonTap);
    btnNoLimitTable->OnTap(this, &LobbyPanel::OnNoLimitTableButtonTap);
    btnCreatePrivateTable->OnTap(this, &LobbyPanel::OnCreatePrivateTableButtonTap);
    btnPlayOnTable->OnTap(this, &LobbyPanel::OnPlayOnTableButtonTap);
    btnMiniGame->OnTap(this, &LobbyPanel::OnMiniGameButtonTap);
    btnOpenNotificationPanel->OnTap(this, &LobbyPanel::OpenNotificationPanel);
    btnDailyBonus->OnTap(this, &LobbyPanel::OnDailyBonusButtonTap);
    btnFlashSale->OnTap(this, &LobbyPanel::OnFlashSaleButtonTap);
    btnChipStore->OnTap(this, &LobbyPanel::OnChipStoreButtonTap);
    btnDiamondStore->OnTap(this, &LobbyPanel::OnDiamondStoreButtonTap);

    // From here on an emitted change in UserManager redraws the matching display, whichever part
    // of the client caused it.
    if (UserManager* user = UserManager::Instance()) {
        connect(user, &UserManager::chipsChanged, this, &LobbyPanel::SetChips);
        connect(user, &UserManager::diamondsChanged, this, &LobbyPanel::SetDiamonds);
        connect(user, &UserManager::xpLevelChanged, this, &LobbyPanel::SetXPLevel);
        connect(user, &UserManager::profilePictureShown, this, &LobbyPanel::SetProfilePicture);
    }
    if (GlobalBackgroundEventManager* poll = GlobalBackgroundEventManager::Instance()) {
        // The signal carries notifications first and buddies second. Both are qint32, so swapping
        // them would still compile and would exchange the two badges.
        connect(poll, &GlobalBackgroundEventManager::countersChanged, this,
                [this](qint32 notifications, qint32 buddiesOnline) {
                    SetBuddyOnlineCounter(buddiesOnline);
                    SetNotificationCounter(notifications);
                });
        // This link is not tied to a showing, so the profile is also requested when the signal
        // comes while the lobby is hidden.
        connect(poll, &GlobalBackgroundEventManager::profileRefreshDue, this, &LobbyPanel::RefreshProfile);
    }
}

// --- Showing -----------------------------------------------------------------------------------

void LobbyPanel::OnShown()
{
    UserManager* user = UserManager::Instance();
    // Pictures are fetched afresh, and the player is at no table.
    Utility::Instance()->RemoveAllProfilePictureDataFromList();
    TableManager::Instance()->SetRoomId(QString());
    // Placeholders until the profile arrives.
    txtDiamondValue->SetText(QStringLiteral("0"));
    txtXPLevelValue->SetText(QStringLiteral("XP Level 00"));
    // Broadcasts are switched on only when they are off, so returning to the lobby does not enable
    // them a second time.
    if (GlobalBroadcastManager* broadcasts = GlobalBroadcastManager::Instance();
        broadcasts && !broadcasts->isBroadcastEnable)
        broadcasts->EnableBroadcasts();
    // Chips, name and picture come from what UserManager already holds, so they appear without
    // waiting for the server.
    SetChips(user->Chips());
    txtPlayerName->SetText(user->GetUserName());
    SetProfilePicture(user->PlayerProfilePictureSprite());

    RefreshProfile();

    // The flag of the previous profile reply, so the flash sale opens from the second showing on.
    if (isFlashSale)
        Navigator::Open(PanelId::flashSalePanel);

    // This request goes out unasked on each showing, so a refusal is an ordinary outcome and is
    // logged instead of shown to the player.
    APIManager::Instance()->store().GetDailyBonus().OnAnswer(
        this, [this](const EventResponse<GetDailyBonusResponse>& answer) {
            if (!answer.IsSuccess()) {
                DebugLog::Write(QStringLiteral("[LobbyPanel] no daily bonus due: ") + answer.message);
                return;
            }
            emit dailyBonusDue(answer.result);
        });

    // The friend list is asked for on each showing, and skipped when there is no FaceBookScript
    // instance.
    if (FaceBookScript* facebook = FaceBookScript::Instance())
        facebook->GetFbFriendList();
}

void LobbyPanel::OnHidden()
{
    // The chooser lies over the lobby; left open, it would still be there at the next showing.
    miniGamesPanel->Hide();
}

// Only sends the request; the displays change later, in OnPlayerProfileResponse. Both OnShown and
// the counter poll come through here, so their answers are treated alike.
void LobbyPanel::RefreshProfile()
{
    APIManager::Instance()->account().PlayerProfile().OnAnswer(
        this, [this](const EventResponse<PlayerProfileResponse>& answer) { OnPlayerProfileResponse(answer); });
}

// Stores the answer in UserManager first and lets its signals update the labels. A failed answer
// shows its message and returns early, so the old values, the flash-sale flag and the free-chips
// mark stay as they were.
void LobbyPanel::OnPlayerProfileResponse(const EventResponse<PlayerProfileResponse>& answer)
{
    UIManager* ui = UIManager::Instance();
    if (!answer.IsSuccess()) {
        ui->DisplayMessagePanel(answer.message);
        return;
    }
    UserManager* user = UserManager::Instance();
    user->SetChips(answer.result.chips);
    user->SetDiamonds(answer.result.diamonds);
    user->SetXPLevel(answer.result.xpLevel);
    // The bar follows the level itself.
    SetXPLevelProgress(static_cast<float>(answer.result.xpLevel));
    // The flag is only stored here. Acting on it is left to OnShown, so an answer prompted by the
    // poll does not open the flash sale while the player is using the lobby.
    isFlashSale = answer.result.IsFlashPopup();
    // The field is text, not a bool: the mark shows only for exactly "false", and any other text
    // hides it.
    free1crChips->setVisible(answer.result.isVerify == QLatin1String("false"));
    // Reads back the visibility set just above, so it must stay after that line: a visible mark
    // gives SetVerified(false), a hidden one SetVerified(true).
    user->SetVerified(!free1crChips->visible());
    // Writes the label directly, so it is right whether or not storing the chips emitted
    // chipsChanged.
    SetChips(user->Chips());
}

// --- Displays ----------------------------------------------------------------------------------

void LobbyPanel::SetChips(qint64 value)
{
    txtChipsValue->SetText(Utility::GetGameNormalNumberString(value));
}

// Small amounts are padded, so 5 diamonds read "05" while 1250 read "1250".
void LobbyPanel::SetDiamonds(qint32 value)
{
    txtDiamondValue->SetText(TwoDigits(value));
}

// One number drives both the text and the bar: level 7 reads "Level 07" and fills 0.07, and from
// level 100 on the bar is full. Dividing by 100.0 matters, since the integer division 7 / 100
// would give 0.
void LobbyPanel::SetXPLevel(qint32 value)
{
    txtXPLevelValue->SetText(QStringLiteral("Level ") + TwoDigits(value));
    imgLevelProgressbar->setFillAmount(Clamped01(value / 100.0));
}

// Moves the bar without touching the level text. Zero or less is ignored, so the bar keeps its
// last amount instead of being emptied.
void LobbyPanel::SetXPLevelProgress(float value)
{
    if (value > 0)
        imgLevelProgressbar->setFillAmount(Clamped01(value / 100.0));
}

// An empty picture name falls back to the default picture, so a player without one still gets an
// image.
void LobbyPanel::SetProfilePicture(const QString& picture)
{
    imgProfilePicture->setPicture(picture.isEmpty() ? UIManager::Instance()->spriteDefaultProfilePicture : picture);
}

// Zero hides the badge, while the text is written either way: 3 shows the badge with "3", and 0
// hides it with "0" already in place for later.
void LobbyPanel::SetNotificationCounter(qint32 value)
{
    notificationBadge->setVisible(value != 0);
    txtNotificationCounter->SetText(QString::number(value));
}

// Follows the same rule as the notification badge: hidden at zero, with the number kept current
// behind it.
void LobbyPanel::SetBuddyOnlineCounter(qint32 value)
{
    onlinePlayerBadge->setVisible(value != 0);
    txtOnlinePlayerCounter->SetText(QString::number(value));
}

// --- Buttons -----------------------------------------------------------------------------------

void LobbyPanel::OnQuickPlayButtonTap()
{
    // Quick play names neither a boot nor a game type, so JoinRoom takes no arguments. The request
    // is passed as a function, which leaves it to Enter to create it. ShowTable gets no panel id,
    // because the tap comes from the lobby itself and not from a table chooser.
    TableJoin::Enter(
        this, QStringLiteral("quick_play"), [] { return APIManager::Instance()->table().JoinRoom(); },
        [] { TableJoin::ShowTable(); });
}

// Nothing is joined yet: this panel and the no-limit one first let the player choose, and their
// own buttons start the join.
void LobbyPanel::OnPlayHukumButtonTap()
{
    Navigator::OpenOrNotice(PanelId::playHukumPanel);
}
void LobbyPanel::OnNoLimitTableButtonTap()
{
    Navigator::OpenOrNotice(PanelId::noLimitTablePanel);
}

// When the panel is found, it is asked for its boots instead of being opened here, so showing it
// is left to that call. Otherwise the player gets the usual notice handling.
void LobbyPanel::OnCreatePrivateTableButtonTap()
{
    if (auto* panel = Navigator::Find<CreatePrivateTable>(PanelId::createPrivateTable))
        panel->GetPrivateTableBootEvent();
    else
        Navigator::OpenOrNotice(PanelId::createPrivateTable);
}

// Works like the private-table button: the found panel loads its own data, and only a missing one
// goes through OpenOrNotice.
void LobbyPanel::OnPlayOnTableButtonTap()
{
    if (auto* panel = Navigator::Find<PlayOnTablePanel>(PanelId::playOnTablePanel))
        panel->GetPlayOnData();
    else
        Navigator::OpenOrNotice(PanelId::playOnTablePanel);
}

void LobbyPanel::OnMiniGameButtonTap()
{
    miniGamesPanel->Show();
}

// The panel is reached through the OwnProfileOpener interface, so the lobby need not know its
// class. The cast gives null both for a missing panel and for one without that interface, and both
// cases take the fallback.
void LobbyPanel::OnPlayerProfileButtonTap()
{
    if (auto* profile = dynamic_cast<OwnProfileOpener*>(Navigator::Find(PanelId::playerProfile)))
        profile->OpenPlayerProfile(true);
    else
        Navigator::OpenOrNotice(PanelId::playerProfile);
}
// The free-chips mark invites an unverified player to verify the mobile number for its reward.
void LobbyPanel::OnFreeChipsMarkTap()
{
    Navigator::OpenOrNotice(PanelId::otpVerificationPanel);
}

void LobbyPanel::OnFreeChipsButtonTap()
{
    Navigator::OpenOrNotice(PanelId::freeChipsPanel);
}
void LobbyPanel::OnSpecialOfferButtonTap()
{
    Navigator::OpenOrNotice(PanelId::inAppPurchaseSpecialOfferPanel);
}
void LobbyPanel::OnBuddiesButtonTap()
{
    Navigator::OpenOrNotice(PanelId::buddiesPanel);
}
void LobbyPanel::OnLikeButtonTap()
{
    Navigator::OpenOrNotice(PanelId::rateUsPanel);
}
void LobbyPanel::OnSettingButtonTap()
{
    Navigator::OpenOrNotice(PanelId::settingPanel);
}
void LobbyPanel::OnLeaderboardButtonTap()
{
    Navigator::OpenOrNotice(PanelId::leaderboardPanel);
}
// The bonus panel opens only for a bonus that is due; otherwise the server says when it is.
void LobbyPanel::OnDailyBonusButtonTap()
{
    // The same request as in OnShown, but made at the player's wish, so it goes through
    // AwaitAnswer; success ends in the same signal.
    AwaitAnswer(this, APIManager::Instance()->store().GetDailyBonus(),
                [this](const EventResponse<GetDailyBonusResponse>& answer) { emit dailyBonusDue(answer.result); });
}
// Opens the panel whatever isFlashSale says; that flag only governs the automatic opening in
// OnShown.
void LobbyPanel::OnFlashSaleButtonTap()
{
    Navigator::OpenOrNotice(PanelId::flashSalePanel);
}
void LobbyPanel::OnChipStoreButtonTap()
{
    ChipStore::OpenChips();
}
void LobbyPanel::OnDiamondStoreButtonTap()
{
    ChipStore::OpenDiamonds();
}
void LobbyPanel::OpenNotificationPanel()
{
    Navigator::OpenOrNotice(PanelId::notificationPanel);
}

// The lobby is the home screen, so the back key leads to the exit popup instead of closing this
// panel.
void LobbyPanel::OnBackKeyPressed()
{
    Utility::ExitGamePopup(*UIManager::Instance());
}
