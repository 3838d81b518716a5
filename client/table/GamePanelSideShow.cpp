/*
 * Shows the steps of a side show as the server reports them, and sends back the asked player's
 * answer. The handlers look players up by id and cope with a missing seat, mostly by leaving out
 * the text that needs the name. OnSideShowRequest keeps the question's content number in
 * m_sideShowQuestion, and OnSideShowActionNotification uses it to take the question down once the
 * outcome is known. Winner and loser come from the records; no cards are compared here.
 */
#include "table/GamePanel.h"

#include "table/TeenPattiPlayer.h"

#include "net/APIManager.h"
#include "ui/Dialogs.h"
#include "ui/UIManager.h"

#include <utility>

// Side show and show: the request panel and the asked player's question, the answer and result
// lines, the loser packing, and the cards the server opens.

void GamePanel::ShowSideShowRequest(const TurnPlayerResponse& record, bool announce)
{
    const TurnPlayerResponse::SideShow& sideShow = record.sideshow;
    const TeenPattiPlayer* from = GetTeenPattiPlayerObject(sideShow.fromPlayerId);
    const TeenPattiPlayer* to = GetTeenPattiPlayerObject(sideShow.toPlayerId);
    // The panel needs a seated requester, while a missing asked player only leaves that name
    // empty. The panel opens whether or not announce is set, since announce governs the text line
    // alone.
    if (from) {
        sideShowRequestPanel->OpenSideShowRequestPanel(from->PlayerName(), to ? to->PlayerName() : QString(),
                                                       sideShow.fromPlayerId, sideShow.toPlayerId, record.timer);
    }
    if (!announce)
        return;
    // The wording depends on whether the own player is the requester. If so, a missing asked
    // player means no line at all, because the sentence would have no name to end on.
    if (sideShow.fromPlayerId == m_state.OwnPlayerId()) {
        if (to)
            SetPlayerActionNotification(QStringLiteral("You have send sideshow request to ") + to->PlayerName());
    } else if (from) {
        SetPlayerActionNotification(from->PlayerName() + QStringLiteral(" has send sideshow request to ") +
                                    (to ? to->PlayerName() : QString()));
    }
}

void GamePanel::OnSideShowRequest(const SideShowRequestResponse& record)
{
    const QString own = m_state.OwnPlayerId();
    const TeenPattiPlayer* from = GetTeenPattiPlayerObject(record.fromPlayerId);
    const TeenPattiPlayer* to = GetTeenPattiPlayerObject(record.toPlayerId);
    // The record is shown by role: the asked player gets a question, the requester an action line,
    // and everyone else a message naming both. The check for an empty own id keeps it from
    // matching an empty id in the record.
    if (!own.isEmpty() && record.toPlayerId == own) {
        UIManager* ui = UIManager::Instance();
        if (!ui || !from)
            return;
        // Both ids are copied into the lambda because record is only a reference, and the player
        // may answer long after this handler has returned.
        auto answer = [requester = record.fromPlayerId, asked = record.toPlayerId](bool accept) {
            if (APIManager* api = APIManager::Instance())
                api->table().SideShowResponse(requester, asked, accept);
        };
        ui->DisplayConfirmationPanel(
            QStringLiteral("Side show request from ") + from->PlayerName(), QStringLiteral("Accept"),
            QStringLiteral("Denied"), [answer] { answer(true); }, [answer] { answer(false); });
        // Read straight after the question is displayed, so the number belongs to it and not to a
        // later message in the same dialog.
        m_sideShowQuestion = ui->messagePopupPanel()->Content();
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
    // Taken and reset in one step, so a second call no longer carries the old question's number.
    // The reset happens even when there is no UI to close it in.
    const quint64 question = std::exchange(m_sideShowQuestion, 0);
    UIManager* ui = UIManager::Instance();
    // The message dialog is shared: a message shown over the question since then stays.
    if (ConfirmationPopup* dialog = ui ? ui->messagePopupPanel() : nullptr)
        dialog->CloseContent(question);
}

void GamePanel::OnOpenCards(const OpenCardsResponse& record)
{
    // The cards go to the own player's seat; without one, nothing is shown.
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(m_state.OwnPlayerId()))
        seat->OpenCards(record.cards);
}

void GamePanel::OnOpenOpponentCards(const OpenOpponentCardsResponse& record)
{
    // The offer to see cards is withdrawn first, even if the record lists no players. Below, an
    // entry without a seat is skipped and the others still open.
    SetSeeCardsOffered(false);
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
    // The loser is packed even if the winner has no seat; only the announcement needs both.
    if (loser)
        loser->PlayerPacked();
    // The own player's hand is left as it is when they win; OpenClosedCards is called just for
    // another winner.
    if (winner && record.sideShowWinnerId != m_state.OwnPlayerId())
        winner->OpenClosedCards();
    if (winner && loser)
        SetPlayerActionNotification(winner->PlayerName() + QStringLiteral(" won side show request against ") +
                                    loser->PlayerName());
    SetNotificationMessage({});
    sideShowRequestPanel->Hide();
}

void GamePanel::OnSideShowWinnerCards(const SideShowWinnerCardsResponse& record)
{
    // Each side is handled separately, so one missing seat does not keep the other hand from
    // opening.
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.winner.playerId))
        seat->OpenCards(record.winner.cards);
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(record.loser.playerId))
        seat->OpenCards(record.loser.cards);
    SetNotificationMessage({});
}

void GamePanel::OnSideShowActionNotification(const SideShowActionNotificationResponse& record)
{
    // Both closings come before the early return, so the panel and the question go away even when
    // one of the two players has already left.
    sideShowRequestPanel->Hide();
    CloseSideShowQuestion();
    const TeenPattiPlayer* answering = GetTeenPattiPlayerObject(record.formPlayerId);
    if (!GetTeenPattiPlayerObject(record.toPlayerId) || !answering)
        return;
    const QString name = answering->PlayerName();
    // A timeout counts only without an acceptance. For player A, isTimeOut with action false reads
    // "A has not accepted the side show request"; action false without a timeout reads "A has
    // denied the side show request"; action true gives the accept line in both cases.
    if (record.isTimeOut && !record.action)
        SetPlayerActionNotification(name + QStringLiteral(" has not accepted the side show request"));
    else
        SetPlayerActionNotification(name + QStringLiteral(" has ") +
                                    (record.action ? QStringLiteral("accept") : QStringLiteral("denied")) +
                                    QStringLiteral(" the side show request"));
}

void GamePanel::OnSideShowWinner(const SideShowWinnerResponse& record)
{
    // Unlike OnSideShowPlayerPack, this packs nobody, and it clears the message only when both
    // players are seated. The request panel is hidden in every case.
    const TeenPattiPlayer* winner = GetTeenPattiPlayerObject(record.sideShowWinnerId);
    const TeenPattiPlayer* loser = GetTeenPattiPlayerObject(record.sideShowLoserId);
    if (winner && loser) {
        SetPlayerActionNotification(winner->PlayerName() + QStringLiteral(" won side show request against ") +
                                    loser->PlayerName());
        SetNotificationMessage({});
    }
    sideShowRequestPanel->Hide();
}
