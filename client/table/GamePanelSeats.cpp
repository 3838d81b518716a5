/*
 * Turns the seat changes worked out by m_state into calls on the slot widgets, and sends the own
 * player's seat requests to the server. For a player list or a departure, m_state applies the
 * record first and the widgets follow its result, so TurnEmptySlots must run after the state is up
 * to date. Sitting down and standing up change the stand-up flag in the request's answer callback,
 * through SetIsPlayerStandUp. A reconnection runs as a coroutine whose handle, m_rejoin, lets a
 * newer one replace it.
 */
#include "table/GamePanel.h"

#include "table/PlayerPanel.h"
#include "table/TeenPattiPlayer.h"

#include "core/Clock.h"
#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "ui/SeatInvitation.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

// Who sits where: placing the player lists, a player leaving, the dealer icon, and the seat
// requests (sit, invite, stand up, leave) with the re-join after a reconnection.

// --- Seats -------------------------------------------------------------------------------------

TeenPattiPlayer* GamePanel::GetTeenPattiPlayerObject(const QString& playerId) const
{
    // Callers must check the result: an id without a visible slot gives nullptr, not an error.
    const int index = GetTeenPattiPlayerIndex(playerId);
    return index < 0 ? nullptr : SeatAt(index);
}

int GamePanel::GetTeenPattiPlayerIndex(const QString& playerId) const
{
    // The state may name a slot beyond the panels on screen, and that counts as no seat. With five
    // panels, slot 4 is returned as it is and slot 5 becomes -1; a negative slot passes through
    // unchanged.
    const int slot = m_state.SlotOf(playerId);
    return slot < playerPanel.size() ? slot : -1;
}

void GamePanel::TurnEmptySlots(bool toInvite)
{
    for (int slot = 0; slot < playerPanel.size(); ++slot) {
        // Occupancy comes from m_state, not from what the widget shows, so an occupied slot keeps
        // its display.
        if (m_state.Seat(slot).occupied)
            continue;
        if (toInvite)
            playerPanel.at(slot)->ShowInviteButton();
        else
            playerPanel.at(slot)->ShowSitButton();
    }
}

void GamePanel::OnPlayerInfoList(const PlayerInfoListResponse& record)
{
    for (const TableState::SeatChange& change : m_state.ApplyPlayerList(record)) {
        switch (change.kind) {
        // There is no slot to index here, so the player is only logged and the rest of the list
        // still gets placed.
        case TableState::SeatChange::Kind::NoPlace:
            DebugLog::Write(QStringLiteral("[GamePanel] seat %1 of %2 has no place on this table")
                                .arg(change.info.seatIndex)
                                .arg(change.info.id));
            break;
        case TableState::SeatChange::Kind::Place: GeneratePlayer(change.info, playerPanel.at(change.slot)); break;
        // This hides the player only. The slot's sit or invite button comes back in
        // TurnEmptySlots, after the whole list is applied.
        case TableState::SeatChange::Kind::Vacate: SeatAt(change.slot)->Hide(); break;
        }
    }
    // The own player's seat decides what empty slots offer: invite when seated, sit when not.
    if (m_state.IsOwnPlayerSeated()) {
        btnStandUp->setVisible(m_state.IsStandUpOffered());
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
    // The seat widget is reused from one player to the next, so each displayed value is written
    // again, and the slot's buttons go before the player appears.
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

    // Cards and timer are closed first, so a player whose status is not "playing" ends up showing
    // neither. A playing one then gets either the packed look or cards opened without faces, as no
    // card values are passed.
    seat->CloseCardContainer();
    seat->ClosePlayerTimer();

    if (info.status == QLatin1String("playing")) {
        if (info.packed)
            seat->PlayerPacked();
        else
            seat->OpenCards();
    }
}

void GamePanel::SetDealerIcon(const QString& dealerPlayerId)
{
    // The id is stored even when the dealer has no seat here. Closing the icon on all seats before
    // opening one leaves at most one icon, and none for an unknown id.
    m_state.SetDealerPlayerId(dealerPlayerId);
    for (TeenPattiPlayer* seat : Seats())
        seat->CloseDealerIcon();
    if (TeenPattiPlayer* seat = GetTeenPattiPlayerObject(dealerPlayerId))
        seat->OpenDealerIcon();
}

void GamePanel::OnPlayerLeft(const PlayerLeftResponse& record)
{
    // A false result means the own controls stay as they are. On true, chat, tip, bets and dealer
    // are switched off and the empty slots offer a seat again.
    if (!m_state.ApplyPlayerLeft(record))
        return;
    btnChat->setVisible(false);
    btnTip->setVisible(false);
    HideBetPanels();
    btnDealer->setInteractable(false);
    TurnEmptySlots(false);
}

// --- Seat requests -----------------------------------------------------------------------------

void GamePanel::ManualJoinRoom(int seatIndex)
{
    // Both instances are checked before the table is cleared, so a request that cannot be sent
    // does not wipe the display.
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
    // The cast gives null both when no such panel is found and when the panel does not implement
    // SeatInvitation; either way the player gets the not-available message.
    if (auto* invitation = dynamic_cast<SeatInvitation*>(Navigator::Find(PanelId::inviteBuddiesPanel)))
        invitation->OpenPanel(seatIndex);
    else
        ShowFeatureNotAvailable();
}

void GamePanel::OnStandUpButtonTap()
{
    if (m_state.IsPlayerStandUp())
        return;
    UIManager* ui = UIManager::Instance();
    if (!ui)
        return;
    ui->DisplayConfirmationPanel(QStringLiteral("Are you sure you want to stand-up from the table?"),
                                 Constants::Text::Yes, Constants::Text::No,
                                 [this] {
                                     // The API is looked up when Yes is tapped, because the dialog
                                     // can stay open for a long time. The flag changes in the
                                     // answer callback, not on the tap.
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
    // Unlike the immediate stand-up, this asks no confirmation and leaves the stand-up flag alone;
    // the answer is passed on as a signal.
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
                    // This waits for the leave answer, so the table stays open until then.
                    m_events.Clear();
                    BackToLobby();
                });
        },
        {});
}

void GamePanel::BackToLobby()
{
    // Shared by leaving the table and by the message shown after a refused re-join.
    Hide();
    Navigator::Open(PanelId::lobbyPanel);
}

void GamePanel::CallReconnectGame()
{
    Clock* clock = Clock::Instance();
    if (!clock)
        return;
    // A second reconnection while one re-join is waiting starts the wait over.
    clock->Stop(m_rejoin);
    // The handle is kept because the next call needs it to stop this sequence.
    m_rejoin = clock->Start(this, ReconnectSequence());
}

Sequence GamePanel::ReconnectSequence()
{
    UIManager* ui = UIManager::Instance();
    ui->DisplayLoader(Constants::Message::PleaseWait);
    // True only while the wait below runs. If the sequence is stopped during it, the replacement
    // started by CallReconnectGame sets the flag again.
    m_rejoinWaiting = true;
    co_await Wait(5);
    m_rejoinWaiting = false;
    ClearAllGameData();
    // Requested again after the clear, so the loader is up during the request whatever
    // ClearAllGameData did to it.
    ui->DisplayLoader(Constants::Message::PleaseWait);
    APIManager* api = APIManager::Instance();
    if (!api)
        co_return;
    // The loader goes on either result. A refusal shows the server's message, with BackToLobby as
    // its callback.
    api->table().ReconnectGame().OnAnswer(this, [this, ui](const PlainEventResponse& answer) {
        ui->HideLoader();
        if (!answer.IsSuccess())
            ui->DisplayMessagePanel(answer.message, [this] { BackToLobby(); });
    });
}

void GamePanel::SetIsPlayerStandUp(bool value)
{
    m_state.SetIsPlayerStandUp(value);
    btnDealer->setInteractable(!value);
    btnTip->setVisible(!value);
    btnChat->setVisible(!value);
    // Standing up also closes panels opened from the table; sitting down reopens none of them.
    if (value) {
        Navigator::Close(PanelId::giftStorePanel);
        Navigator::Close(PanelId::chatPanel);
        Navigator::Close(PanelId::otherPlayerProfile);
    }
}
