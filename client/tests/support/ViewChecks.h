#pragma once

// Checks of views drawn offscreen: texts that do not fit their boxes, and items found by name.

#include <QQuickItem>
#include <QString>
#include <QStringList>

namespace ViewChecks {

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

} // namespace ViewChecks
