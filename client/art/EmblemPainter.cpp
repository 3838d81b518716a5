/*
 * Paints two families of round pictures from fixed tables: table logos and small badges. PaintLogo
 * and PaintBadge check the id against their table, let Begin open a painter in a 200 x 200 design
 * space, then move and scale the origin so that the icon helpers can draw in their own box around
 * (0, 0). The helpers set their own pens and brushes and leave them changed, so callers set theirs
 * again afterwards. An id outside the table gives a null image.
 */
#include "art/EmblemPainter.h"

#include "art/ArtPaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

using namespace ArtPaint;

namespace {

// The gradient runs vertically between two y values in the painter's current coordinates, so
// callers pass the extent of their own shape: 6 to 182 for the logo ring, -0.5 to 0.5 for the
// unit-sized crown.
QLinearGradient GoldGradient(qreal top, qreal bottom)
{
    QLinearGradient gold(0, top, 0, bottom);
    gold.setColorAt(0, Palette::GoldLight);
    gold.setColorAt(0.5, Palette::Gold);
    gold.setColorAt(1, Palette::GoldDark);
    return gold;
}

// Icons in a 100 x 100 box centred on the origin.
void DrawEye(QPainter& p, bool closed, const QColor& colour)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPainterPath lid;
    lid.moveTo(-44, 0);
    // A quadratic curve reaches only half the height of its control point: the open lid peaks at y
    // = -20 and the closed one sags to y = 17.
    lid.quadTo(0, closed ? 34 : -40, 44, 0);
    p.drawPath(lid);
    if (closed) {
        for (int i = -2; i <= 2; ++i) {
            const qreal x = i * 17;
            // Lash roots rise towards the corners to follow the sagging lid: the middle one starts
            // at y = 17, the outer ones (i = 2 or -2, x = 34 or -34) at 17 - 6.4 = 10.6.
            // Multiplying x by 1.15 splays the tips outwards.
            const qreal y = 17 - (i * i) * 1.6;
            p.drawLine(QPointF(x, y), QPointF(x * 1.15, y + 13));
        }
        return;
    }
    QPainterPath lower;
    lower.moveTo(-44, 0);
    lower.quadTo(0, 40, 44, 0);
    p.drawPath(lower);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The pupil's radius of 15 stays inside the lids, which are 20 units from the centre at their
    // furthest.
    p.drawEllipse(QPointF(0, 0), 15, 15);
}

void DrawInfinity(QPainter& p, const QColor& colour)
{
    QPainterPath loop;
    // Two loops drawn as one stroke through the origin. The control points on either side of each
    // crossing lie on one straight line, such as (18, 30) and (-18, -30), so the line passes
    // through without a kink.
    loop.moveTo(0, 0);
    loop.cubicTo(18, -30, 48, -30, 48, 0);
    loop.cubicTo(48, 30, 18, 30, 0, 0);
    loop.cubicTo(-18, -30, -48, -30, -48, 0);
    loop.cubicTo(-48, 30, -18, 30, 0, 0);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 11, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(loop);
}

void DrawFan(QPainter& p)
{
    const Pip pips[] = {Pip::Club, Pip::Heart, Pip::Spade};
    for (int i = 0; i < 3; ++i) {
        p.save();
        // Moves the pivot below the cards, so that turning by -24, 0 and 24 degrees spreads them
        // like a hand. Later cards overlap earlier ones.
        p.translate(0, 30);
        p.rotate(-24 + i * 24);
        const QRectF card(-22, -70, 44, 62);
        p.setPen(QPen(QColor(0, 0, 0, 90), 2));
        p.setBrush(Palette::Ivory);
        p.drawRoundedRect(card, 6, 6);
        // The card spans y = -70 to -8, so -39 is its middle. The pen is switched off after
        // scaling because its width would be scaled by 24 as well.
        p.translate(0, -39);
        p.scale(24, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(PipColor(pips[i]));
        p.drawPath(PipPath(pips[i]));
        p.restore();
    }
}

void DrawLock(QPainter& p, const QColor& colour)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 10, Qt::SolidLine, Qt::RoundCap));
    QPainterPath shackle;
    shackle.moveTo(-22, -4);
    shackle.lineTo(-22, -20);
    shackle.cubicTo(-22, -50, 22, -50, 22, -20);
    shackle.lineTo(22, -4);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The body starts at y = -6, above the shackle's ends at y = -4, and is painted later, so it
    // hides them.
    p.drawRoundedRect(QRectF(-36, -6, 72, 54), 9, 9);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawEllipse(QPointF(0, 14), 8, 8);
    p.drawRect(QRectF(-3.5, 16, 7, 18));
}

void DrawCoins(QPainter& p)
{
    for (int i = 3; i >= 0; --i) {
        const qreal y = 22 - i * 15;
        QRadialGradient coin(QPointF(-10, y - 6), 50);
        coin.setColorAt(0, Palette::GoldLight);
        coin.setColorAt(1, Palette::GoldDark);
        p.setPen(QPen(Palette::GoldDark.darker(120), 2));
        p.setBrush(coin);
        p.drawEllipse(QPointF(0, y), 38, 14);
    }
    // The raised rim goes on the coin with i = 3, whose centre is at 22 - 3 * 15 = -23. It is
    // drawn after the loop so that no coin covers it.
    p.setPen(QPen(Palette::GoldDark, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, -23), 24, 8);
}

void DrawGem(QPainter& p)
{
    QPainterPath gem;
    gem.moveTo(-44, -14);
    gem.lineTo(-24, -38);
    gem.lineTo(24, -38);
    gem.lineTo(44, -14);
    gem.lineTo(0, 44);
    gem.closeSubpath();
    QLinearGradient ice(-44, -38, 44, 44);
    ice.setColorAt(0, QColor(0xB3, 0xF0, 0xFF));
    ice.setColorAt(0.5, QColor(0x29, 0xB6, 0xF6));
    ice.setColorAt(1, QColor(0x01, 0x57, 0x9B));
    p.setPen(QPen(QColor(0x01, 0x44, 0x7A), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ice);
    p.drawPath(gem);
    p.setPen(QPen(QColor(255, 255, 255, 170), 2));
    // The facet lines reuse the outline's corners and meet at the bottom tip (0, 44), so a change
    // to the outline must be carried over to them.
    p.drawLine(QPointF(-44, -14), QPointF(44, -14));
    p.drawLine(QPointF(-24, -38), QPointF(-12, -14));
    p.drawLine(QPointF(24, -38), QPointF(12, -14));
    p.drawLine(QPointF(-12, -14), QPointF(0, 44));
    p.drawLine(QPointF(12, -14), QPointF(0, 44));
    p.drawLine(QPointF(0, -38), QPointF(-12, -14));
    p.drawLine(QPointF(0, -38), QPointF(12, -14));
}

void DrawGiftBox(QPainter& p)
{
    QLinearGradient box(0, -10, 0, 44);
    box.setColorAt(0, QColor(0xEF, 0x53, 0x50));
    box.setColorAt(1, QColor(0xB7, 0x1C, 0x1C));
    p.setPen(Qt::NoPen);
    p.setBrush(box);
    p.drawRoundedRect(QRectF(-36, -6, 72, 50), 5, 5);
    p.setBrush(QColor(0xE5, 0x39, 0x35));
    p.drawRoundedRect(QRectF(-42, -22, 84, 18), 5, 5);
    // One gradient from -44 to 44 serves both the ribbon and the bow: the brush stays set, so
    // drawPath below fills the two loops with it.
    p.setBrush(GoldGradient(-44, 44));
    p.drawRect(QRectF(-7, -22, 14, 66));
    QPainterPath bow;
    bow.moveTo(0, -22);
    bow.cubicTo(-40, -56, -40, -14, 0, -22);
    bow.moveTo(0, -22);
    bow.cubicTo(40, -56, 40, -14, 0, -22);
    p.setPen(QPen(Palette::GoldDark, 2));
    p.drawPath(bow);
}

void DrawPackedCards(QPainter& p)
{
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.rotate(-14 + i * 20);
        p.setPen(QPen(QColor(0, 0, 0, 90), 2));
        QLinearGradient back(-26, -38, 26, 38);
        back.setColorAt(0, QColor(0x9E, 0x10, 0x2A));
        back.setColorAt(1, QColor(0x5A, 0x06, 0x18));
        p.setBrush(back);
        p.drawRoundedRect(QRectF(-26, -38, 52, 74), 6, 6);
        p.setPen(QPen(Palette::Gold, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(-20, -32, 40, 62), 4, 4);
        p.restore();
    }
    // The cross is stroked twice, white 10 wide and then red 6 wide, which leaves a white edge of
    // 2 units on each side.
    p.setPen(QPen(QColor(0xFF, 0xFF, 0xFF), 10, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-30, -30), QPointF(30, 30));
    p.drawLine(QPointF(30, -30), QPointF(-30, 30));
    p.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-30, -30), QPointF(30, 30));
    p.drawLine(QPointF(30, -30), QPointF(-30, 30));
}

struct Logo
{
    const char* id;
    const char* title;
    QColor disc;
};

// The table order is the order of LogoNames. A new row also needs its own branch in PaintLogo,
// otherwise it gets the lock icon.
const Logo kLogos[] = {
    {"hukum", "HUKUM", QColor(0x4B, 0x1F, 0x7A)},      {"blind", "BLIND", QColor(0x0D, 0x47, 0xA1)},
    {"nolimit", "NO LIMIT", QColor(0xB7, 0x1C, 0x1C)}, {"normal", "CLASSIC", QColor(0x0F, 0x6B, 0x3A)},
    {"private", "PRIVATE", QColor(0x37, 0x47, 0x4F)},
};

// PaintBadge accepts exactly these names. "gift" has no branch of its own there and is drawn by
// the final else.
const char* const kBadges[] = {"chaal", "blind", "pack",  "diamond", "gift",
                               "face1", "face2", "face3", "face4",   "face5"};

// A rating face: 1 is unhappy, 3 plain, 5 delighted; the mouth bends with the mood.
void DrawFace(QPainter& p, int mood)
{
    // Maps moods 1, 3 and 5 to -1, 0 and 1.
    const double bend = (mood - 3) / 2.0;
    QRadialGradient disc(QPointF(-18, -22), 70);
    disc.setColorAt(0, QColor(0xFF, 0xE8, 0x7A));
    disc.setColorAt(1, QColor(0xF2, 0xA6, 0x1C));
    p.setPen(QPen(QColor(0x9C, 0x5A, 0x0E), 4));
    p.setBrush(disc);
    p.drawEllipse(QPointF(0, 0), 52, 52);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x2A, 0x08));
    const double eyeHeight = mood == 5 ? 6 : 10;
    p.drawEllipse(QPointF(-18, -14), 6, eyeHeight);
    p.drawEllipse(QPointF(18, -14), 6, eyeHeight);
    QPainterPath mouth;
    // For mood 5 the corners are at y = 14 and the control point at 40, so the middle sinks to 27,
    // a smile. For mood 1 they are 22 and -4, so the middle rises to 9, a frown. Mood 3 gives a
    // straight line at 18.
    mouth.moveTo(-24, 18 - 4 * bend);
    mouth.quadTo(0, 18 + 22 * bend, 24, 18 - 4 * bend);
    p.setPen(QPen(QColor(0x4A, 0x2A, 0x08), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(mouth);
}

// Creates the canvas in the caller's image and starts the caller's painter on it. Both are
// references because the painter keeps pointing at that image after this returns, so the image has
// to outlive the painting.
QImage Begin(const QSize& size, QPainter& p, QImage& image)
{
    image = Canvas(size, EmblemPainter::kDesignSize);
    p.begin(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.scale(image.width() / 200.0, image.height() / 200.0);
    return image;
}

} // namespace

namespace EmblemPainter {

QStringList LogoNames()
{
    QStringList names;
    for (const Logo& logo : kLogos)
        names << QString::fromLatin1(logo.id);
    return names;
}

QStringList BadgeNames()
{
    QStringList names;
    for (const char* badge : kBadges)
        names << QString::fromLatin1(badge);
    return names;
}

QImage PaintLogo(const QString& id, const QSize& size)
{
    const Logo* logo = nullptr;
    for (const Logo& candidate : kLogos) {
        if (id == QLatin1String(candidate.id))
            logo = &candidate;
    }
    if (!logo)
        return {};
    QImage image;
    QPainter p;
    Begin(size, p, image);

    // Gold ring, coloured disc with a soft highlight.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 80));
    p.drawEllipse(QPointF(100, 96), 86, 86);
    // The ring's radius is 86 and the disc painted over it has 74, leaving 12 units of gold
    // visible.
    p.setBrush(GoldGradient(6, 182));
    p.drawEllipse(QPointF(100, 92), 86, 86);
    QRadialGradient disc(QPointF(80, 66), 110);
    disc.setColorAt(0, logo->disc.lighter(160));
    disc.setColorAt(1, logo->disc.darker(130));
    p.setBrush(disc);
    p.drawEllipse(QPointF(100, 92), 74, 74);
    p.setPen(QPen(QColor(255, 255, 255, 70), 2, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(100, 92), 66, 66);

    p.save();
    // At 0.85 the 100-unit icon box spans y = 37.5 to 122.5, clear of the ribbon that starts at
    // 136.
    p.translate(100, 80);
    p.scale(0.85, 0.85);
    const QString which = id;
    if (which == QLatin1String("hukum")) {
        // The crown is drawn at unit size and scaled up by 100, so its pen width of 0.03 becomes 3
        // units of the icon box.
        p.scale(100, 100);
        p.setPen(QPen(Palette::GoldDark, 0.03));
        p.setBrush(GoldGradient(-0.5, 0.5));
        p.drawPath(PipPath(Pip::Crown));
    } else if (which == QLatin1String("blind")) {
        DrawEye(p, true, Palette::GoldLight);
    } else if (which == QLatin1String("nolimit")) {
        DrawInfinity(p, Palette::GoldLight);
    } else if (which == QLatin1String("normal")) {
        DrawFan(p);
    } else {
        // Only "private" gets here, since the id was matched against kLogos above.
        DrawLock(p, Palette::GoldLight);
    }
    p.restore();

    // The ribbon with the table kind.
    QPainterPath ribbon;
    ribbon.moveTo(14, 136);
    ribbon.lineTo(186, 136);
    ribbon.lineTo(176, 156);
    ribbon.lineTo(186, 176);
    ribbon.lineTo(14, 176);
    ribbon.lineTo(24, 156);
    ribbon.closeSubpath();
    QLinearGradient red(0, 136, 0, 176);
    red.setColorAt(0, QColor(0xD3, 0x2F, 0x2F));
    red.setColorAt(1, QColor(0x8E, 0x0E, 0x1A));
    p.setPen(QPen(Palette::GoldDark, 2));
    p.setBrush(red);
    p.drawPath(ribbon);
    QFont font(QStringLiteral("Noto Sans"));
    font.setBold(true);
    font.setPixelSize(22);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    p.setFont(font);
    p.setPen(Palette::GoldLight);
    // The text box runs from x = 24 to 176, exactly between the notches cut into the ribbon's
    // ends.
    p.drawText(QRectF(24, 136, 152, 40), Qt::AlignCenter, QString::fromLatin1(logo->title));
    return image;
}

QImage PaintBadge(const QString& id, const QSize& size)
{
    if (!BadgeNames().contains(id))
        return {};
    QImage image;
    QPainter p;
    Begin(size, p, image);
    p.translate(100, 100);
    // The 100-unit icon box becomes 170 units, leaving a margin of 15 on each side.
    p.scale(1.7, 1.7);
    if (id == QLatin1String("chaal"))
        DrawCoins(p);
    else if (id == QLatin1String("blind")) {
        // Shrinks the disc and the eye together, as both are drawn under this scale.
        p.scale(0.8, 0.8);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x15, 0x65, 0xC0));
        p.drawEllipse(QPointF(0, 0), 52, 52);
        DrawEye(p, true, Qt::white);
    } else if (id == QLatin1String("pack"))
        DrawPackedCards(p);
    else if (id == QLatin1String("diamond"))
        DrawGem(p);
    else if (id.startsWith(QLatin1String("face")))
        DrawFace(p, id.mid(4).toInt());
    else
        DrawGiftBox(p);
    return image;
}

} // namespace EmblemPainter
