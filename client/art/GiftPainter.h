#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// Paints the table gifts of the nine categories. A gift's id is "<category>/<index>", for
// example "animal/2"; each gift is drawn from a colour emoji with a soft glow.
namespace GiftPainter {

inline constexpr QSize kDesignSize{160, 160};

struct Gift
{
    QString emoji;
    QString name;
};

// The categories in the order the gift lists are searched.
QStringList Categories();
QList<Gift> GiftsOf(const QString& category);

QImage Paint(const QString& id, const QSize& size);

} // namespace GiftPainter
