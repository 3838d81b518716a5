#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Paints the table scene on the design canvas: the room around it and an oval table with a wood
// rim, a gold trim and the felt. "classic" has green felt, "hukum" deep red felt, "private" blue
// felt. Ask for the canvas size (1920 x 1080 by default).
namespace TablePainter {

inline constexpr QSize kDesignSize{1920, 1080};

QStringList Kinds();
QImage Paint(const QString& id, const QSize& size);

} // namespace TablePainter
