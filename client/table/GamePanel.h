#pragma once

#include "table/BetPanel.h"
#include "table/PlayerPanel.h"
#include "table/PreBetPanel.h"
#include "table/RoundFlow.h"
#include "table/SideShowRequestPanel.h"
#include "table/TeenPattiPlayer.h"

#include "core/Clock.h"
#include "game/TableState.h"
#include "net/EventSubscriptions.h"
#include "net/TableRecords.h"
#include "ui/Panel.h"
#include "ui/TableSeatAccess.h"
#include "ui/UIManager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The table screen. Each time it is shown it rebuilds the table from the settings of
// TableManager and from what the server pushes on the game namespace: the seats of the five- or
// seven-seat layout, rotated so that the own player sits at the bottom, the table's buttons and
// its small displays. The pushed records go to the table state (TableState), which keeps who
// sits where, the pot, the turn and the side show; the panel decides from it and draws it. It
// sends the seat requests (sit, stand up, leave, re-join) and routes the round to the seats.
//
// Its jobs are kept in one file each: GamePanel.cpp (showing, clearing, the displays),
// GamePanelEvents.cpp (the subscriptions and the round's handlers), GamePanelSideShow.cpp (side
// show and show), GamePanelSeats.cpp (placing players, the seat requests, the re-join),
// GamePanelActionLine.cpp (the action and notification lines) and GamePanelExtras.cpp (dealer,
// chat, gifts, low chips and the buttons of other panels).
class GamePanel : public Panel, public OwnSeatQuery
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(QList<PlayerPanel*> playerPanel READ playerPanelList NOTIFY layoutChanged)
    Q_PROPERTY(int slotCount READ SlotCount NOTIFY layoutChanged)
    Q_PROPERTY(ButtonWidget* btnSeeCards READ SeeCardsButton NOTIFY layoutChanged)
    Q_PROPERTY(ButtonWidget* btnBackToLobby MEMBER btnBackToLobby CONSTANT)
    Q_PROPERTY(ButtonWidget* btnStandUp MEMBER btnStandUp CONSTANT)
    Q_PROPERTY(ButtonWidget* btnChat MEMBER btnChat CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCamera MEMBER btnCamera CONSTANT)
    Q_PROPERTY(ButtonWidget* btnDealer MEMBER btnDealer CONSTANT)
    Q_PROPERTY(ButtonWidget* btnTip MEMBER btnTip CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBuddies MEMBER btnBuddies CONSTANT)
    Q_PROPERTY(ButtonWidget* btnLeaderboard MEMBER btnLeaderboard CONSTANT)
    Q_PROPERTY(ButtonWidget* btnInfo MEMBER btnInfo CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSettings MEMBER btnSettings CONSTANT)
    Q_PROPERTY(ButtonWidget* btnMenu MEMBER btnMenu CONSTANT)
    Q_PROPERTY(ButtonWidget* btnNotification MEMBER btnNotification CONSTANT)
    Q_PROPERTY(ButtonWidget* btnChipStore MEMBER btnChipStore CONSTANT)
    Q_PROPERTY(TextWidget* txtNotificationCounter MEMBER txtNotificationCounter CONSTANT)
    Q_PROPERTY(TextWidget* txtBuddyOnlineCounter MEMBER txtBuddyOnlineCounter CONSTANT)
    // The chat's unread badge, drawn on the chat button (nullptr without a chat panel).
    Q_PROPERTY(TextWidget* txtNewChatCounter READ NewChatCounterText CONSTANT)
    Q_PROPERTY(TextWidget* txtTableNumber MEMBER txtTableNumber CONSTANT)
    Q_PROPERTY(ImageWidget* imgTableLogo MEMBER imgTableLogo CONSTANT)
    Q_PROPERTY(ImageWidget* imgHukumCard MEMBER imgHukumCard CONSTANT)
    Q_PROPERTY(TextWidget* txtNotificationMessage MEMBER txtNotificationMessage CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayerActionNotification MEMBER txtPlayerActionNotification CONSTANT)
    Q_PROPERTY(ImageWidget* imgDealer MEMBER imgDealer CONSTANT)
    Q_PROPERTY(ImageWidget* imgDealerShadow MEMBER imgDealerShadow CONSTANT)
    Q_PROPERTY(TextWidget* txtDealerMessage MEMBER txtDealerMessage CONSTANT)
    Q_PROPERTY(TextWidget* txtPotAmount MEMBER txtPotAmount CONSTANT)
    Q_PROPERTY(NodeWidget* betArea MEMBER betArea CONSTANT)
    Q_PROPERTY(NodeWidget* packedAnimation MEMBER packedAnimation CONSTANT)
    Q_PROPERTY(NodeWidget* timeoutAnimation MEMBER timeoutAnimation CONSTANT)
    Q_PROPERTY(NodeWidget* transformTableCardDeck MEMBER transformTableCardDeck CONSTANT)
    Q_PROPERTY(NodeWidget* transformTablePotAmount MEMBER transformTablePotAmount CONSTANT)
    Q_PROPERTY(NodeWidget* transformDealerTipBox MEMBER transformDealerTipBox CONSTANT)
    Q_PROPERTY(BetPanel* betPanel MEMBER betPanel CONSTANT)
    Q_PROPERTY(PreBetPanel* preBetPanel MEMBER preBetPanel CONSTANT)
    Q_PROPERTY(SideShowRequestPanel* sideShowRequestPanel MEMBER sideShowRequestPanel CONSTANT)
public:
    static constexpr int kRotationSize = TableState::kRotationSize;

    explicit GamePanel(QObject* parent = nullptr);
    ~GamePanel() override;

    // The table screen of the panel registry, which the table's pop-ups work with; nothing
    // before the registry holds one.
    static GamePanel* Registered();

    // --- Widgets ------------------------------------------------------------------------------
    ButtonWidget* btnBackToLobby;
    ButtonWidget* btnStandUp;
    ButtonWidget* btnChat;
    ButtonWidget* btnCamera;
    ButtonWidget* btnDealer;
    ButtonWidget* btnTip;
    ButtonWidget* btnBuddies;
    ButtonWidget* btnLeaderboard;
    ButtonWidget* btnInfo;
    ButtonWidget* btnSettings;
    ButtonWidget* btnMenu;
    ButtonWidget* btnNotification;
    // The chip store on its chips tab.
    ButtonWidget* btnChipStore;
    TextWidget* txtNotificationCounter;
    TextWidget* txtBuddyOnlineCounter;
    ButtonWidget* btnSeeCardsUsedInPlayer5;
    ButtonWidget* btnSeeCardsUsedInPlayer7;
    TextWidget* txtTableNumber;
    ImageWidget* imgTableLogo;
    ImageWidget* imgHukumCard;
    TextWidget* txtNotificationMessage;
    TextWidget* txtPlayerActionNotification;
    ImageWidget* imgDealer;
    ImageWidget* imgDealerShadow;
    TextWidget* txtDealerMessage;
    TextWidget* txtPotAmount;
    NodeWidget* betArea;
    NodeWidget* packedAnimation;
    NodeWidget* timeoutAnimation;
    NodeWidget* transformTableCardDeck;
    NodeWidget* transformTablePotAmount;
    NodeWidget* transformDealerTipBox;

    // --- Sub-panels ---------------------------------------------------------------------------
    BetPanel* betPanel;
    PreBetPanel* preBetPanel;
    SideShowRequestPanel* sideShowRequestPanel;

    // --- Seats --------------------------------------------------------------------------------
    QList<PlayerPanel*> playerPanelFor5;
    QList<PlayerPanel*> playerPanelFor7;
    // The layout in use (one of the two above); slot 0 is the place at the bottom.
    QList<PlayerPanel*> playerPanel;
    ButtonWidget* btnSeeCards = nullptr;

private:
    TableState m_state;

public:
    // The table state's flag: the own player is found in a player list and has not left since.
    const bool& isOwnPlayerSeated;
    bool IsOwnPlayerSeated() const override { return isOwnPlayerSeated; }

    TableState& State() { return m_state; }
    const TableState& State() const { return m_state; }

    QList<PlayerPanel*> playerPanelList() const { return playerPanel; }
    int SlotCount() const { return static_cast<int>(playerPanel.size()); }
    ButtonWidget* SeeCardsButton() const { return btnSeeCards; }
    TextWidget* NewChatCounterText() const;

    // --- Operations ---------------------------------------------------------------------------
    void ClearAllGameData();
    void ClearGamePanel();
    void SetTableInfo();
    void CallReconnectGame();
    TeenPattiPlayer* GetTeenPattiPlayerObject(const QString& playerId) const;
    int GetTeenPattiPlayerIndex(const QString& playerId) const;
    void SetDealerIcon(const QString& dealerPlayerId);
    void DealerMessage(const QString& text);
    // The server seat that slot `slot` shows (the inverse of the rotation).
    int SeatIndexOfSlot(int slot) const { return m_state.SeatIndexOfSlot(slot); }
    // Draws the player on the slot's seat view.
    void GeneratePlayer(const PlayerInfoResponse& info, PlayerPanel* slot);

    bool IsPlayerStandUp() const { return m_state.IsPlayerStandUp(); }
    void SetIsPlayerStandUp(bool value);
    qint64 PotAmount() const { return m_state.PotAmount(); }
    void SetPotAmount(qint64 value) { m_state.SetPotAmount(value); }
    // Shows or hides the see-cards button of the layout in use.
    void SetSeeCardsOffered(bool offered);
    void SetNotificationCounter(qint32 value);
    void SetBuddyOnlineCounter(qint32 value);
    void SetDealerSprite(const QString& picture);
    void SetTableNumberString(const QString& value);
    void SetTableGameLogo(const QString& value);
    void SetHukumCard(const QString& card);
    void SetNotificationMessage(const QString& text);
    void SetPlayerActionNotification(const QString& text);

    // --- Buttons ------------------------------------------------------------------------------
    Q_INVOKABLE void ManualJoinRoom(int seatIndex);
    Q_INVOKABLE void InviteBuddies(int seatIndex);
    Q_INVOKABLE void OnStandUpButtonTap();
    Q_INVOKABLE void OnStandUpInNextRoundButtonTap();
    Q_INVOKABLE void OnBackToLobbyButtonTap();
    Q_INVOKABLE void OnBuddiesButtonTap();
    Q_INVOKABLE void OnLeaderboardButtonTap();
    Q_INVOKABLE void OnNotificationButtonTap();
    Q_INVOKABLE void OnChipStoreButtonTap();
    Q_INVOKABLE void OnInfoButtonTap();
    Q_INVOKABLE void OnSettingsButtonTap();
    Q_INVOKABLE void OnMenuButtonTap();
    Q_INVOKABLE void OnChatButtonTap();
    Q_INVOKABLE void OnCameraButtonTap();
    Q_INVOKABLE void OnDealerButtonTap();
    Q_INVOKABLE void OnTipButtonTap();
    Q_INVOKABLE void OnSeeCardsButtonTap();

    // Tells the player the feature is not there yet.
    void ShowFeatureNotAvailable();

signals:
    void layoutChanged();
    // "StandUpInNextRound" was accepted: the menu's button stays non-interactable from now on.
    void standUpInNextRoundAccepted();

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void RegisterHandlers();
    void UseLayout(int noOfPlayer);
    void BackToLobby();
    void TurnEmptySlots(bool toInvite);
    void SetAppVersionColor(const QColor& color);
    void DrawPotAmount(qint64 value);
    void DrawHukumCard(const QString& card);
    Sequence ReconnectSequence();
    // The seat view of slot `slot` of the layout in use.
    TeenPattiPlayer* SeatAt(int slot) const { return playerPanel.at(slot)->teenPattiPlayer; }
    // The seat views of the layout in use, in slot order.
    QList<TeenPattiPlayer*> Seats() const;
    // The request panel of a turn that names a side show, and its action line when `announce`.
    void ShowSideShowRequest(const TurnPlayerResponse& record, bool announce);

    // Handlers of the pushed table messages.
    void OnPlayerInfoList(const PlayerInfoListResponse& record);
    void OnGameStartWait(const GameStartWaitResponse& record);
    void OnGameStarted(const GameStartedResponse& record);
    void OnBootAmountCollect(const BootAmountCollectResponse& record);
    void OnPlayerDeck(const PlayerDeckResponse& record);
    void OnJoinPlayerDeck(const PlayerDeckResponse& record);
    void OnTurnPlayer(const TurnPlayerResponse& record);
    void OnCardSeen(const CardSeenResponse& record);
    void OnPlayerLeft(const PlayerLeftResponse& record);
    void OnGameReset(const GameResetResponse& record);
    void OnPlayerAction(const PlayerActionResponse& record);
    void OnLowChipsAction(const LowChips& record);
    void OnGameFinished(const GameFinishResponse& record);
    void OnSideShowRequest(const SideShowRequestResponse& record);
    void OnTipToDealer(const TipToDealerResponse& record);
    void OnRevertChips(const RevertChipsResponse& record);
    void OnOpenCards(const OpenCardsResponse& record);
    void OnOpenOpponentCards(const OpenOpponentCardsResponse& record);
    void OnSideShowPlayerPack(const SideShowPlayerPackResponse& record);
    void OnSideShowWinnerCards(const SideShowWinnerCardsResponse& record);
    void OnPotLimitReached(const PotLimitReachedResponse& record);
    void OnAllCardSeen(const AllCardSeenResponse& record);
    void OnSideShowActionNotification(const SideShowActionNotificationResponse& record);
    void OnSideShowWinner(const SideShowWinnerResponse& record);
    void OnGroupChat(const GroupChatResponse& record);
    void OnPrivateChat(const PrivateChatResponse& record);
    void OnChangeDealer(const ChangeDealerResponse& record);
    void OnPlayerSuspended(const PlayerSuspendedResponse& record);
    void OnGiftSend(const GiftSendResponse& record);
    void OnGiftSendToAll(const GiftSendToAllResponse& record);
    void OnEnableSeenButton(const EnableSeenButtonResponse& record);
    void OnPlayerCards(const PlayerCardsResponse& record);
    void OnChipsDiamondsUpdate(const ::OnPlayerChipsDiamondsUpdate& record);
    // The own bet and pre-bet panels go away whenever the round stops waiting for the own choice.
    void HideBetPanels();
    // Closes the side-show question of "OnSideShowRequest" if it is still open: once the side show
    // is decided or called off its answer no longer counts, and its dialog would cover the table.
    void CloseSideShowQuestion();

    // The table's own pop-ups, closed whenever the table is cleared or hidden.
    static void CloseSubPanels();

    RoundFlow* m_round;
    bool m_rejoinWaiting = false;
    Clock::Id m_rejoin = 0;
    // The content of the message dialog that asks the own player the side-show question, while
    // it may be open (0: none).
    quint64 m_sideShowQuestion = 0;
    Clock::Id m_actionLineHide = 0;
    EventSubscriptions m_events;
};
