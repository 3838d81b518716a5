#include "table/TableLayout.h"

#include <QLineF>

namespace {

// How far the middle of the closed cards lies from the seat's centre, towards the pot: across
// and up or down (the seat is wider than high).
constexpr double kCardsReachX = 175;
constexpr double kCardsReachY = 120;
constexpr double kCardSpacing = 35;
constexpr double kCardFan = 8;

} // namespace

const QList<QPointF>& TableLayout::Slots(int slotCount)
{
    // The bet panels take the lower left corner and the own player's buttons the lower right:
    // the five-seat table has its side seats at the felt's ends, clear above both, and its upper
    // seats inward of them; the seven-seat table its lower seats between the corners and the
    // own seat.
    static const QList<QPointF> five = {
        {960, 860}, {290, 545}, {560, 265}, {1360, 265}, {1630, 545},
    };
    static const QList<QPointF> seven = {
        {960, 860}, {470, 860}, {250, 540}, {470, 265}, {1450, 265}, {1670, 540}, {1450, 860},
    };
    return slotCount == 5 ? five : seven;
}

QPointF TableLayout::SeeCards(int slotCount)
{
    return slotCount == 5 ? QPointF(1250, 930) : QPointF(1210, 960);
}

QRectF TableLayout::ChatBubble(int slotCount, int slot, const QSizeF& size)
{
    const QList<QPointF>& places = Slots(slotCount);
    if (slot < 0 || slot >= places.size())
        return {};
    // Each bubble has a corner (or the middle of its lower edge) at a point of its seat and grows
    // from there away from its neighbours: the own seat's and the upper seats' bubbles above
    // them, centred; the five-seat table's end seats' above them towards the table's end; the
    // seven-seat table's end seats' beside the picture towards the pot, its lower seats' above
    // them towards the own seat.
    enum class Grows { left, centred, right };
    struct Place
    {
        QPointF offset; // where the lower edge's corner or middle lies, from the slot's centre
        Grows grows;
    };
    static const QList<Place> five = {
        {{0, -175}, Grows::centred}, {{140, -150}, Grows::left},   {{0, -120}, Grows::centred},
        {{0, -120}, Grows::centred}, {{-140, -150}, Grows::right},
    };
    static const QList<Place> seven = {
        {{0, -175}, Grows::centred}, {{-90, -140}, Grows::right}, {{110, 10}, Grows::right},
        {{0, -120}, Grows::centred}, {{0, -120}, Grows::centred}, {{-110, 10}, Grows::left},
        {{90, -140}, Grows::left},
    };
    const Place& place = (slotCount == 5 ? five : seven).at(slot);
    const QPointF point = places.at(slot) + place.offset;
    const double left = place.grows == Grows::left      ? point.x() - size.width()
                        : place.grows == Grows::centred ? point.x() - size.width() / 2
                                                        : point.x();
    return {left, point.y() - size.height(), size.width(), size.height()};
}

QPointF TableLayout::CardsOffset(const QPointF& slot)
{
    const QPointF towardsPot = Pot() - slot;
    const double length = QLineF(QPointF(), towardsPot).length();
    const QPointF unit = length > 0 ? towardsPot / length : QPointF(0, -1);
    // Level with the picture when the pot is straight beside the seat.
    return PictureOffset() + QPointF(unit.x() * kCardsReachX, unit.y() * kCardsReachY);
}

QPointF TableLayout::CardOffset(int card)
{
    return {(card - 1) * kCardSpacing, 0};
}

double TableLayout::CardRotation(int card)
{
    return (card - 1) * kCardFan;
}

QPointF TableLayout::SeatPoint(const QPointF& slot, double scale, const QPointF& offset)
{
    return slot + offset * scale;
}

QPointF TableLayout::SeatCard(const QPointF& slot, double scale, int card)
{
    return SeatPoint(slot, scale, CardsOffset(slot) + CardOffset(card));
}

QPointF TableLayout::slotPosition(int slotCount, int slot)
{
    const QList<QPointF>& places = Slots(slotCount);
    return slot >= 0 && slot < places.size() ? places.at(slot) : QPointF();
}
