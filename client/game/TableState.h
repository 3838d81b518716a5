#pragma once

#include "game/TurnOptions.h"
#include "net/TableRecords.h"

#include <QList>
#include <QObject>
#include <QString>

#include <array>

// What one place of the table shows, kept for each slot of the layout in use. The seat view of
// the slot reads and writes it; the table decides from it.
struct SeatState
{
    QString playerId;
    QString playerName;
    qint64 playerChips = 0;
    // A player of the player lists sits here (the seat view is shown).
    bool occupied = false;
    // The ring of the turn timer is shown.
    bool turnTimer = false;
    // The container of the three closed cards is shown.
    bool closedCards = false;
    // The container of the open cards is shown.
    bool openCards = false;
};

// The client's model of the table screen: the slots of the layout in use and who sits in them
// (by slot, by server seat through the rotation, by player id), the own player's seat, the pot,
// the dealer, the hukum card, whose turn it is, the side show under way, whether the own player
// may see his cards and whether he stood up. It applies the pushed table records and says what
// the screen has to show for them; the server decides everything, the state only keeps what it
// announced. Setters announce a change of the pot, the hukum card, the see-cards offer, the own
// seat and the stand-up offer with a signal.
class TableState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRotationSize = 7;

    // One step of placing a player list on the slots, in the order the screen draws them.
    struct SeatChange
    {
        enum class Kind {
            // `info` is drawn in `slot`.
            Place,
            // `slot` held a player who is now drawn elsewhere: it is emptied.
            Vacate,
            // The rotated seat of `info` names no slot of the layout in use.
            NoPlace,
        };
        Kind kind;
        int slot;
        PlayerInfoResponse info;
    };

    // What a turn message changes.
    struct TurnStep
    {
        TurnOptions options;
        // A side show waits for its answer: no bet panel, the request panel instead.
        bool sideShowPending = false;
        // The action line of this side show is to be written now (the first turn that names it).
        bool announceSideShow = false;
    };

    enum class ActionKind { Bet, Show, Pack, TimeOut, Other };
    struct ActionStep
    {
        ActionKind kind = ActionKind::Other;
        // The slot of the acting player, -1 when he holds none (then only the pot changes).
        int slot = -1;
    };

    struct WinnerStep
    {
        // -1 for a winner without a seat.
        int slot = -1;
        GameFinishResponse::WinnerPlayer winner;
    };

    explicit TableState(QObject* parent = nullptr);

    // --- The table ------------------------------------------------------------------------------
    // The empty table of `noOfPlayer` seats (5: the five-seat layout, any other value: seven) for
    // the own player `ownPlayerId`: no rotation, the own player not seated, no pot, no hukum card,
    // no turn, no side show.
    void Clear(int noOfPlayer, const QString& ownPlayerId);
    // Every slot empty, the own player not seated, see-cards not offered.
    void ClearSeats();

    int SlotCount() const { return m_slotCount; }
    QString OwnPlayerId() const { return m_ownPlayerId; }
    bool IsOwnPlayerSeated() const { return m_ownSeated; }
    // The flag itself, for the table screen's field of the same name.
    const bool& OwnSeatedFlag() const { return m_ownSeated; }
    qint32 OwnPlayerSeatIndex() const { return m_ownSeatIndex; }

    // --- Rotation -------------------------------------------------------------------------------
    // Entry k: the slot that draws the player of server seat k.
    const std::array<qint32, kRotationSize>& NewPlayerIndex() const { return m_newPlayerIndex; }
    // The rotation for the own player at server seat `seat`: entry k = (k - seat) modulo the
    // layout's slot count, so every rotated index names a slot of the layout in use.
    void SetRotation(int seat);
    // The slot of server seat `seat`, or -1 when the layout has no such slot.
    int SlotOfSeat(int seat) const;
    // The server seat that slot `slot` shows (the inverse of the rotation).
    int SeatIndexOfSlot(int slot) const;

    // --- Seats ----------------------------------------------------------------------------------
    // The first slot, in slot order, whose seat holds `playerId`, or -1.
    int SlotOf(const QString& playerId) const;
    const SeatState& Seat(int slot) const { return m_seats.at(static_cast<size_t>(slot)); }
    // The seat a seat view keeps its player data and display flags in.
    SeatState& SeatData(int slot) { return m_seats.at(static_cast<size_t>(slot)); }
    // The slot's player is gone: empty id, name and chips, the slot free. Its cards and timer are
    // its seat view's to close.
    void Vacate(int slot);

    // --- Records --------------------------------------------------------------------------------
    // "OnPlayerInfoList": the own player's seat and the rotation, then every listed player on the
    // slot of his rotated seat unless he sits there already; a player who changed seats is left
    // only on his new slot. Players missing from the list keep their seats.
    QList<SeatChange> ApplyPlayerList(const PlayerInfoListResponse& record);
    // "OnPlayerLeft": true when the own player left (he is then watching). The slot itself is
    // emptied by the seat that held the player.
    bool ApplyPlayerLeft(const PlayerLeftResponse& record);
    // "OnPlayerDeck": the dealer and the hukum card; the slots dealt to, in list order, each once.
    QList<int> ApplyDeal(const PlayerDeckResponse& record);
    // "OnJoinPlayerDeck": as the deal, and the pot of the running round.
    QList<int> ApplyJoinDeck(const PlayerDeckResponse& record);
    // "OnTurnPlayer": the turn, the side show and what the own player is offered.
    TurnStep ApplyTurn(const TurnPlayerResponse& record);
    // "OnPlayerAction": what the action is and where; a player without a seat only sets the pot.
    ActionStep ApplyPlayerAction(const PlayerActionResponse& record);
    // "OnGameFinished": the winners with their slots; the last winner with a seat holds the
    // crown; the pot is 0 and the turn is over.
    QList<WinnerStep> ApplyFinish(const GameFinishResponse& record);
    // "OnRevertChips": the slot the pot goes back to (-1 without a seat), which holds the crown;
    // the pot is 0.
    int ApplyRevertChips(const RevertChipsResponse& record);
    // "OnGameReset": no pot, no hukum card, no see-cards, no turn. Crowns and the dealer stay.
    void ApplyReset();

    // --- Displays -------------------------------------------------------------------------------
    qint64 PotAmount() const { return m_pot; }
    void SetPotAmount(qint64 value);
    QString HukumCard() const { return m_hukum; }
    void SetHukumCard(const QString& card);
    QString DealerPlayerId() const { return m_dealerId; }
    void SetDealerPlayerId(const QString& playerId) { m_dealerId = playerId; }
    // The slot whose crown is shown, -1 for none.
    int CrownSlot() const { return m_crownSlot; }
    // The own player may tap "see cards".
    bool IsSeeCardsOffered() const { return m_seeCards; }
    void SetSeeCardsOffered(bool offered);
    // The own player can stand up: he was in a player list since the table was cleared (a stand-up
    // or a leave does not take it back).
    bool IsStandUpOffered() const { return m_standUpOffered; }
    bool IsPlayerStandUp() const { return m_standUp; }
    void SetIsPlayerStandUp(bool value) { m_standUp = value; }

    // --- Turn and side show ---------------------------------------------------------------------
    QString TurnPlayerId() const { return m_turnPlayerId; }
    QString SideShowFromPlayerId() const { return m_sideShowFrom; }
    QString SideShowToPlayerId() const { return m_sideShowTo; }
    // The action line of the side show under way is written.
    bool IsSideShow() const { return m_sideShowAnnounced; }

signals:
    void potAmountChanged(qint64 value);
    void hukumCardChanged(const QString& card);
    void seeCardsOfferedChanged(bool offered);
    // The own player became seated or watching.
    void ownSeatChanged(bool seated);
    void standUpOfferedChanged(bool offered);

private:
    void SetOwnSeated(bool seated);
    void SetStandUpOffered(bool offered);
    QList<int> DealtSlots(const PlayerDeckResponse& record) const;

    int m_slotCount = kRotationSize;
    QString m_ownPlayerId;
    bool m_ownSeated = false;
    qint32 m_ownSeatIndex = 0;
    std::array<qint32, kRotationSize> m_newPlayerIndex{0, 1, 2, 3, 4, 5, 6};
    std::array<SeatState, kRotationSize> m_seats;
    qint64 m_pot = 0;
    QString m_hukum;
    QString m_dealerId;
    int m_crownSlot = -1;
    bool m_seeCards = false;
    bool m_standUpOffered = false;
    bool m_standUp = false;
    QString m_turnPlayerId;
    QString m_sideShowFrom;
    QString m_sideShowTo;
    bool m_sideShowAnnounced = false;
};
