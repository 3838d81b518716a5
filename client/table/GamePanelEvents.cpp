/*
 * Turns the table's pushed messages into what the player sees of a round. RegisterHandlers binds
 * event names to member functions; the handlers of deal, turn, action and finish get slots or a
 * step back from m_state, then drive the seat views and hand the moving chips and cards to
 * m_round. A slot is an index into playerPanel, the layout in use, and a negative one means there
 * is no seat to draw. Handlers that only name a player look the seat view up by id and skip it
 * when none is found. The see-cards button sends the one request made here, and its answer opens
 * the cards.
 */
#include "table/GamePanel.h"

#include "table/PlayerPanel.h"
#include "table/TeenPattiPlayer.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "services/SoundManager.h"
#include "state/TableManager.h"
#include "ui/UIManager.h"

// The subscriptions to the table's pushed events (each dropped when it names another table) and
// the handlers of the round: countdown, boot, deal, turns, seeing cards, bets, finish, return of
// the pot and reset. Each record goes to the table state first; the panel draws what it says.

using Constants::Events;

void GamePanel::RegisterHandlers()
{
    const APIManager* api = APIManager::Instance();
    NamespaceSocket* socket = api ? api->teenPattiSocket() : nullptr;
    // The record type T is deduced from the handler's parameter, so a subscription always decodes
    // the type its handler takes. A new table event needs only one more line below, as long as its
    // handler takes a single const reference.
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
    // Bound with On instead of OnTable, so this record reaches its handler without the table check
    // of the helper above.
    m_events.On<LowChips>(socket, Events::OnLowChipsAction,
                          [this](const LowChips& record) { OnLowChipsAction(record); });
    // Bound by hand because one step comes before the room check: the bet panels close on every
    // finish received, even one that names another table. Without a TableManager there is nothing
    // to compare with, and the record goes through.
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

void GamePanel::HideBetPanels()
{
    betPanel->Hide();
    preBetPanel->Hide();
}

void GamePanel::OnGameStartWait(const GameStartWaitResponse& record)
{
    HideBetPanels();
    // Each record replaces the line: a timer of 5 shows the text with 5 below it, while 0 gives an
    // empty string, which SetNotificationMessage takes as the order to hide the line.
    SetNotificationMessage(record.timer == 0 ? QString()
                                             : QStringLiteral("Game will start in\n") + QString::number(record.timer));
}

void GamePanel::OnGameStarted(const GameStartedResponse&)
{
    // Hides the countdown even if no record with timer 0 came before the start.
    SetNotificationMessage({});
}

void GamePanel::OnBootAmountCollect(const BootAmountCollectResponse& record)
{
    m_round->BootCollection(record);
    SetPlayerActionNotification(QStringLiteral("Collecting boot amount"));
}

void GamePanel::OnPlayerDeck(const PlayerDeckResponse& record)
{
    // The seat views are collected in the order in which ApplyDeal lists the slots, and m_round
    // receives them in that order.
    const QList<int> dealt = m_state.ApplyDeal(record);
    SetDealerIcon(record.dealerId);
    QList<TeenPattiPlayer*> seats;
    for (int slot : dealt)
        seats.append(SeatAt(slot));
    m_round->Deal(seats);
}

void GamePanel::OnJoinPlayerDeck(const PlayerDeckResponse& record)
{
    // Unlike OnPlayerDeck, this shows the cards at once and opens their container, without passing
    // the seats to m_round for a deal.
    const QList<int> dealt = m_state.ApplyJoinDeck(record);
    SetDealerIcon(record.dealerId);
    for (int slot : dealt) {
        TeenPattiPlayer* seat = SeatAt(slot);
        for (ImageWidget* card : std::as_const(seat->playerCards))
            card->setVisible(true);
        seat->OpenCardContainer();
    }
}

void GamePanel::OnTurnPlayer(const TurnPlayerResponse& record)
{
    // Must run before the loop, which reads the seats from the updated state.
    const TableState::TurnStep step = m_state.ApplyTurn(record);
    for (int slot = 0; slot < playerPanel.size(); ++slot) {
        const SeatState& seat = m_state.Seat(slot);
        // An empty id starts no timer; without this test it would match any seat whose own id is
        // empty. Every other slot still marked with a turn timer is stopped, so the timer moves
        // from the previous player to the next.
        if (!record.playerId.isEmpty() && seat.playerId == record.playerId)
            SeatAt(slot)->DisplayTurnTimerAnimation(record.timer);
        else if (seat.turnTimer)
            SeatAt(slot)->StopTurnTimerAnimation();
    }

    if (step.options.betPanel) {
        betPanel->Show();
        betPanel->SetTurnButtons(step.options);
        // The limits are set again only when they differ from those the panel holds: going from
        // 100-200 to 200-400 makes the call, a second turn at 200-400 does not.
        if (betPanel->Range().Differs(record.minChaal, record.maxChaal))
            betPanel->SetMinMaxChaalValue(record.minChaal, record.maxChaal, record.noChaalLimit);
    } else {
        betPanel->Hide();
    }

    // A turn either carries a pending side show or ends it. The action line is written only when
    // the step asks for it, so a request can be drawn again without being announced again.
    if (step.sideShowPending)
        ShowSideShowRequest(record, step.announceSideShow);
    else {
        sideShowRequestPanel->Hide();
        CloseSideShowQuestion();
    }
    // Stands after both branches because the panel needs the state's flag whether it was just
    // shown or hidden.
    sideShowRequestPanel->SetIsSideShow(m_state.IsSideShow());

    // Hidden first, so a turn without pre-bet entries leaves the panel closed. If there are
    // several entries, the flags of the last one are set over those before it.
    preBetPanel->Hide();
    for (const TurnPlayerResponse::PreBet& entry : step.options.preBets) {
        preBetPanel->SetPreBetPack(entry.isPack);
        preBetPanel->SetPreBetBlind(entry.isBlind);
        preBetPanel->SetPreBetChaal(entry.isChaal);
        preBetPanel->Show();
    }
}

void GamePanel::OnCardSeen(const CardSeenResponse& record)
{
    // Seeing cards places no bet, so 0 goes where OnPlayerAction passes the bet amount.
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.playerId))
        seat->LastAction(QStringLiteral("Seen"), 0);
}

void GamePanel::OnGameReset(const GameResetResponse&)
{
    // The seats keep their players; only the traces of the round go. The see-cards offer, the
    // side-show question and the bet panels close as well, since each asks for a choice in a round
    // that is over.
    m_state.ApplyReset();
    for (TeenPattiPlayer* seat : Seats()) {
        seat->CloseCardContainer();
        seat->ClosePlayerTimer();
        seat->ResetLastAction();
    }
    SetNotificationMessage({});
    SetSeeCardsOffered(false);
    sideShowRequestPanel->Hide();
    CloseSideShowQuestion();
    HideBetPanels();
}

void GamePanel::OnPlayerAction(const PlayerActionResponse& record)
{
    // Decides both whose seat acts and which kind of action it is. A player without a slot gets no
    // effect, sound or action line.
    const TableState::ActionStep step = m_state.ApplyPlayerAction(record);
    if (step.slot < 0)
        return;
    TeenPattiPlayer* seat = SeatAt(step.slot);
    SoundManager* sound = SoundManager::Instance();
    switch (step.kind) {
    case TableState::ActionKind::Bet:
        // The player's chips and the pot travel with the flight as the totals sent by the server;
        // this handler does not add up or draw them itself.
        m_round->BetFlight(seat, record.betAmount, record.playerChips, record.potAmount);
        break;
    case TableState::ActionKind::Show:
        seat->ClosePlayerTimer();
        m_round->BetFlight(seat, record.betAmount, record.playerChips, record.potAmount);
        SetPlayerActionNotification(seat->PlayerName() + QStringLiteral(" has make show request"));
        break;
    case TableState::ActionKind::Pack:
        seat->PlayerPacked();
        SetPlayerActionNotification(seat->PlayerName() + QStringLiteral(" has packed"));
        if (sound)
            sound->PlayPackAudio();
        // The flag tells the two effects apart: false for a pack here, true for a timeout below.
        // Both play the same pack sound.
        m_round->SeatEffect(seat, false);
        break;
    case TableState::ActionKind::TimeOut:
        seat->PlayerTimeOut();
        SetPlayerActionNotification(seat->PlayerName() + QStringLiteral(" timeout"));
        if (sound)
            sound->PlayPackAudio();
        m_round->SeatEffect(seat, true);
        break;
    case TableState::ActionKind::Other: break;
    }
    // Runs after the switch for every kind, so an action of kind Other still puts the server's
    // text and amount on the seat.
    seat->LastAction(record.lastAction, record.betAmount);
}

void GamePanel::OnGameFinished(const GameFinishResponse& record)
{
    const QList<TableState::WinnerStep> winners = m_state.ApplyFinish(record);
    for (const TableState::WinnerStep& step : winners) {
        // Comes before the slot check, so crowns are cleared even when the winner has no seat
        // here.
        for (TeenPattiPlayer* seat : Seats())
            seat->HideCrown();
        if (step.slot < 0)
            continue;
        TeenPattiPlayer* seat = SeatAt(step.slot);
        seat->ResetLastAction();
        seat->StopTurnTimerAnimation();
        seat->StartWinnerAnimation();
        m_round->PotFlight(seat, step.winner.winingChips, step.winner.playerChips);
        SetPlayerActionNotification(step.winner.playerName + QStringLiteral(" won by ") + step.winner.winingType +
                                    QLatin1Char('!'));
    }
    // Outside the loop, so the sound is started once per finish, however many winners there are
    // and even if none of them has a seat.
    if (!winners.isEmpty()) {
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayerWinnerAudio();
    }
}

void GamePanel::OnRevertChips(const RevertChipsResponse& record)
{
    const int slot = m_state.ApplyRevertChips(record);
    for (TeenPattiPlayer* seat : Seats())
        seat->HideCrown();
    if (slot >= 0) {
        TeenPattiPlayer* seat = SeatAt(slot);
        // The crown is switched on directly, without the winner animation or an action line of
        // OnGameFinished; the returned chips use the same pot flight.
        seat->imgCrown->setVisible(true);
        seat->CloseCardContainer();
        m_round->PotFlight(seat, record.revertChips, record.playerChips);
    }
    HideBetPanels();
}

void GamePanel::OnPotLimitReached(const PotLimitReachedResponse&)
{
    SetPlayerActionNotification(QStringLiteral("Pot limit reached"));
    HideBetPanels();
}

void GamePanel::OnAllCardSeen(const AllCardSeenResponse& record)
{
    const QString own = m_state.OwnPlayerId();
    for (const PlayerCardsEntry& entry : record.players) {
        TeenPattiPlayer* seat = GetTeenPattiPlayerObject(entry.playerId);
        if (!seat)
            continue;
        // Only the own cards are opened. For the others the entry merely marks the seat as seen,
        // and their cards stay unused here.
        if (entry.playerId == own) {
            seat->OpenCards(entry.cards);
            SetSeeCardsOffered(false);
        } else {
            seat->LastAction(QStringLiteral("Seen"), 0);
        }
    }
}

void GamePanel::OnEnableSeenButton(const EnableSeenButtonResponse&)
{
    // A player who only watches has no cards to see, so the button needs an own seat; a repeated
    // event changes nothing.
    if (!m_state.IsSeeCardsOffered() && m_state.IsOwnPlayerSeated())
        SetSeeCardsOffered(true);
}

void GamePanel::OnPlayerCards(const PlayerCardsResponse& record)
{
    const QString own = m_state.OwnPlayerId();
    // The empty test keeps a record without an id from matching while the own id is not known.
    if (own.isEmpty() || record.playerId != own)
        return;
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(own))
        seat->OpenCards(record.playerCards);
}

void GamePanel::OnChipsDiamondsUpdate(const ::OnPlayerChipsDiamondsUpdate& record)
{
    // Same guard as in OnPlayerCards. Of the record, only the chips are drawn.
    const QString own = m_state.OwnPlayerId();
    if (own.isEmpty() || record.playerId != own)
        return;
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(own))
        seat->SetPlayerChips(record.chips);
}

void GamePanel::OnSeeCardsButtonTap()
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    // Withdrawn before the request goes out, so a second tap cannot send another while the answer
    // is pending. A failed answer shows its message and does not bring the button back.
    SetSeeCardsOffered(false);
    api->table().SeeCard().OnAnswer(this, [this](const EventResponse<SeeCardEventResponse>& answer) {
        if (!answer.IsSuccess()) {
            if (UIManager* ui = UIManager::Instance())
                ui->DisplayMessagePanel(answer.message);
            return;
        }
        // The seat is looked up when the answer arrives, not at the tap, because the player may
        // have moved or left in between; then nothing is drawn.
        if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(answer.result.playerId)) {
            seat->LastAction(QStringLiteral("Seen"), 0);
            seat->OpenCards(answer.result.cards);
        }
    });
}
