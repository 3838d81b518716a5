#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

// The one source of the table's screen places on the 1920 x 1080 design canvas: the oval felt,
// the seat slots of the five- and seven-seat layouts (slot 0, the own seat, at the bottom, the
// others around the table in seat order, clockwise), the dealer at the top with the card deck in
// front of him and the tip box beside him, the pot in the centre and the see-cards button of each
// layout. C++ (motion, seat setup) and QML (the view) read the same values.
//
// A seat is drawn as a 240 x 250 slot centred on its slot position and scaled about that centre
// (the own seat larger). Its own places (the three closed cards, the chips text, the held gift)
// are given relative to the slot's centre in the slot's unscaled units; SeatPoint() turns such a
// point into its place on the canvas. Every flight starts and ends at one of these named places,
// so a chip, card or gift lands where the view draws its target, whatever the window's size.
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
    Q_PROPERTY(QSizeF seatSize READ SeatSize CONSTANT)
    Q_PROPERTY(QSizeF cardSize READ CardSize CONSTANT)
    Q_PROPERTY(QPointF pictureOffset READ PictureOffset CONSTANT)
    Q_PROPERTY(QPointF chipsOffset READ ChipsOffset CONSTANT)
    Q_PROPERTY(QPointF giftOffset READ GiftOffset CONSTANT)
public:
    using QObject::QObject;

    static constexpr double kWidth = 1920;
    static constexpr double kHeight = 1080;

    static QRectF Canvas() { return {0, 0, kWidth, kHeight}; }
    // The bounding box of the oval table.
    static QRectF Felt() { return {250, 250, 1420, 600}; }
    static QPointF Dealer() { return {960, 175}; }
    static QPointF Deck() { return {960, 330}; }
    static QPointF Pot() { return {960, 545}; }
    static QPointF TipBox() { return {1162, 195}; }

    // The slot centres of a layout (5 or 7 slots), in slot order.
    static const QList<QPointF>& Slots(int slotCount);
    // The centre of the see-cards button of a layout.
    static QPointF SeeCards(int slotCount);
    // Where a slot's chat bubble of `size` sits, on the table layer: beside or above its seat,
    // growing away from the seats next to it so that it covers no other seat's name or badge.
    static QRectF ChatBubble(int slotCount, int slot, const QSizeF& size);

    // --- A seat's own places, relative to its slot's centre, unscaled -------------------------
    static QSizeF SeatSize() { return {240, 250}; }
    // The middle of the player's picture, above the seat's centre.
    static QPointF PictureOffset() { return {0, -35}; }
    // The size of one closed card as the seat draws it before the slot's scale.
    static QSizeF CardSize() { return {60, 84}; }
    // The middle of the three closed cards of a slot centred at `slot`: on the felt side, towards
    // the pot.
    static QPointF CardsOffset(const QPointF& slot);
    // Closed card `card` (0, 1, 2): its centre relative to the middle of the three, and its turn
    // in degrees (the three lie fanned out).
    static QPointF CardOffset(int card);
    static double CardRotation(int card);
    // The centre of the chips text and of the held gift.
    static QPointF ChipsOffset() { return {0, 92}; }
    static QPointF GiftOffset() { return {66, 0}; }

    // --- The same places on the canvas ------------------------------------------------------
    // The canvas place of `offset` of a slot centred at `slot` and drawn at `scale`.
    static QPointF SeatPoint(const QPointF& slot, double scale, const QPointF& offset);
    static QPointF SeatCard(const QPointF& slot, double scale, int card);
    static QPointF SeatChips(const QPointF& slot, double scale) { return SeatPoint(slot, scale, ChipsOffset()); }
    static QPointF SeatGift(const QPointF& slot, double scale) { return SeatPoint(slot, scale, GiftOffset()); }

    Q_INVOKABLE static QPointF slotPosition(int slotCount, int slot);
    Q_INVOKABLE static QPointF seeCardsPosition(int slotCount) { return SeeCards(slotCount); }
    Q_INVOKABLE static QRectF chatBubbleRect(int slotCount, int slot, const QSizeF& size)
    {
        return ChatBubble(slotCount, slot, size);
    }
    Q_INVOKABLE static QPointF cardsOffset(const QPointF& slot) { return CardsOffset(slot); }
    Q_INVOKABLE static QPointF cardOffset(int card) { return CardOffset(card); }
    Q_INVOKABLE static double cardRotation(int card) { return CardRotation(card); }
};
