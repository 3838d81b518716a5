#include "table/GamePanel.h"

#include "table/ChangeDealerPanel.h"
#include "table/ChatPanel.h"
#include "table/GiftStorePanel.h"
#include "table/PlayerPanel.h"
#include "table/TableInfoPanel.h"
#include "table/TableLayout.h"
#include "table/TeenPattiPlayer.h"

#include "core/Clock.h"
#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "services/SharingManager.h"
#include "services/SoundManager.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QPointer>

#include <utility>

using Constants::Events;

namespace {

// How long the action line stays up after it was written, unless a newer line replaces it.
constexpr double kActionLineSeconds = 4.0;

QString OwnPlayerId()
{
    const UserManager* user = UserManager::Instance();
    return user ? user->PlayerId() : QString();
}

// The table's own pop-ups, closed whenever the table is cleared or hidden.
const QStringList& SubPanels()
{
    static const QStringList names = {QStringLiteral("giftStorePanel"),   QStringLiteral("changeDealerPanel"),
                                      QStringLiteral("chatPanel"),        QStringLiteral("tableInfoPanel"),
                                      QStringLiteral("gameSettingPanel"), QStringLiteral("menuPanel"),
                                      QStringLiteral("tableHelpPanel")};
    return names;
}

void CloseSubPanels()
{
    if (const UIManager* ui = UIManager::Instance()) {
        for (const QString& name : SubPanels())
            MyExtension::Close(ui->GetPanel(name));
    }
}

template <typename T>
T* SubPanel(const QString& name)
{
    const UIManager* ui = UIManager::Instance();
    return ui ? ui->GetPanelAs<T>(name) : nullptr;
}

} // namespace

GamePanel::GamePanel(QObject* parent)
    : Panel(parent)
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
    btnSeeCardsUsedInPlayer5->setLabel(QStringLiteral("See Cards"));
    btnSeeCardsUsedInPlayer7->setLabel(QStringLiteral("See Cards"));
    btnSeeCardsUsedInPlayer5->setVisible(false);
    btnSeeCardsUsedInPlayer7->setVisible(false);
    transformTableCardDeck->setPosition(TableLayout::Deck());
    transformTablePotAmount->setPosition(TableLayout::Pot());
    transformDealerTipBox->setPosition(TableLayout::TipBox());
    SetNotificationCounter(0);
    SetBuddyOnlineCounter(0);
    SetPotAmount(0);

    for (int slot = 0; slot < 5; ++slot)
        playerPanelFor5.append(new PlayerPanel(this, 5, slot));
    for (int slot = 0; slot < kRotationSize; ++slot)
        playerPanelFor7.append(new PlayerPanel(this, kRotationSize, slot));
    playerPanel = playerPanelFor7;
    btnSeeCards = btnSeeCardsUsedInPlayer7;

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
    btnSeeCardsUsedInPlayer5->OnTap(this, &GamePanel::OnSeeCardsButtonTap);
    btnSeeCardsUsedInPlayer7->OnTap(this, &GamePanel::OnSeeCardsButtonTap);

    betPanel = new BetPanel(this);
    preBetPanel = new PreBetPanel(this);
    sideShowRequestPanel = new SideShowRequestPanel(this);
    m_round = new RoundFlow(this);

    if (APIManager* api = APIManager::Instance()) {
        connect(api, &APIManager::reconnectGameRequested, this, [this] {
            if (IsShown())
                CallReconnectGame();
        });
    }
}

GamePanel::~GamePanel() = default;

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
    ClearAllGameData();
    RegisterHandlers();
    if (APIManager* api = APIManager::Instance())
        api->table().ResubscribeRoom();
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
    if (m_rejoinWaiting) {
        m_rejoinWaiting = false;
        if (UIManager* ui = UIManager::Instance())
            ui->HideLoader();
    }
    SetAppVersionColor(Qt::white);
}

void GamePanel::SetAppVersionColor(const QColor& color)
{
    if (UIManager* ui = UIManager::Instance())
        ui->txtCurrentAppVersion->setColor(color);
}

void GamePanel::RegisterHandlers()
{
    const APIManager* api = APIManager::Instance();
    NamespaceSocket* socket = api ? api->teenPattiSocket() : nullptr;
    auto on = [this, socket]<typename T>(const QString& event, void (GamePanel::*handler)(const T&)) {
        m_events.OnTable<T>(socket, event, [this, handler](const T& record) { (this->*handler)(record); });
    };
    on(Events::OnPlayerInfoList, &GamePanel::OnPlayerInfoList);
    on(Events::OnGameStartWait, &GamePanel::OnGameStartWait);
    on(Events::OnGameStarted, &GamePanel::OnGameStarted);
    on(Events::OnBootAmountCollect, &GamePanel::OnBootAmountCollect);
    on(Events::OnPlayerDeck, &GamePanel::OnPlayerDeck);
    on(Events::OnJoinPlayerDeck, &GamePanel::OnJoinPlayerDeck);
    on(Events::OnTurnPlayer, &GamePanel::OnTurnPlayer);
    on(Events::OnCardSeen, &GamePanel::OnCardSeen);
    on(Events::OnPlayerLeft, &GamePanel::OnPlayerLeft);
    on(Events::OnGameReset, &GamePanel::OnGameReset);
    on(Events::OnPlayerAction, &GamePanel::OnPlayerAction);
    m_events.On<LowChips>(socket, Events::OnLowChipsAction,
                          [this](const LowChips& record) { OnLowChipsAction(record); });
    m_events.On<GameFinishResponse>(socket, Events::OnGameFinished, [this](const GameFinishResponse& record) {
        HideBetPanels();
        const TableManager* table = TableManager::Instance();
        if (table && !table->IsRoomIdSame(record.roomId)) {
            DebugLog::Write(QStringLiteral("[Event] OnGameFinished dropped: room ") + record.roomId +
                            QStringLiteral(" is not the current table"));
            return;
        }
        OnGameFinished(record);
    });
    // Only logged (every event received is written to the debug log).
    m_events.On(socket, Events::OnPlayerIsWinLoseUpdate, [] {});
    on(Events::OnSideShowRequest, &GamePanel::OnSideShowRequest);
    on(Events::OnTipToDealer, &GamePanel::OnTipToDealer);
    on(Events::OnRevertChips, &GamePanel::OnRevertChips);
    on(Events::OnOpenCards, &GamePanel::OnOpenCards);
    on(Events::OnOpenOpponentCards, &GamePanel::OnOpenOpponentCards);
    on(Events::OnSideShowPlayerPack, &GamePanel::OnSideShowPlayerPack);
    on(Events::OnSideShowWinnerCards, &GamePanel::OnSideShowWinnerCards);
    on(Events::OnPotLimitReached, &GamePanel::OnPotLimitReached);
    on(Events::OnAllCardSeen, &GamePanel::OnAllCardSeen);
    on(Events::OnSideShowActionNotification, &GamePanel::OnSideShowActionNotification);
    on(Events::OnSideShowWinner, &GamePanel::OnSideShowWinner);
    on(Events::OnGroupChat, &GamePanel::OnGroupChat);
    on(Events::OnPrivateChat, &GamePanel::OnPrivateChat);
    on(Events::OnChangeDealer, &GamePanel::OnChangeDealer);
    on(Events::OnPlayerSuspended, &GamePanel::OnPlayerSuspended);
    on(Events::OnGiftSend, &GamePanel::OnGiftSend);
    on(Events::OnGiftSendToAll, &GamePanel::OnGiftSendToAll);
    on(Events::OnEnableSeenButton, &GamePanel::OnEnableSeenButton);
    on(Events::OnPlayerCards, &GamePanel::OnPlayerCards);
    on(Events::OnPlayerChipsDiamondsUpdate, &GamePanel::OnChipsDiamondsUpdate);
}

// --- Clearing the table ------------------------------------------------------------------------

void GamePanel::UseLayout(int noOfPlayer)
{
    QList<PlayerPanel*>& chosen = noOfPlayer == 5 ? playerPanelFor5 : playerPanelFor7;
    ButtonWidget* seeCards = noOfPlayer == 5 ? btnSeeCardsUsedInPlayer5 : btnSeeCardsUsedInPlayer7;
    if (playerPanel == chosen && btnSeeCards == seeCards)
        return;
    btnSeeCards->setVisible(false);
    playerPanel = chosen;
    btnSeeCards = seeCards;
    emit layoutChanged();
}

void GamePanel::ClearAllGameData()
{
    // 1. The layout.
    for (PlayerPanel* slot : std::as_const(playerPanelFor5))
        slot->SetShown(false);
    for (PlayerPanel* slot : std::as_const(playerPanelFor7))
        slot->SetShown(false);
    const TableManager* table = TableManager::Instance();
    UseLayout(table ? table->NoOfPlayer() : kRotationSize);
    for (int k = 0; k < kRotationSize; ++k)
        newPlayerIndex[k] = k;
    for (PlayerPanel* slot : std::as_const(playerPanel))
        slot->SetShown(true);

    // 2. The sub-panels of the table.
    CloseSubPanels();
    if (ChatPanel* chat = SubPanel<ChatPanel>(QStringLiteral("chatPanel")))
        chat->ResetData();

    // 3. Buttons and displays.
    btnStandUp->setVisible(false);
    btnChat->setVisible(false);
    btnTip->setVisible(false);
    btnDealer->setInteractable(false);
    txtDealerMessage->setVisible(false);
    SetPlayerActionNotification({});
    SetNotificationMessage({});
    packedAnimation->setVisible(false);
    timeoutAnimation->setVisible(false);
    betArea->setVisible(false);
    SetHukumCard({});
    // A pot of the previous table is not shown on this one.
    SetPotAmount(0);

    // 4. The seats.
    ClearGamePanel();

    // 5. The table settings.
    SetTableInfo();
}

void GamePanel::ClearGamePanel()
{
    isOwnPlayerSeated = false;
    for (PlayerPanel* slot : std::as_const(playerPanel)) {
        slot->ShowSitButton();
        slot->teenPattiPlayer->CloseCardContainer();
        slot->teenPattiPlayer->Hide();
    }
    btnSeeCards->setVisible(false);
}

void GamePanel::SetTableInfo()
{
    const TableManager* table = TableManager::Instance();
    if (!table)
        return;
    SetTableNumberString(table->TableNumberString());
    SetTableGameLogo(table->TableLogo());
    if (TableInfoPanel* info = SubPanel<TableInfoPanel>(QStringLiteral("tableInfoPanel")))
        info->FillFromTable();
}

// --- Rotation and seats ------------------------------------------------------------------------

void GamePanel::SetRotation(int seat)
{
    const int size = playerPanel.size() == 5 ? 5 : kRotationSize;
    for (int k = 0; k < kRotationSize; ++k)
        newPlayerIndex[k] = k < size ? ((k - seat) % size + size) % size : k;
}

int GamePanel::SeatIndexOfSlot(int slot) const
{
    for (int k = 0; k < kRotationSize; ++k) {
        if (newPlayerIndex[k] == slot)
            return k;
    }
    return slot;
}

PlayerPanel* GamePanel::SlotOfSeat(int seat) const
{
    if (seat < 0 || seat >= kRotationSize)
        return nullptr;
    const int slot = newPlayerIndex[seat];
    return slot >= 0 && slot < playerPanel.size() ? playerPanel.at(slot) : nullptr;
}

TeenPattiPlayer* GamePanel::GetTeenPattiPlayerObject(const QString& playerId) const
{
    const int index = GetTeenPattiPlayerIndex(playerId);
    return index < 0 ? nullptr : playerPanel.at(index)->teenPattiPlayer;
}

int GamePanel::GetTeenPattiPlayerIndex(const QString& playerId) const
{
    if (playerId.isEmpty())
        return -1;
    for (int i = 0; i < playerPanel.size(); ++i) {
        if (playerPanel.at(i)->teenPattiPlayer->PlayerId() == playerId)
            return i;
    }
    return -1;
}

void GamePanel::TurnEmptySlots(bool toInvite)
{
    for (PlayerPanel* slot : std::as_const(playerPanel)) {
        if (slot->teenPattiPlayer->IsShown())
            continue;
        if (toInvite)
            slot->ShowInviteButton();
        else
            slot->ShowSitButton();
    }
}

void GamePanel::OnPlayerInfoList(const PlayerInfoListResponse& record)
{
    const QString own = OwnPlayerId();
    for (const PlayerInfoResponse& info : record.result) {
        if (!own.isEmpty() && info.id == own) {
            isOwnPlayerSeated = true;
            ownPlayerSeatIndex = info.seatIndex;
            break;
        }
    }
    if (isOwnPlayerSeated)
        SetRotation(ownPlayerSeatIndex);
    for (const PlayerInfoResponse& info : record.result) {
        PlayerPanel* slot = SlotOfSeat(info.seatIndex);
        if (!slot) {
            DebugLog::Write(QStringLiteral("[GamePanel] seat %1 of %2 has no place on this table")
                                .arg(info.seatIndex)
                                .arg(info.id));
            continue;
        }
        if (slot->teenPattiPlayer->IsShown() && slot->teenPattiPlayer->PlayerId() == info.id)
            continue;
        GeneratePlayer(info, slot);
    }
    if (isOwnPlayerSeated) {
        btnStandUp->setVisible(true);
        btnChat->setVisible(true);
        btnTip->setVisible(true);
        TurnEmptySlots(true);
        btnDealer->setInteractable(true);
    } else {
        TurnEmptySlots(false);
    }
}

void GamePanel::GeneratePlayer(const PlayerInfoResponse& info, PlayerPanel* slot)
{
    TeenPattiPlayer* seat = slot->teenPattiPlayer;
    slot->HideButtons();
    seat->Show();

    seat->SetPlayerId(info.id);
    seat->SetPlayerName(info.playerName);
    seat->SetPlayerChips(info.chips);
    seat->ResetProfilePicture();
    seat->SetFbPlayerId(info.fbPlayerId);
    seat->SetProfilePictureUrl(info.profilePictureUrl);
    seat->SetPlayerAvatarId(info.avatarId);
    seat->SetPlayerProfilePictureType(Utility::GetProfilePictureType(info.profilePictureType));
    if (const UIManager* ui = UIManager::Instance())
        seat->SetGift(ui->GetGiftSprite(info.giftId));
    seat->LastAction(info.lastAction, info.betAmount);

    seat->CloseCardContainer();
    seat->ClosePlayerTimer();

    if (info.status == QLatin1String("playing")) {
        if (info.packed)
            seat->PlayerPacked();
        else
            seat->OpenCards();
    }

    for (PlayerPanel* other : std::as_const(playerPanel)) {
        if (other != slot && !info.id.isEmpty() && other->teenPattiPlayer->PlayerId() == info.id) {
            other->teenPattiPlayer->SetPlayerId({});
            other->teenPattiPlayer->Hide();
        }
    }
}

void GamePanel::SetDealerIcon(const QString& dealerPlayerId)
{
    for (TeenPattiPlayer* seat : Seats())
        seat->CloseDealerIcon();
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(dealerPlayerId))
        seat->OpenDealerIcon();
}

void GamePanel::DealerMessage(const QString& text)
{
    txtDealerMessage->setVisible(false);
    txtDealerMessage->SetText(text);
    txtDealerMessage->setVisible(true);
}

// --- Seat requests -----------------------------------------------------------------------------

void GamePanel::ManualJoinRoom(int seatIndex)
{
    APIManager* api = APIManager::Instance();
    if (!UIManager::Instance() || !api)
        return;
    ClearGamePanel();
    AwaitAnswer(this, api->table().ManualJoinRoom(seatIndex),
                [this](const PlainEventResponse&) { SetIsPlayerStandUp(false); });
}

void GamePanel::InviteBuddies(int seatIndex)
{
    DebugLog::Write(QStringLiteral("[GamePanel] invite for seat %1").arg(seatIndex));
    ShowFeatureNotAvailable();
}

void GamePanel::OnStandUpButtonTap()
{
    if (_isPlayerStandUp)
        return;
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    ui->DisplayConfirmationPanel(QStringLiteral("Are you sure you want to stand-up from the table?"),
                                 Constants::Text::Yes, Constants::Text::No,
                                 [this] {
                                     if (APIManager* api = APIManager::Instance())
                                         AwaitAnswer(this, api->table().StandUp(),
                                                     [this](const PlainEventResponse&) { SetIsPlayerStandUp(true); });
                                 },
                                 {});
}

void GamePanel::OnStandUpInNextRoundButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!UIManager::Instance() || !api)
        return;
    AwaitAnswer(this, api->table().StandUpInNextRound(),
                [this](const PlainEventResponse&) { emit standUpInNextRoundAccepted(); });
}

void GamePanel::OnBackToLobbyButtonTap()
{
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    ui->DisplayConfirmationPanel(
        QStringLiteral("Are you sure you want to leave the table?"), Constants::Text::Yes, Constants::Text::No,
        [this] {
            if (APIManager* api = APIManager::Instance())
                AwaitAnswer(this, api->table().LeaveTable(), [this](const PlainEventResponse&) {
                    m_events.Clear();
                    BackToLobby();
                });
        },
        {});
}

void GamePanel::BackToLobby()
{
    Hide();
    if (const UIManager* ui = UIManager::Instance())
        MyExtension::Open(ui->GetPanel(QStringLiteral("lobbyPanel")));
}

void GamePanel::CallReconnectGame()
{
    Clock* clock = Clock::Instance();
    if (!clock)
        return;
    // A second reconnection while one re-join is waiting starts the wait over.
    clock->Stop(m_rejoin);
    m_rejoin = clock->Start(this, ReconnectSequence());
}

Sequence GamePanel::ReconnectSequence()
{
    UIManager* ui = UIManager::Instance();
    ui->DisplayLoader(Constants::Message::PleaseWait);
    m_rejoinWaiting = true;
    co_await Wait(5);
    m_rejoinWaiting = false;
    ClearAllGameData();
    ui->DisplayLoader(Constants::Message::PleaseWait);
    APIManager* api = APIManager::Instance();
    if (!api)
        co_return;
    api->table().ReconnectGame().OnAnswer(this, [this, ui](const PlainEventResponse& answer) {
        ui->HideLoader();
        if (!answer.IsSuccess())
            ui->DisplayMessagePanel(answer.message, [this] { BackToLobby(); });
    });
}

void GamePanel::SetIsPlayerStandUp(bool value)
{
    _isPlayerStandUp = value;
    btnDealer->setInteractable(!value);
    btnTip->setVisible(!value);
    btnChat->setVisible(!value);
    if (value) {
        if (const UIManager* ui = UIManager::Instance()) {
            MyExtension::Close(ui->GetPanel(QStringLiteral("giftStorePanel")));
            MyExtension::Close(ui->GetPanel(QStringLiteral("chatPanel")));
            MyExtension::Close(ui->GetPanel(QStringLiteral("otherPlayerProfile")));
        }
    }
}

// --- Buttons of later panels -------------------------------------------------------------------

TextWidget* GamePanel::NewChatCounterText() const
{
    const ChatPanel* chat = SubPanel<ChatPanel>(QStringLiteral("chatPanel"));
    return chat ? chat->txtNewChatCounter : nullptr;
}

void GamePanel::OpenPanelOrNotice(const QString& fieldName)
{
    const UIManager* ui = UIManager::Instance();
    if (Panel* panel = ui ? ui->GetPanel(fieldName) : nullptr)
        MyExtension::Open(panel);
    else
        ShowFeatureNotAvailable();
}

void GamePanel::ShowFeatureNotAvailable()
{
    if (UIManager* ui = UIManager::Instance())
        ui->DisplayMessagePanel(Constants::Message::FeatureNotAvailable);
}

void GamePanel::OnBuddiesButtonTap()
{
    OpenPanelOrNotice(QStringLiteral("buddiesPanel"));
}
void GamePanel::OnLeaderboardButtonTap()
{
    OpenPanelOrNotice(QStringLiteral("leaderboardPanel"));
}
void GamePanel::OnNotificationButtonTap()
{
    OpenPanelOrNotice(QStringLiteral("notificationPanel"));
}
void GamePanel::OnInfoButtonTap()
{
    OpenPanelOrNotice(QStringLiteral("tableInfoPanel"));
}
void GamePanel::OnSettingsButtonTap()
{
    OpenPanelOrNotice(QStringLiteral("gameSettingPanel"));
}
void GamePanel::OnMenuButtonTap()
{
    OpenPanelOrNotice(QStringLiteral("menuPanel"));
}
void GamePanel::OnDealerButtonTap()
{
    OpenPanelOrNotice(QStringLiteral("changeDealerPanel"));
}

void GamePanel::OnChatButtonTap()
{
    if (ChatPanel* chat = SubPanel<ChatPanel>(QStringLiteral("chatPanel")))
        chat->OpenGroupChatPanel();
    else
        ShowFeatureNotAvailable();
}

void GamePanel::OnCameraButtonTap()
{
    if (SharingManager* sharing = SharingManager::Instance())
        sharing->TakeScreenShotAndShare();
    else
        ShowFeatureNotAvailable();
}

void GamePanel::OnTipButtonTap()
{
    if (ChangeDealerPanel* dealer = SubPanel<ChangeDealerPanel>(QStringLiteral("changeDealerPanel")))
        dealer->TipFromTable();
    else
        ShowFeatureNotAvailable();
}

void GamePanel::OnSeeCardsButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    btnSeeCards->setVisible(false);
    api->table().SeeCard().OnAnswer(this, [this](const EventResponse<SeeCardEventResponse>& answer) {
        if (!answer.IsSuccess()) {
            if (UIManager* ui = UIManager::Instance())
                ui->DisplayMessagePanel(answer.message);
            return;
        }
        if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(answer.result.playerId)) {
            seat->LastAction(QStringLiteral("Seen"), 0);
            seat->OpenCards(answer.result.cards);
        }
    });
}

// --- Displays ----------------------------------------------------------------------------------

void GamePanel::SetPotAmount(qint64 value)
{
    _potAmount = value;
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
    btnNotification->setVisible(value != 0);
    txtNotificationCounter->setVisible(value != 0);
    txtNotificationCounter->SetText(value != 0 ? QString::number(value) : QString());
}

void GamePanel::SetBuddyOnlineCounter(qint32 value)
{
    txtBuddyOnlineCounter->setVisible(value != 0);
    txtBuddyOnlineCounter->SetText(value != 0 ? QString::number(value) : QString());
}

void GamePanel::SetDealerSprite(const QString& picture)
{
    imgDealer->setPicture(picture);
    imgDealerShadow->setPicture(picture);
}

void GamePanel::SetTableNumberString(const QString& value)
{
    txtTableNumber->setVisible(!value.isEmpty());
    txtTableNumber->SetText(value.isEmpty() ? QString() : QStringLiteral("Table #") + value);
}

void GamePanel::SetTableGameLogo(const QString& value)
{
    const UIManager* ui = UIManager::Instance();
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

void GamePanel::SetHukumCard(const QString& card)
{
    const QString face = card.isEmpty() ? QString() : Utility::GetCard(card);
    imgHukumCard->setPicture(face);
    imgHukumCard->setVisible(!face.isEmpty());
}

void GamePanel::SetNotificationMessage(const QString& text)
{
    txtNotificationMessage->SetText(text);
    txtNotificationMessage->setVisible(!text.isEmpty());
}

void GamePanel::SetPlayerActionNotification(const QString& text)
{
    txtPlayerActionNotification->setVisible(false);
    txtPlayerActionNotification->SetText(text);
    Clock* clock = Clock::Instance();
    if (clock)
        clock->Stop(m_actionLineHide);
    m_actionLineHide = 0;
    if (text.isEmpty())
        return;
    txtPlayerActionNotification->setVisible(true);
    // The line tells what just happened; it goes when the table moves on.
    if (clock) {
        m_actionLineHide = clock->After(kActionLineSeconds, this, [this] {
            m_actionLineHide = 0;
            txtPlayerActionNotification->setVisible(false);
        });
    }
}

// --- Pushed messages ---------------------------------------------------------------------------
// The flights of chips, cards and gifts, the bet and pre-bet panels, the side-show request panel
// and the chat history join these handlers with the panels that draw them.

void GamePanel::HideBetPanels()
{
    betPanel->Hide();
    preBetPanel->Hide();
}

void GamePanel::OnGameStartWait(const GameStartWaitResponse& record)
{
    HideBetPanels();
    SetNotificationMessage(record.timer == 0 ? QString()
                                             : QStringLiteral("Game will start in\n") + QString::number(record.timer));
}

void GamePanel::OnGameStarted(const GameStartedResponse&)
{
    SetNotificationMessage({});
}

void GamePanel::OnBootAmountCollect(const BootAmountCollectResponse& record)
{
    m_round->BootCollection(record);
    SetPlayerActionNotification(QStringLiteral("Collecting boot amount"));
}

void GamePanel::OnPlayerDeck(const PlayerDeckResponse& record)
{
    SetDealerIcon(record.dealerId);
    m_round->Deal(record);
    if (!record.hukum.isEmpty())
        SetHukumCard(record.hukum);
}

void GamePanel::OnJoinPlayerDeck(const PlayerDeckResponse& record)
{
    SetDealerIcon(record.dealerId);
    SetPotAmount(record.potAmount);
    for (const PlayerDeckResponse::Player& player : record.playerCards) {
        if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(player.playerId)) {
            for (ImageWidget* card : std::as_const(seat->playerCards))
                card->setVisible(true);
            seat->OpenCardContainer();
        }
    }
    if (!record.hukum.isEmpty())
        SetHukumCard(record.hukum);
}

void GamePanel::OnTurnPlayer(const TurnPlayerResponse& record)
{
    for (TeenPattiPlayer* seat : Seats()) {
        if (!record.playerId.isEmpty() && seat->PlayerId() == record.playerId)
            seat->DisplayTurnTimerAnimation(record.timer);
        else if (seat->imgPlayerTurnTimer->visible())
            seat->StopTurnTimerAnimation();
    }

    const QString own = OwnPlayerId();
    const TurnPlayerResponse::SideShow& sideShow = record.sideshow;
    if (!own.isEmpty() && record.playerId == own && sideShow.toPlayerId.isEmpty()) {
        betPanel->Show();
        betPanel->btnShow->setVisible(false);
        betPanel->btnSideShow->setVisible(false);
        if (record.enableShowButton)
            betPanel->btnShow->setVisible(true);
        else if (record.enableSideShowButton)
            betPanel->btnSideShow->setVisible(true);
        betPanel->btnBlind->setVisible(record.enableBlindButton);
        betPanel->btnChaal->setVisible(!record.enableBlindButton && record.enableChaalButton);
        if (record.minChaal != betPanel->MinChaal() || record.maxChaal != betPanel->MaxChaal())
            betPanel->SetMinMaxChaalValue(record.minChaal, record.maxChaal, record.noChaalLimit);
    } else {
        betPanel->Hide();
    }

    if (!sideShow.toPlayerId.isEmpty()) {
        betPanel->Hide();
        const TeenPattiPlayer* from = GetTeenPattiPlayerObject(sideShow.fromPlayerId);
        const TeenPattiPlayer* to = GetTeenPattiPlayerObject(sideShow.toPlayerId);
        if (from) {
            sideShowRequestPanel->OpenSideShowRequestPanel(from->PlayerName(), to ? to->PlayerName() : QString(),
                                                           sideShow.fromPlayerId, sideShow.toPlayerId, record.timer);
        }
        if (!sideShowRequestPanel->IsSideShow()) {
            sideShowRequestPanel->SetIsSideShow(true);
            if (sideShow.fromPlayerId == own) {
                if (to)
                    SetPlayerActionNotification(QStringLiteral("You have send sideshow request to ") +
                                                to->PlayerName());
            } else if (from) {
                SetPlayerActionNotification(from->PlayerName() + QStringLiteral(" has send sideshow request to ") +
                                            (to ? to->PlayerName() : QString()));
            }
        }
    } else {
        sideShowRequestPanel->Hide();
        sideShowRequestPanel->SetIsSideShow(false);
        CloseSideShowQuestion();
    }

    preBetPanel->Hide();
    if (record.playerId != own && sideShow.toPlayerId != own && sideShow.fromPlayerId != own) {
        for (const TurnPlayerResponse::PreBet& entry : record.defaultButtons) {
            if (entry.playerId != own)
                continue;
            preBetPanel->SetPreBetPack(entry.isPack);
            preBetPanel->SetPreBetBlind(entry.isBlind);
            preBetPanel->SetPreBetChaal(entry.isChaal);
            preBetPanel->Show();
        }
    }
}

void GamePanel::OnCardSeen(const CardSeenResponse& record)
{
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId))
        seat->LastAction(QStringLiteral("Seen"), 0);
}

void GamePanel::OnPlayerLeft(const PlayerLeftResponse& record)
{
    if (record.playerId.isEmpty() || record.playerId != OwnPlayerId())
        return;
    btnChat->setVisible(false);
    btnTip->setVisible(false);
    HideBetPanels();
    isOwnPlayerSeated = false;
    btnDealer->setInteractable(false);
    TurnEmptySlots(false);
}

void GamePanel::OnGameReset(const GameResetResponse&)
{
    for (TeenPattiPlayer* seat : Seats()) {
        seat->CloseCardContainer();
        seat->ClosePlayerTimer();
        seat->ResetLastAction();
    }
    SetPotAmount(0);
    SetNotificationMessage({});
    SetHukumCard({});
    btnSeeCards->setVisible(false);
    sideShowRequestPanel->Hide();
    CloseSideShowQuestion();
    HideBetPanels();
}

void GamePanel::OnPlayerAction(const PlayerActionResponse& record)
{
    TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId);
    if (!seat) {
        SetPotAmount(record.potAmount);
        return;
    }
    SoundManager* sound = SoundManager::Instance();
    const QString& action = record.action;
    if (action == QLatin1String("chaal") || action == QLatin1String("sideshow")) {
        m_round->BetFlight(seat, record.betAmount, record.playerChips, record.potAmount);
    } else if (action == QLatin1String("show")) {
        seat->ClosePlayerTimer();
        m_round->BetFlight(seat, record.betAmount, record.playerChips, record.potAmount);
        SetPlayerActionNotification(seat->PlayerName() + QStringLiteral(" has make show request"));
    } else if (action == QLatin1String("pack")) {
        seat->PlayerPacked();
        SetPlayerActionNotification(seat->PlayerName() + QStringLiteral(" has packed"));
        if (sound)
            sound->PlayPackAudio();
        m_round->SeatEffect(seat, false);
    } else if (action == QLatin1String("timeout")) {
        seat->PlayerTimeOut();
        SetPlayerActionNotification(seat->PlayerName() + QStringLiteral(" timeout"));
        if (sound)
            sound->PlayPackAudio();
        m_round->SeatEffect(seat, true);
    }
    seat->LastAction(record.lastAction, record.betAmount);
}

void GamePanel::OnLowChipsAction(const LowChips& record)
{
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    QPointer<GamePanel> self(this);
    ui->DisplayConfirmationPanel(record.message, Constants::Text::Yes, Constants::Text::No,
                                 [self] {
                                     if (self)
                                         self->OpenPanelOrNotice(QStringLiteral("inAppPurchasePanel"));
                                 },
                                 {});
}

void GamePanel::OnGameFinished(const GameFinishResponse& record)
{
    for (const GameFinishResponse::WinnerPlayer& winner : record.winners) {
        for (TeenPattiPlayer* seat : Seats())
            seat->HideCrown();
        TeenPattiPlayer* seat = GetTeenPattiPlayerObject(winner.playerId);
        if (!seat)
            continue;
        seat->ResetLastAction();
        seat->StopTurnTimerAnimation();
        seat->StartWinnerAnimation();
        m_round->PotFlight(seat, winner.winingChips, winner.playerChips);
        SetPlayerActionNotification(winner.playerName + QStringLiteral(" won by ") + winner.winingType +
                                    QLatin1Char('!'));
    }
    if (!record.winners.isEmpty()) {
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayerWinnerAudio();
    }
    SetPotAmount(0);
}

void GamePanel::OnSideShowRequest(const SideShowRequestResponse& record)
{
    const QString own = OwnPlayerId();
    const TeenPattiPlayer* from = GetTeenPattiPlayerObject(record.fromPlayerId);
    const TeenPattiPlayer* to = GetTeenPattiPlayerObject(record.toPlayerId);
    if (!own.isEmpty() && record.toPlayerId == own) {
        UIManager* ui = UIManager::Instance();
        if (!ui || !from)
            return;
        auto answer = [requester = record.fromPlayerId, asked = record.toPlayerId](bool accept) {
            if (APIManager* api = APIManager::Instance())
                api->table().SideShowResponse(requester, asked, accept);
        };
        m_sideShowQuestion = QStringLiteral("Side show request from ") + from->PlayerName();
        ui->DisplayConfirmationPanel(
            m_sideShowQuestion, QStringLiteral("Accept"), QStringLiteral("Denied"), [answer] { answer(true); },
            [answer] { answer(false); });
    } else if (!own.isEmpty() && record.fromPlayerId == own) {
        if (to)
            SetPlayerActionNotification(QStringLiteral("You have send sideshow request to ") + to->PlayerName());
    } else if (from && to) {
        SetNotificationMessage(from->PlayerName() + QStringLiteral(" has send sideshow request to ") +
                               to->PlayerName());
    }
}

void GamePanel::CloseSideShowQuestion()
{
    const QString question = std::exchange(m_sideShowQuestion, QString());
    UIManager* ui = UIManager::Instance();
    ConfirmationPopup* dialog = ui ? ui->messagePopupPanel() : nullptr;
    // The message dialog is shared: a message shown over the question since then stays.
    if (!question.isEmpty() && dialog && dialog->IsShown() && dialog->btnPositiveAction->visible() &&
        dialog->txtMessage->text() == question)
        dialog->Hide();
}

void GamePanel::OnTipToDealer(const TipToDealerResponse& record)
{
    TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId);
    if (!seat)
        return;
    seat->SetPlayerChips(record.playerChips);
    if (ChangeDealerPanel* dealer = SubPanel<ChangeDealerPanel>(QStringLiteral("changeDealerPanel")))
        dealer->FlyTip(seat, record.tipAmount);
}

void GamePanel::OnRevertChips(const RevertChipsResponse& record)
{
    for (TeenPattiPlayer* seat : Seats())
        seat->HideCrown();
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId)) {
        seat->imgCrown->setVisible(true);
        seat->CloseCardContainer();
        m_round->PotFlight(seat, record.revertChips, record.playerChips);
    }
    SetPotAmount(0);
    HideBetPanels();
}

void GamePanel::OnOpenCards(const OpenCardsResponse& record)
{
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(OwnPlayerId()))
        seat->OpenCards(record.cards);
}

void GamePanel::OnOpenOpponentCards(const OpenOpponentCardsResponse& record)
{
    btnSeeCards->setVisible(false);
    for (const PlayerCardsEntry& entry : record.playersCards) {
        if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(entry.playerId)) {
            seat->OpenCards(entry.cards);
            seat->ClosePlayerTimer();
        }
    }
}

void GamePanel::OnSideShowPlayerPack(const SideShowPlayerPackResponse& record)
{
    TeenPattiPlayer* loser = GetTeenPattiPlayerObject(record.sideShowLoserId);
    TeenPattiPlayer* winner = GetTeenPattiPlayerObject(record.sideShowWinnerId);
    if (loser)
        loser->PlayerPacked();
    if (winner && record.sideShowWinnerId != OwnPlayerId())
        winner->OpenClosedCards();
    if (winner && loser)
        SetPlayerActionNotification(winner->PlayerName() + QStringLiteral(" won side show request against ") +
                                    loser->PlayerName());
    SetNotificationMessage({});
    sideShowRequestPanel->Hide();
}

void GamePanel::OnSideShowWinnerCards(const SideShowWinnerCardsResponse& record)
{
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.winner.playerId))
        seat->OpenCards(record.winner.cards);
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.loser.playerId))
        seat->OpenCards(record.loser.cards);
    SetNotificationMessage({});
}

void GamePanel::OnPotLimitReached(const PotLimitReachedResponse&)
{
    SetPlayerActionNotification(QStringLiteral("Pot limit reached"));
    HideBetPanels();
}

void GamePanel::OnAllCardSeen(const AllCardSeenResponse& record)
{
    const QString own = OwnPlayerId();
    for (const PlayerCardsEntry& entry : record.players) {
        TeenPattiPlayer* seat = GetTeenPattiPlayerObject(entry.playerId);
        if (!seat)
            continue;
        if (entry.playerId == own) {
            seat->OpenCards(entry.cards);
            btnSeeCards->setVisible(false);
        } else {
            seat->LastAction(QStringLiteral("Seen"), 0);
        }
    }
}

void GamePanel::OnSideShowActionNotification(const SideShowActionNotificationResponse& record)
{
    sideShowRequestPanel->Hide();
    CloseSideShowQuestion();
    const TeenPattiPlayer* answering = GetTeenPattiPlayerObject(record.formPlayerId);
    if (!GetTeenPattiPlayerObject(record.toPlayerId) || !answering)
        return;
    const QString name = answering->PlayerName();
    if (record.isTimeOut && !record.action)
        SetPlayerActionNotification(name + QStringLiteral(" has not accepted the side show request"));
    else
        SetPlayerActionNotification(name + QStringLiteral(" has ") +
                                    (record.action ? QStringLiteral("accept") : QStringLiteral("denied")) +
                                    QStringLiteral(" the side show request"));
}

void GamePanel::OnSideShowWinner(const SideShowWinnerResponse& record)
{
    const TeenPattiPlayer* winner = GetTeenPattiPlayerObject(record.sideShowWinnerId);
    const TeenPattiPlayer* loser = GetTeenPattiPlayerObject(record.sideShowLoserId);
    if (winner && loser) {
        SetPlayerActionNotification(winner->PlayerName() + QStringLiteral(" won side show request against ") +
                                    loser->PlayerName());
        SetNotificationMessage({});
    }
    sideShowRequestPanel->Hide();
}

void GamePanel::OnGroupChat(const GroupChatResponse& record)
{
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId))
        seat->GroupChatMessage(record.message);
    if (ChatPanel* chat = SubPanel<ChatPanel>(QStringLiteral("chatPanel")))
        chat->ReceiveGroupChat(record);
}

void GamePanel::OnPrivateChat(const PrivateChatResponse& record)
{
    const QString own = OwnPlayerId();
    if (own.isEmpty() || (record.fromPlayerId != own && record.toPlayerId != own))
        return;
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.fromPlayerId))
        seat->PrivateChatMessage(record.message);
    if (ChatPanel* chat = SubPanel<ChatPanel>(QStringLiteral("chatPanel")))
        chat->ReceivePrivateChat(record);
}

void GamePanel::OnChangeDealer(const ChangeDealerResponse& record)
{
    if (TableManager* table = TableManager::Instance())
        table->SetDealerId(record.dealerPic);
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId)) {
        seat->SetPlayerChips(record.playerChips);
        SetPlayerActionNotification(seat->PlayerName() + QStringLiteral(" has just changed the dealer."));
    }
}

void GamePanel::OnPlayerSuspended(const PlayerSuspendedResponse&)
{ }

void GamePanel::OnGiftSend(const GiftSendResponse& record)
{
    TeenPattiPlayer* giver = GetTeenPattiPlayerObject(record.fromPlayerId);
    if (giver)
        giver->SetPlayerChips(record.fromPlayerChips);
    TeenPattiPlayer* receiver = GetTeenPattiPlayerObject(record.toPlayerId);
    if (GiftStorePanel* store = SubPanel<GiftStorePanel>(QStringLiteral("giftStorePanel")))
        store->FlyGift(giver, receiver, record.giftId);
    if (receiver) {
        if (const UIManager* ui = UIManager::Instance())
            receiver->SetGift(ui->GetGiftSprite(record.giftId));
    }
}

void GamePanel::OnGiftSendToAll(const GiftSendToAllResponse& record)
{
    TeenPattiPlayer* giver = GetTeenPattiPlayerObject(record.fromPlayerId);
    if (giver)
        giver->SetPlayerChips(record.fromPlayerChips);
    const UIManager* ui = UIManager::Instance();
    GiftStorePanel* store = SubPanel<GiftStorePanel>(QStringLiteral("giftStorePanel"));
    for (const QString& id : record.toPlayerId) {
        TeenPattiPlayer* receiver = GetTeenPattiPlayerObject(id);
        if (store)
            store->FlyGift(giver, receiver, record.giftId);
        if (receiver && ui)
            receiver->SetGift(ui->GetGiftSprite(record.giftId));
    }
}

void GamePanel::OnEnableSeenButton(const EnableSeenButtonResponse&)
{
    if (!btnSeeCards->visible() && isOwnPlayerSeated)
        btnSeeCards->setVisible(true);
}

void GamePanel::OnPlayerCards(const PlayerCardsResponse& record)
{
    const QString own = OwnPlayerId();
    if (own.isEmpty() || record.playerId != own)
        return;
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(own))
        seat->OpenCards(record.playerCards);
}

void GamePanel::OnChipsDiamondsUpdate(const ::OnPlayerChipsDiamondsUpdate& record)
{
    const QString own = OwnPlayerId();
    if (own.isEmpty() || record.playerId != own)
        return;
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(own))
        seat->SetPlayerChips(record.chips);
}
