#include "TableLayout.h"

const QList<QPointF>& TableLayout::Slots(int slotCount)
{
    static const QList<QPointF> five = {
        {960, 860}, {330, 730}, {470, 300}, {1450, 300}, {1590, 730},
    };
    static const QList<QPointF> seven = {
        {960, 860}, {470, 860}, {215, 560}, {470, 265}, {1450, 265}, {1705, 560}, {1450, 860},
    };
    return slotCount == 5 ? five : seven;
}

QPointF TableLayout::SeeCards(int slotCount)
{
    return slotCount == 5 ? QPointF(1250, 930) : QPointF(1215, 960);
}

QPointF TableLayout::ChatBubble(int slotCount, int slot)
{
    const QList<QPointF>& places = Slots(slotCount);
    if (slot < 0 || slot >= places.size())
        return {};
    return places.at(slot) + QPointF(0, -175);
}

QPointF TableLayout::slotPosition(int slotCount, int slot)
{
    const QList<QPointF>& places = Slots(slotCount);
    return slot >= 0 && slot < places.size() ? places.at(slot) : QPointF();
}
