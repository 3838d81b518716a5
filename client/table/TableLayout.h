#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// The one source of the table's screen places on the 1920 x 1080 design canvas: the oval felt,
// the seat slots of the five- and seven-seat layouts (slot 0, the own seat, at the bottom, the
// others around the table in seat order, clockwise), the dealer at the top with the card deck in
// front of him and the tip box beside him, the pot in the centre and the see-cards button of each
// layout. C++ (motion, seat setup) and QML (the view) read the same values.
class TableLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QRectF canvas READ Canvas CONSTANT)
    Q_PROPERTY(QRectF felt READ Felt CONSTANT)
    Q_PROPERTY(QPointF dealer READ Dealer CONSTANT)
    Q_PROPERTY(QPointF deck READ Deck CONSTANT)
    Q_PROPERTY(QPointF pot READ Pot CONSTANT)
    Q_PROPERTY(QPointF tipBox READ TipBox CONSTANT)
public:
    using QObject::QObject;

    static constexpr double kWidth = 1920;
    static constexpr double kHeight = 1080;

    static QRectF Canvas() { return {0, 0, kWidth, kHeight}; }
    // The bounding box of the oval table.
    static QRectF Felt() { return {250, 250, 1420, 600}; }
    static QPointF Dealer() { return {960, 175}; }
    static QPointF Deck() { return {960, 330}; }
    static QPointF Pot() { return {960, 560}; }
    static QPointF TipBox() { return {1170, 215}; }

    // The slot centres of a layout (5 or 7 slots), in slot order.
    static const QList<QPointF>& Slots(int slotCount);
    // The centre of the see-cards button of a layout.
    static QPointF SeeCards(int slotCount);
    // Where a slot's chat bubble sits: above the seat, on the table layer.
    static QPointF ChatBubble(int slotCount, int slot);

    Q_INVOKABLE static QPointF slotPosition(int slotCount, int slot);
    Q_INVOKABLE static QPointF seeCardsPosition(int slotCount) { return SeeCards(slotCount); }
    Q_INVOKABLE static QPointF chatBubblePosition(int slotCount, int slot) { return ChatBubble(slotCount, slot); }
};
