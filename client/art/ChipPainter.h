#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Paints casino chips. The id is the chip's value in chips ("500", "10000", "2500000"); the chip's
// colour follows its value and its face carries the value's short label ("500", "10K", "25 L").
namespace ChipPainter {

inline constexpr QSize kDesignSize{160, 160};

QString ShortLabel(qint64 value);
QImage Paint(const QString& id, const QSize& size);

} // namespace ChipPainter
