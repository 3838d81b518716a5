#pragma once

#include "core/Sequence.h"
#include "net/TableRecords.h"

#include <QObject>
#include <QPointF>

class GamePanel;
class TeenPattiPlayer;

// The timed parts of a round on the table screen: the boot chips flying into the pot, the deal
// card by card, a bet flying from a seat into the pot and the pot's chips flying to a winner.
// Each flight runs on the table's clock as a sequence of the table, carries its own values and
// keeps running when its seat is cleared; every flying object is gone 2 s after it was made at
// the latest. Chips leave and reach a seat at its chips text, cards land in the seat's card
// places, and the pot is TableLayout's (the seat's places, TeenPattiPlayer).
class RoundFlow : public QObject
{
    Q_OBJECT
public:
    explicit RoundFlow(GamePanel* table);

    void BootCollection(const BootAmountCollectResponse& record);
    // Deals three cards to each seat, card by card in the seats' order.
    void Deal(const QList<TeenPattiPlayer*>& seats);
    // The seat's chips become `playerChips`, a chip of `betAmount` flies to the pot, and the pot
    // shows `potAmount` when it lands.
    void BetFlight(TeenPattiPlayer* seat, qint64 betAmount, qint64 playerChips, qint64 potAmount);
    // A chip of `amount` flies from the pot to the seat, whose chips become `playerChips` when it
    // lands.
    void PotFlight(TeenPattiPlayer* seat, qint64 amount, qint64 playerChips);

    // The packed or time-out mark over the seat, gone after 2 s.
    void SeatEffect(TeenPattiPlayer* seat, bool timeout);

private:
    Sequence BootSequence(BootAmountCollectResponse record);
    Sequence DealSequence(QList<TeenPattiPlayer*> seats);
    Sequence BetSequence(TeenPattiPlayer* seat, qint64 betAmount, qint64 playerChips, qint64 potAmount);
    Sequence PotSequence(TeenPattiPlayer* seat, qint64 amount, qint64 playerChips);

    GamePanel* m_table;
};
