#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Paints the table-kind logos ("hukum", "blind", "nolimit", "normal", "private") and the small
// badges and icons ("chaal", "blind", "pack", "diamond", "gift", the rating faces "face1" to
// "face5").
namespace EmblemPainter {

inline constexpr QSize kDesignSize{200, 200};

QStringList LogoNames();
QStringList BadgeNames();
QImage PaintLogo(const QString& id, const QSize& size);
QImage PaintBadge(const QString& id, const QSize& size);

} // namespace EmblemPainter
