/*
 * Draws a chip face from its numeric id. Paint parses the id, takes body, stripe and text colours
 * from ColoursFor and the wording from ShortLabel, then layers shadow, body, edge inserts, rings,
 * label and gloss, so later shapes cover earlier ones. Coordinates are in a 160 x 160 design space
 * that the painter scales to the canvas.
 */
#include "art/ChipPainter.h"

#include "art/ArtPaint.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

using namespace ArtPaint;

namespace {

struct ChipColours
{
    QColor body;
    QColor stripe;
    QColor text;
};

// Thresholds run from the largest down and the first match wins, so 10000 takes the blue row and
// 9999 the green one.
ChipColours ColoursFor(qint64 value)
{
    if (value >= 10000000)
        return {QColor(0x1D, 0x1D, 0x25), Palette::Gold, Palette::GoldLight};
    if (value >= 100000)
        return {QColor(0x6A, 0x1B, 0x9A), QColor(0xF3, 0xE5, 0xF5), QColor(0xFF, 0xFF, 0xFF)};
    if (value >= 10000)
        return {QColor(0x15, 0x65, 0xC0), QColor(0xE3, 0xF2, 0xFD), QColor(0xFF, 0xFF, 0xFF)};
    if (value >= 1000)
        return {QColor(0x2E, 0x7D, 0x32), QColor(0xF1, 0xF8, 0xE9), QColor(0xFF, 0xFF, 0xFF)};
    if (value >= 100)
        return {QColor(0xC6, 0x28, 0x28), QColor(0xFF, 0xEB, 0xEE), QColor(0xFF, 0xFF, 0xFF)};
    return {QColor(0xEC, 0xEF, 0xF1), QColor(0x1E, 0x63, 0xC4), QColor(0x1B, 0x1B, 0x22)};
}

// Writes whole / unit with at most one decimal, cut off and not rounded: 1250 with unit 1000 gives
// 250 * 10 / 1000 = 2, so "1.2", while 1050 gives tenths 0 and plain "1". From 100 units up the
// decimal is dropped to keep the label short.
QString Trimmed(qint64 whole, qint64 unit)
{
    const qint64 tenths = (whole % unit) * 10 / unit;
    const QString head = QString::number(whole / unit);
    return tenths == 0 || whole / unit >= 100 ? head : head + QLatin1Char('.') + QString::number(tenths);
}

} // namespace

namespace ChipPainter {

QString ShortLabel(qint64 value)
{
    if (value < 0)
        return QLatin1Char('-') + ShortLabel(-value);
    if (value >= 10000000)
        return Trimmed(value, 10000000) + QStringLiteral(" Cr");
    if (value >= 100000)
        return Trimmed(value, 100000) + QStringLiteral(" L");
    if (value >= 1000)
        return Trimmed(value, 1000) + QLatin1Char('K');
    return QString::number(value);
}

QImage Paint(const QString& id, const QSize& size)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // Text that is not a number, and negative values, give a null image before a canvas is made.
    if (!ok || value < 0)
        return {};
    const ChipColours colours = ColoursFor(value);
    QImage image = Canvas(size, kDesignSize);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(image.width() / 160.0, image.height() / 160.0);
    const QPointF c(80, 80);

    // Shadow, body, edge inserts.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(c + QPointF(0, 4), 74, 74);
    QRadialGradient body(c - QPointF(22, 26), 100);
    body.setColorAt(0, colours.body.lighter(135));
    body.setColorAt(1, colours.body.darker(125));
    p.setBrush(body);
    p.drawEllipse(c, 74, 74);
    p.setBrush(colours.stripe);
    // Eight inserts 45 degrees apart. Each is drawn at the top of the rim around a moved origin,
    // and save/restore keeps the rotations from adding up.
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45.0);
        p.drawRoundedRect(QRectF(-9, -74, 18, 20), 3, 3);
        p.restore();
    }
    // Inner rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 140), 2.2, Qt::DashLine));
    p.drawEllipse(c, 50, 50);
    QRadialGradient inlay(c - QPointF(10, 12), 60);
    inlay.setColorAt(0, colours.body.lighter(150));
    inlay.setColorAt(1, colours.body.darker(105));
    p.setPen(QPen(colours.stripe, 3));
    p.setBrush(inlay);
    p.drawEllipse(c, 44, 44);

    // The label.
    const QString label = ShortLabel(value);
    QFont font(QStringLiteral("Noto Sans"));
    font.setBold(true);
    // Longer labels get smaller type to fit the inlay: "500" uses 34, "2.5K" 28 and "2.5 Cr" 22.
    font.setPixelSize(label.size() <= 3 ? 34 : label.size() <= 4 ? 28 : 22);
    p.setFont(font);
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QRectF(37, 39, 88, 88), Qt::AlignCenter, label);
    p.setPen(colours.text);
    p.drawText(QRectF(36, 36, 88, 88), Qt::AlignCenter, label);

    // A gloss across the top.
    QLinearGradient gloss(0, 6, 0, 80);
    gloss.setColorAt(0, QColor(255, 255, 255, 90));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    // drawChord takes sixteenths of a degree: it starts at 20 degrees and sweeps 140, covering the
    // upper part of the chip.
    p.drawChord(QRectF(12, 6, 136, 136), 20 * 16, 140 * 16);
    return image;
}

} // namespace ChipPainter
