/*
 * Keeps the table model in step with the pushed records and returns the drawing steps that follow
 * from them. Player lists fill the slots first, because deals, actions, winners and reverted chips
 * are all matched to a slot through the player id. Server seats reach slots through a rotation
 * that puts the own player in slot 0. Pot, hukum card and the offers change through setters that
 * emit only on a real change, after the member is written, so a listener reads the new state.
 * Clear has to run before a layout of another size is filled.
 */
#include "game/TableState.h"

TableState::TableState(QObject* parent)
    : QObject(parent)
{ }

// --- The table ---------------------------------------------------------------------------------

void TableState::Clear(int noOfPlayer, const QString& ownPlayerId)
{
    m_slotCount = noOfPlayer == 5 ? 5 : kRotationSize;
    m_ownPlayerId = ownPlayerId;
    // Entry k names slot k until a player list shows where the own player sits.
    for (int k = 0; k < kRotationSize; ++k)
        m_newPlayerIndex[k] = k;
    ClearSeats();
    SetStandUpOffered(false);
    SetPotAmount(0);
    SetHukumCard({});
    m_dealerId.clear();
    m_crownSlot = -1;
    m_turnPlayerId.clear();
    m_sideShowFrom.clear();
    m_sideShowTo.clear();
    m_sideShowAnnounced = false;
}

void TableState::ClearSeats()
{
    SetOwnSeated(false);
    // Runs over all seven slots, not just those in use, so going from seven seats to five leaves
    // no player behind in slots 5 and 6.
    for (int slot = 0; slot < kRotationSize; ++slot)
        Vacate(slot);
    SetSeeCardsOffered(false);
}

void TableState::SetOwnSeated(bool seated)
{
    if (m_ownSeated == seated)
        return;
    m_ownSeated = seated;
    emit ownSeatChanged(seated);
}

void TableState::SetStandUpOffered(bool offered)
{
    if (m_standUpOffered == offered)
        return;
    m_standUpOffered = offered;
    emit standUpOfferedChanged(offered);
}

// --- Rotation ----------------------------------------------------------------------------------

void TableState::SetRotation(int seat)
{
    const int size = m_slotCount;
    // The remainder of a negative number is negative in C++, hence the added size and the second
    // modulo. With five slots and own seat 2, seat 0 gives -2, then 3, and seat 2 gives 0. Entries
    // past the layout keep their own index, which SlotOfSeat then reports as -1.
    for (int k = 0; k < kRotationSize; ++k)
        m_newPlayerIndex[k] = k < size ? ((k - seat) % size + size) % size : k;
}

int TableState::SlotOfSeat(int seat) const
{
    if (seat < 0 || seat >= kRotationSize)
        return -1;
    const int slot = m_newPlayerIndex[seat];
    return slot >= 0 && slot < m_slotCount ? slot : -1;
}

int TableState::SeatIndexOfSlot(int slot) const
{
    // The entries are a permutation of 0 to 6, so each of those slots is found; a number outside
    // that range comes back unchanged.
    for (int k = 0; k < kRotationSize; ++k) {
        if (m_newPlayerIndex[k] == slot)
            return k;
    }
    return slot;
}

// --- Seats -------------------------------------------------------------------------------------

int TableState::SlotOf(const QString& playerId) const
{
    // Free slots hold an empty id, so an empty search would otherwise match the first free one.
    if (playerId.isEmpty())
        return -1;
    for (int slot = 0; slot < m_slotCount; ++slot) {
        if (Seat(slot).playerId == playerId)
            return slot;
    }
    return -1;
}

void TableState::Vacate(int slot)
{
    SeatState& seat = SeatData(slot);
    seat.playerId.clear();
    seat.playerName.clear();
    seat.playerChips = 0;
    seat.occupied = false;
}

// --- Records -----------------------------------------------------------------------------------

QList<TableState::SeatChange> TableState::ApplyPlayerList(const PlayerInfoListResponse& record)
{
    // The own seat is looked up in a pass of its own, because the rotation decides the slot of
    // every listed player, including those listed before the own one.
    for (const PlayerInfoResponse& info : record.result) {
        if (!m_ownPlayerId.isEmpty() && info.id == m_ownPlayerId) {
            SetOwnSeated(true);
            m_ownSeatIndex = info.seatIndex;
            break;
        }
    }
    // Also true when an earlier list seated the own player and this one leaves him out; the stored
    // seat index is then applied again. While he only watches, the rotation stays as it is.
    if (m_ownSeated) {
        SetRotation(m_ownSeatIndex);
        SetStandUpOffered(true);
    }

    QList<SeatChange> changes;
    for (const PlayerInfoResponse& info : record.result) {
        const int slot = SlotOfSeat(info.seatIndex);
        if (slot < 0) {
            changes.append({SeatChange::Kind::NoPlace, -1, info});
            continue;
        }
        SeatState& seat = SeatData(slot);
        // A player who is already in place yields no step, and the name and chips of this record
        // are not taken over.
        if (seat.occupied && seat.playerId == info.id)
            continue;
        // The new player overwrites whoever held the slot, without a Vacate step for him. If A in
        // slot 1 and B in slot 2 swap, the steps are Place A in 2, Vacate 1, Place B in 1; B's old
        // slot already holds A and is left alone.
        seat.occupied = true;
        seat.playerId = info.id;
        seat.playerName = info.playerName;
        seat.playerChips = info.chips;
        changes.append({SeatChange::Kind::Place, slot, info});
        // An empty id would match every free slot below and produce needless Vacate steps.
        if (info.id.isEmpty())
            continue;
        for (int other = 0; other < m_slotCount; ++other) {
            if (other != slot && Seat(other).playerId == info.id) {
                Vacate(other);
                changes.append({SeatChange::Kind::Vacate, other, {}});
            }
        }
    }
    return changes;
}

bool TableState::ApplyPlayerLeft(const PlayerLeftResponse& record)
{
    if (record.playerId.isEmpty() || record.playerId != m_ownPlayerId)
        return false;
    SetOwnSeated(false);
    return true;
}

QList<int> TableState::DealtSlots(const PlayerDeckResponse& record) const
{
    // Each seat gets its three cards once, however often the list names its player: a list that
    // repeated one would otherwise keep cards flying for minutes.
    QList<int> dealt;
    for (const PlayerDeckResponse::Player& player : record.playerCards) {
        const int slot = SlotOf(player.playerId);
        if (slot >= 0 && !dealt.contains(slot))
            dealt.append(slot);
    }
    return dealt;
}

QList<int> TableState::ApplyDeal(const PlayerDeckResponse& record)
{
    m_dealerId = record.dealerId;
    // A record without a hukum card keeps the one on show; ApplyReset and Clear take it away.
    if (!record.hukum.isEmpty())
        SetHukumCard(record.hukum);
    return DealtSlots(record);
}

QList<int> TableState::ApplyJoinDeck(const PlayerDeckResponse& record)
{
    m_dealerId = record.dealerId;
    SetPotAmount(record.potAmount);
    if (!record.hukum.isEmpty())
        SetHukumCard(record.hukum);
    return DealtSlots(record);
}

TableState::TurnStep TableState::ApplyTurn(const TurnPlayerResponse& record)
{
    TurnStep step;
    step.options = TurnOptions::For(record, m_ownPlayerId);
    m_turnPlayerId = record.playerId;
    const TurnPlayerResponse::SideShow& sideShow = record.sideshow;
    // A filled toPlayerId is what marks a side show. The first such turn asks for the
    // announcement, repeated ones do not, and a turn without a side show arms it again.
    step.sideShowPending = !sideShow.toPlayerId.isEmpty();
    if (step.sideShowPending) {
        m_sideShowFrom = sideShow.fromPlayerId;
        m_sideShowTo = sideShow.toPlayerId;
        step.announceSideShow = !m_sideShowAnnounced;
        m_sideShowAnnounced = true;
    } else {
        m_sideShowFrom.clear();
        m_sideShowTo.clear();
        m_sideShowAnnounced = false;
    }
    return step;
}

TableState::ActionStep TableState::ApplyPlayerAction(const PlayerActionResponse& record)
{
    ActionStep step;
    step.slot = SlotOf(record.playerId);
    // The pot is taken from the record only in this case; for a seated player it is left unchanged
    // here.
    if (step.slot < 0) {
        SetPotAmount(record.potAmount);
        return step;
    }
    const QString& action = record.action;
    // A side show request counts as a bet like chaal; an action not named in this chain stays
    // Other.
    if (action == QLatin1String("chaal") || action == QLatin1String("sideshow"))
        step.kind = ActionKind::Bet;
    else if (action == QLatin1String("show"))
        step.kind = ActionKind::Show;
    else if (action == QLatin1String("pack"))
        step.kind = ActionKind::Pack;
    else if (action == QLatin1String("timeout"))
        step.kind = ActionKind::TimeOut;
    return step;
}

QList<TableState::WinnerStep> TableState::ApplyFinish(const GameFinishResponse& record)
{
    QList<WinnerStep> steps;
    for (const GameFinishResponse::WinnerPlayer& winner : record.winners) {
        const int slot = SlotOf(winner.playerId);
        // Each winner takes the crown from the one before; a winner without a seat leaves none.
        m_crownSlot = slot;
        steps.append({slot, winner});
    }
    // With an empty winner list the crown stays where it was, but the turn and the pot are still
    // cleared.
    m_turnPlayerId.clear();
    SetPotAmount(0);
    return steps;
}

int TableState::ApplyRevertChips(const RevertChipsResponse& record)
{
    m_crownSlot = SlotOf(record.playerId);
    m_turnPlayerId.clear();
    SetPotAmount(0);
    return m_crownSlot;
}

void TableState::ApplyReset()
{
    SetPotAmount(0);
    SetHukumCard({});
    SetSeeCardsOffered(false);
    m_turnPlayerId.clear();
}

// --- Displays ----------------------------------------------------------------------------------

void TableState::SetPotAmount(qint64 value)
{
    // Repeated values stay silent: when ApplyFinish has already set the pot to 0, the ApplyReset
    // after it emits no second potAmountChanged.
    if (m_pot == value)
        return;
    m_pot = value;
    emit potAmountChanged(value);
}

void TableState::SetHukumCard(const QString& card)
{
    if (m_hukum == card)
        return;
    m_hukum = card;
    emit hukumCardChanged(card);
}

void TableState::SetSeeCardsOffered(bool offered)
{
    if (m_seeCards == offered)
        return;
    m_seeCards = offered;
    emit seeCardsOfferedChanged(offered);
}
