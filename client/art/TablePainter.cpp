/*
 * Paints a whole table scene in fixed 1920 x 1080 coordinates and lets the painter's scale fit it
 * to the image. Paint looks up the felt by id, then draws the room and the table over it, back to
 * front. The kinds share their geometry and differ in the two felt colours alone. Both drawing
 * functions leave their pen and brush behind on the shared painter, so their order matters.
 */
#include "art/TablePainter.h"

#include "art/ArtPaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

using namespace ArtPaint;

namespace {

// The light colour sits at the centre of the cloth's glow and the dark one at its edge.
struct Felt
{
    const char* id;
    QColor light;
    QColor dark;
};

// Kinds lists the ids in this order, and Paint accepts exactly these ids.
const Felt kFelts[] = {
    {"classic", QColor(0x1E, 0x8F, 0x52), QColor(0x07, 0x45, 0x25)},
    {"hukum", QColor(0xA3, 0x1E, 0x3A), QColor(0x4A, 0x06, 0x16)},
    {"private", QColor(0x1F, 0x5F, 0xB0), QColor(0x0A, 0x24, 0x52)},
};

void DrawRoom(QPainter& p)
{
    QRadialGradient room(QPointF(960, 420), 1250);
    room.setColorAt(0, QColor(0x1C, 0x2E, 0x5A));
    room.setColorAt(0.6, QColor(0x0C, 0x16, 0x33));
    room.setColorAt(1, QColor(0x04, 0x08, 0x14));
    p.fillRect(QRectF(0, 0, 1920, 1080), room);
    // A faint damask of diamonds on the walls.
    p.setPen(QPen(QColor(255, 255, 255, 10), 2));
    // The grid starts at -60 and steps by 120, giving 17 columns and 10 rows. The diamonds come
    // out as outlines because the new painter has no brush yet.
    for (int x = -60; x < 1980; x += 120) {
        for (int y = -60; y < 1140; y += 120) {
            QPainterPath d;
            d.moveTo(x, y - 26);
            d.lineTo(x + 18, y);
            d.lineTo(x, y + 26);
            d.lineTo(x - 18, y);
            d.closeSubpath();
            p.drawPath(d);
        }
    }
}

void DrawTable(QPainter& p, const Felt& felt)
{
    const QRectF rim(110, 150, 1700, 820);
    // Shadow under the table.
    QRadialGradient shadow(rim.center() + QPointF(0, 40), 980);
    // Full strength holds to 0.7 of the radius, 686 units, and fades to nothing at 980, so the
    // shadow has no hard edge.
    shadow.setColorAt(0.7, QColor(0, 0, 0, 150));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawRoundedRect(rim.adjusted(-60, -30, 60, 90), 440, 440);

    // The wood rim.
    QLinearGradient wood(0, rim.top(), 0, rim.bottom());
    wood.setColorAt(0, QColor(0x8B, 0x4A, 0x22));
    wood.setColorAt(0.5, QColor(0x5E, 0x2C, 0x12));
    wood.setColorAt(1, QColor(0x3A, 0x18, 0x08));
    p.setBrush(wood);
    // The radius is half the rim's height of 820, which makes both ends semicircles. Trim (720,
    // radius 360) and cloth (704, radius 352) keep the same rule, so a changed inset needs a
    // changed radius.
    p.drawRoundedRect(rim, 410, 410);
    p.setPen(QPen(QColor(255, 220, 170, 50), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(rim.adjusted(14, 10, -14, -10), 398, 398);

    // The gold trim.
    const QRectF trim = rim.adjusted(52, 50, -52, -50);
    QLinearGradient gold(0, trim.top(), 0, trim.bottom());
    gold.setColorAt(0, Palette::GoldLight);
    gold.setColorAt(0.5, Palette::Gold);
    gold.setColorAt(1, Palette::GoldDark);
    p.setPen(QPen(QBrush(gold), 10));
    // The brush is still empty from the inner rim line; with the wood brush set, this would fill
    // the whole trim.
    p.drawRoundedRect(trim, 360, 360);

    // The felt, with a soft light from above and a fine grain.
    const QRectF cloth = trim.adjusted(8, 8, -8, -8);
    QRadialGradient light(QPointF(cloth.center().x(), cloth.top() + cloth.height() * 0.38), cloth.width() * 0.6);
    light.setColorAt(0, felt.light);
    light.setColorAt(1, felt.dark);
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawRoundedRect(cloth, 352, 352);
    QPainterPath clip;
    clip.addRoundedRect(cloth, 352, 352);
    p.save();
    // Without the clip, grain points in the corners of the cloth's rectangle would land on the
    // wood. The restore at the end lifts it again.
    p.setClipPath(clip);
    // The fixed seed repeats the same random sequence, so the grain does not change from one
    // painting to the next.
    QRandomGenerator grain(7);
    for (int i = 0; i < 9000; ++i) {
        const QPointF at(cloth.left() + grain.bounded(cloth.width()), cloth.top() + grain.bounded(cloth.height()));
        p.setPen(QPen(grain.bounded(2) ? QColor(255, 255, 255, 9) : QColor(0, 0, 0, 14), 1.5));
        p.drawPoint(at);
    }
    // The betting line and the house name printed on the cloth.
    p.setPen(QPen(QColor(255, 227, 140, 60), 3, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(cloth.adjusted(90, 80, -90, -80), 280, 280);
    QFont font(QStringLiteral("Noto Serif"));
    font.setBold(true);
    font.setPixelSize(64);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 14);
    p.setFont(font);
    p.setPen(QColor(255, 227, 140, 45));
    p.drawText(QRectF(cloth.left(), cloth.center().y() + 60, cloth.width(), 90), Qt::AlignCenter,
               QStringLiteral("VELMORA"));
    p.restore();
}

} // namespace

namespace TablePainter {

QStringList Kinds()
{
    QStringList kinds;
    for (const Felt& felt : kFelts)
        kinds << QString::fromLatin1(felt.id);
    return kinds;
}

QImage Paint(const QString& id, const QSize& size)
{
    const Felt* felt = nullptr;
    for (const Felt& candidate : kFelts) {
        if (id == QLatin1String(candidate.id))
            felt = &candidate;
    }
    // An unknown id gives a null image, before any canvas is made.
    if (!felt)
        return {};
    QImage image = Canvas(size, kDesignSize);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A 960 x 540 image gets a factor of 0.5 on both axes. The axes scale separately, so another
    // aspect ratio stretches the scene.
    p.scale(image.width() / 1920.0, image.height() / 1080.0);
    DrawRoom(p);
    DrawTable(p, *felt);
    return image;
}

} // namespace TablePainter
