#pragma once

// Checks of views drawn offscreen: texts that do not fit their boxes, elements that cover one
// another, and items found by name.

#include <QDebug>
#include <QList>
#include <QPair>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

namespace ViewChecks {

// Writes each finding to the test log and answers the failure message that names how many there
// are and the first.
inline QString Findings(const QStringList& found)
{
    for (const QString& finding : found)
        qWarning().noquote() << finding;
    return QStringLiteral("%1 found, the first: %2").arg(found.size()).arg(found.value(0));
}

// Every visible text item whose drawn text is wider or taller than its box. Texts in a scrolled
// area (a history, the rules) grow with their content and are left out.
inline QStringList OverflowingTexts(QQuickItem* item)
{
    QStringList found;
    if (!item->isVisible())
        return found;
    if (item->inherits("QQuickText")) {
        const bool fixedBox = item->width() > 0 && item->height() > 0;
        const bool fits = item->property("contentWidth").toDouble() <= item->width() + 1 &&
                          item->property("contentHeight").toDouble() <= item->height() + 1 &&
                          !item->property("truncated").toBool();
        const QString text = item->property("text").toString();
        const bool scrolled = item->parentItem() && item->parentItem()->parentItem() &&
                              item->parentItem()->parentItem()->inherits("QQuickFlickable");
        if (fixedBox && !text.isEmpty() && !fits && !scrolled)
            found.append(text + QStringLiteral(" (") + item->objectName() + QLatin1Char(')'));
    }
    for (QQuickItem* child : item->childItems())
        found += OverflowingTexts(child);
    return found;
}

// The visible items of that objectName under `item`, in drawing order.
inline QList<QQuickItem*> FindItems(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    if (!item->isVisible())
        return found;
    if (item->objectName() == name)
        found.append(item);
    for (QQuickItem* child : item->childItems())
        found += FindItems(child, name);
    return found;
}

// What a screen allows of the overlap check. Names are objectNames with wildcards
// ("TeenPattiPlayer/playerCard*").
struct OverlapRules
{
    // The items that group the elements of one thing drawn many times (a seat, a row): a meant
    // pair is meant only inside one of them (a card over its own seat's frame, never over the
    // next seat's). A unit's own box is not an element.
    QStringList units;
    // The pairs of elements drawn over each other on purpose; outside every unit they are meant
    // wherever they meet.
    QList<QPair<QString, QString>> meant;
    // Elements left out: things in flight, a scrim under a dialog.
    QStringList ignored;
};

// One named element as drawn: its box in the window's coordinates, cut by the ancestors that
// clip, and the unit it belongs to.
struct DrawnElement
{
    QString name;
    QRectF rect;
    const QQuickItem* item = nullptr;
    const QQuickItem* unit = nullptr;
    int unitIndex = -1;
};

inline QRegularExpression Wildcard(const QString& pattern)
{
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern));
}

inline bool NameMatches(const QStringList& patterns, const QString& name)
{
    for (const QString& pattern : patterns) {
        if (Wildcard(pattern).match(name).hasMatch())
            return true;
    }
    return false;
}

// Where a text's characters are drawn inside its box, by its alignment.
inline QRectF DrawnTextBox(const QQuickItem* text)
{
    const double width = qMin(text->width(), text->property("contentWidth").toDouble());
    const double height = qMin(text->height(), text->property("contentHeight").toDouble());
    const int horizontal = text->property("effectiveHorizontalAlignment").toInt();
    const int vertical = text->property("verticalAlignment").toInt();
    const double x = horizontal & Qt::AlignRight     ? text->width() - width
                     : horizontal & Qt::AlignHCenter ? (text->width() - width) / 2
                                                     : 0;
    const double y = vertical & Qt::AlignBottom    ? text->height() - height
                     : vertical & Qt::AlignVCenter ? (text->height() - height) / 2
                                                   : 0;
    return {x, y, width, height};
}

// Every named element drawn under `item`: visible, not fully transparent, with some of it left
// inside the ancestors that clip. `clip` is the part of the window still drawn at `item`.
inline void CollectDrawn(QQuickItem* item, const OverlapRules& rules, QRectF clip, double opacity,
                         const QQuickItem* unit, int unitIndex, QList<DrawnElement>& found, int& units)
{
    opacity *= item->opacity();
    if (!item->isVisible() || opacity <= 0.01)
        return;
    const QString name = item->objectName();
    const bool isText = item->inherits("QQuickText");
    const QRectF local = isText ? DrawnTextBox(item) : QRectF(0, 0, item->width(), item->height());
    const QRectF drawn = item->mapRectToScene(local) & clip;
    // A unit is drawn by its elements; its own box is only where they are laid out from.
    const bool isUnit = !name.isEmpty() && NameMatches(rules.units, name);
    if (isUnit) {
        unit = item;
        unitIndex = units++;
    }
    const bool empty = isText && item->property("text").toString().isEmpty();
    if (!name.isEmpty() && !isUnit && !empty && !drawn.isEmpty() && !NameMatches(rules.ignored, name))
        found.append({name, drawn, item, unit, unitIndex});
    if (item->clip())
        clip &= item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    for (QQuickItem* child : item->childItems())
        CollectDrawn(child, rules, clip, opacity, unit, unitIndex, found, units);
}

inline QList<DrawnElement> DrawnElements(QQuickWindow* window, const OverlapRules& rules)
{
    QList<DrawnElement> found;
    int units = 0;
    CollectDrawn(window->contentItem(), rules, QRectF(QPointF(0, 0), window->size()), 1, nullptr, -1, found, units);
    return found;
}

inline QString Describe(const DrawnElement& element)
{
    const QRectF& r = element.rect;
    return QStringLiteral("%1%2 (%3,%4 %5x%6)")
        .arg(element.name, element.unitIndex >= 0
                               ? QStringLiteral(" of %1 #%2").arg(element.unit->objectName()).arg(element.unitIndex)
                               : QString())
        .arg(qRound(r.x()))
        .arg(qRound(r.y()))
        .arg(qRound(r.width()))
        .arg(qRound(r.height()));
}

// Every pair of drawn elements that cover each other by more than a pixel each way, unless one
// holds the other or the rules mean them to; each named with both elements and the window's size.
inline QStringList Overlaps(QQuickWindow* window, const OverlapRules& rules)
{
    const QList<DrawnElement> drawn = DrawnElements(window, rules);
    // Which side of which meant pair each element can be.
    QList<QList<bool>> firsts(drawn.size());
    QList<QList<bool>> seconds(drawn.size());
    for (const auto& [first, second] : rules.meant) {
        const QRegularExpression firstName = Wildcard(first);
        const QRegularExpression secondName = Wildcard(second);
        for (qsizetype i = 0; i < drawn.size(); ++i) {
            firsts[i].append(firstName.match(drawn.at(i).name).hasMatch());
            seconds[i].append(secondName.match(drawn.at(i).name).hasMatch());
        }
    }
    QStringList found;
    for (qsizetype i = 0; i < drawn.size(); ++i) {
        for (qsizetype j = i + 1; j < drawn.size(); ++j) {
            const DrawnElement& a = drawn.at(i);
            const DrawnElement& b = drawn.at(j);
            const QRectF both = a.rect & b.rect;
            if (both.width() <= 1 || both.height() <= 1)
                continue;
            if (a.item->isAncestorOf(b.item) || b.item->isAncestorOf(a.item))
                continue;
            bool meant = false;
            for (qsizetype k = 0; a.unit == b.unit && k < rules.meant.size() && !meant; ++k)
                meant = (firsts[i][k] && seconds[j][k]) || (firsts[j][k] && seconds[i][k]);
            if (!meant) {
                found.append(QStringLiteral("%1 and %2 overlap in the %3x%4 window")
                                 .arg(Describe(a), Describe(b))
                                 .arg(window->width())
                                 .arg(window->height()));
            }
        }
    }
    return found;
}

// Turns the window to `size` and waits until its content has that size (the window's own size
// changes at once, its content only once the resize event is handled).
inline bool ResizeWindow(QQuickWindow* window, const QSize& size)
{
    window->resize(size);
    return QTest::qWaitFor([window, size] { return window->contentItem()->size() == QSizeF(size); }, 5000);
}

// The window shapes every screen is checked at: landscape 16:9, phones 20:9 and 19.5:9, tablets
// 4:3 and a small desktop window.
inline const QList<QSize>& WindowShapes()
{
    static const QList<QSize> shapes = {{1920, 1080}, {1280, 720}, {2400, 1080}, {2340, 1080},
                                        {2048, 1536}, {1024, 768}, {1024, 600}};
    return shapes;
}

// Whether the view tests save a picture at every window shape they check, for looking at every
// screen at every shape (VELMORA_SHOTS_ALL_SHAPES=1); otherwise they save only the few shapes
// they name.
inline bool ShotsAtAllShapes()
{
    return qEnvironmentVariableIntValue("VELMORA_SHOTS_ALL_SHAPES") == 1;
}

} // namespace ViewChecks
