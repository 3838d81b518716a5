#pragma once

#include "ui/Widgets.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ScratchCardGame;

// One covered card of the scratch card game. A stroke on it (while it may be scratched) leaves
// marks where the pointer passes, each uncovering the prize face under the cover in a round spot;
// 1.5 seconds after the stroke began the whole card is uncovered and reported, however the stroke
// went on. A plain tap uncovers it at once. Pointer places are in the card's own units (0,0 at
// its top left, `cardSize` at its bottom right).
class ScratchCardRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(TextWidget* txtChips MEMBER txtChips CONSTANT)
    Q_PROPERTY(TextWidget* txtBetterLuck MEMBER txtBetterLuck CONSTANT)
    Q_PROPERTY(ImageWidget* imgChipsIcon MEMBER imgChipsIcon CONSTANT)
    Q_PROPERTY(ImageWidget* imgCard MEMBER imgCard CONSTANT)
    Q_PROPERTY(ImageWidget* spriteRendererCard MEMBER spriteRendererCard CONSTANT)
    Q_PROPERTY(QPointF position MEMBER position CONSTANT)
    Q_PROPERTY(QSizeF cardSize READ cardSize CONSTANT)
    Q_PROPERTY(double markRadius READ markRadius CONSTANT)
    Q_PROPERTY(QVariantList marks READ marks NOTIFY marksChanged)
public:
    // `position`: the card's centre on the canvas.
    ScratchCardRowObject(ScratchCardGame* panel, const QPointF& position);

    TextWidget* txtChips;
    TextWidget* txtBetterLuck;
    ImageWidget* imgChipsIcon;
    ImageWidget* imgCard;
    ImageWidget* spriteRendererCard;
    const QPointF position;

    static QSizeF cardSize() { return {340, 460}; }
    static double markRadius() { return 34; }

    qint64 Chips() const { return _chips; }
    void SetChips(qint64 value);
    bool IsTouchAvailable() const { return _isTouchAvailable; }
    void SetIsTouchAvailable(bool value) { _isTouchAvailable = value; }
    bool IsCardEnable() const { return _isCardEnable; }
    void SetIsCardEnable(bool value);
    // The card's cover is still on.
    bool IsCovered() const { return spriteRendererCard->visible(); }
    bool IsStrokeUnderWay() const { return isAllow; }

    // The scratch marks made so far, in card units, oldest first.
    const QList<QPointF>& MaskList() const { return maskList; }
    QVariantList marks() const;

    Q_INVOKABLE void OnBeginDrag(const QPointF& point);
    Q_INVOKABLE void OnDrag(const QPointF& point);
    Q_INVOKABLE void OnPointerExit();
    // The pointer went up: a press that made no stroke of its own is a plain tap.
    Q_INVOKABLE void OnPointerUp();
    Q_INVOKABLE void OnScratchCardTap();

signals:
    void marksChanged();

private:
    void PlaceMark(const QPointF& point);
    void ClearMarks();
    static bool Inside(const QPointF& point);

    ScratchCardGame* m_panel;
    qint64 _chips = 0;
    bool _isTouchAvailable = false;
    bool _isCardEnable = true;
    bool isAllow = false;
    bool m_moved = false;
    QList<QPointF> maskList;
};
