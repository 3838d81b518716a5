/*
 * Paints a playing card, face or back, into an image from a short code such as "TS" or "back".
 * Paint is the entry point: it parses the code, gets a transparent canvas and scales the painter
 * so that the drawing code works in a fixed 250 x 350 space whatever the output size. A face is
 * built in layers: the blank card, the corner indexes, then the ace, court or number design. The
 * helpers draw on one shared painter, and a pen or brush set by one step stays in force for the
 * next, so the order of steps matters.
 */
#include "art/CardPainter.h"

#include "art/ArtPaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>

using namespace ArtPaint;

namespace {

// Design units, not pixels: Paint maps them to the real image size, and the coordinates in the
// drawing functions below assume them.
constexpr qreal W = 250;
constexpr qreal H = 350;
constexpr qreal kRadius = 18;

struct Face
{
    int rank; // 0 = "2" ... 12 = "A"
    Pip pip;
    bool hukum;
};

// Accepts exactly two characters, so the ten is "T" and "10S" is rejected. The rank must be upper
// case while the suit may be either: "Ts" parses, "tS" does not. J means a jack in first place and
// the crown suit in second, so "JJ" is the jack of crowns. The face is written just on success.
bool ParseCode(const QString& id, Face* face)
{
    static const QString ranks = QStringLiteral("23456789TJQKA");
    if (id.size() != 2)
        return false;
    const int rank = ranks.indexOf(id.at(0));
    if (rank < 0)
        return false;
    switch (id.at(1).toUpper().unicode()) {
    case 'S': *face = {rank, Pip::Spade, false}; return true;
    case 'H': *face = {rank, Pip::Heart, false}; return true;
    case 'D': *face = {rank, Pip::Diamond, false}; return true;
    case 'C': *face = {rank, Pip::Club, false}; return true;
    case 'J': *face = {rank, Pip::Crown, true}; return true;
    default: return false;
    }
}

// Expects a rank from 0 to 12, as ParseCode produces; the table is read without a bounds check.
// Index 8 is "10" here, although its code letter is T.
QString RankLabel(int rank)
{
    static const char* labels[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return QString::fromLatin1(labels[rank]);
}

// Draws the unit-square path at the given centre, with size as its scale in card units. The
// transform is set on the painter, so gradients and pen widths are in pip units too: the crown's
// 0.05 outline on a pip of size 40 comes out 2 units wide. A crown takes its gold and purple from
// the palette and ignores the colour passed in.
void DrawPip(QPainter& p, Pip pip, QPointF centre, qreal size, const QColor& colour, bool flipped = false)
{
    p.save();
    p.translate(centre);
    if (flipped)
        p.rotate(180);
    p.scale(size, size);
    const QPainterPath path = PipPath(pip);
    if (pip == Pip::Crown) {
        QLinearGradient gold(0, -0.5, 0, 0.5);
        gold.setColorAt(0, Palette::GoldLight);
        gold.setColorAt(0.55, Palette::Gold);
        gold.setColorAt(1, Palette::GoldDark);
        p.setPen(QPen(Palette::Royal, 0.05));
        p.setBrush(gold);
    } else {
        QLinearGradient shade(-0.5, -0.5, 0.5, 0.5);
        shade.setColorAt(0, colour.lighter(135));
        shade.setColorAt(1, colour.darker(115));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
    }
    p.drawPath(path);
    p.restore();
}

void DrawBlank(QPainter& p, bool hukum)
{
    // The inset of 1.5 is half the 3-unit pen, so the outer edge of the stroke lands on the image
    // border instead of being cut off.
    const QRectF card(1.5, 1.5, W - 3, H - 3);
    QLinearGradient paper(0, 0, W, H);
    paper.setColorAt(0, Palette::Ivory);
    paper.setColorAt(1, hukum ? QColor(0xF6, 0xEC, 0xD2) : QColor(0xF1, 0xEE, 0xE6));
    p.setPen(QPen(QColor(0, 0, 0, 70), 3));
    p.setBrush(paper);
    p.drawRoundedRect(card, kRadius, kRadius);
    if (hukum) {
        // The hukum set carries a gold frame, so a wild card is told apart at a glance.
        QLinearGradient gold(0, 0, W, H);
        gold.setColorAt(0, Palette::GoldLight);
        gold.setColorAt(0.5, Palette::Gold);
        gold.setColorAt(1, Palette::GoldDark);
        p.setPen(QPen(QBrush(gold), 7));
        p.setBrush(Qt::NoBrush);
        // Centred 8.5 units from the card edge, the 7-unit gold stroke covers 5 to 12, which
        // leaves a strip of paper before the thin purple line at 14.5.
        p.drawRoundedRect(card.adjusted(7, 7, -7, -7), kRadius - 6, kRadius - 6);
        p.setPen(QPen(Palette::Royal, 1.6));
        p.drawRoundedRect(card.adjusted(13, 13, -13, -13), kRadius - 10, kRadius - 10);
    }
}

void DrawIndex(QPainter& p, const Face& face, const QColor& ink)
{
    QFont font(QStringLiteral("Noto Serif"));
    font.setBold(true);
    // Rank 8 is the one label with two characters, "10", so it gets a smaller font and tighter
    // letter spacing to fit the same 52-unit column.
    font.setPixelSize(face.rank == 8 ? 40 : 46);
    font.setLetterSpacing(QFont::PercentageSpacing, face.rank == 8 ? 88 : 100);
    // The hukum set's index moves inwards to clear its gold frame and purple line.
    const qreal inset = face.hukum ? 15 : 8;
    for (int corner = 0; corner < 2; ++corner) {
        p.save();
        // The second pass turns the card half a turn about its middle, taking (x, y) to (250 - x,
        // 350 - y). With an inset of 8, the small pip at (34, 78) appears again at (216, 272),
        // upside down.
        if (corner == 1) {
            p.translate(W, H);
            p.rotate(180);
        }
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(inset, inset + 2, 52, 48), Qt::AlignHCenter | Qt::AlignTop, RankLabel(face.rank));
        DrawPip(p, face.pip, QPointF(inset + 26, inset + 70), 30, ink);
        p.restore();
    }
}

// Pip positions of the number cards in a unit box (x across, y down); the lower ones are turned.
const std::vector<QPointF>& PipLayout(int count)
{
    // Built once, on the first call. Entries 0 and 1 stay empty because number cards run from 2 to
    // 10, and the lookup by count is unchecked, so a caller must stay within that range.
    static const std::array<std::vector<QPointF>, 11> layouts = [] {
        std::array<std::vector<QPointF>, 11> l;
        const qreal L = 0.0, C = 0.5, R = 1.0;
        l[2] = {{C, 0}, {C, 1}};
        l[3] = {{C, 0}, {C, 0.5}, {C, 1}};
        l[4] = {{L, 0}, {R, 0}, {L, 1}, {R, 1}};
        l[5] = {{L, 0}, {R, 0}, {C, 0.5}, {L, 1}, {R, 1}};
        l[6] = {{L, 0}, {R, 0}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        l[7] = {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {L, 1}, {R, 1}};
        l[8] = {{L, 0}, {R, 0}, {C, 0.25}, {L, 0.5}, {R, 0.5}, {C, 0.75}, {L, 1}, {R, 1}};
        l[9] = {{L, 0}, {R, 0}, {L, 1.0 / 3}, {R, 1.0 / 3}, {C, 0.5}, {L, 2.0 / 3}, {R, 2.0 / 3}, {L, 1}, {R, 1}};
        l[10] = {{L, 0},       {R, 0},       {C, 1.0 / 6}, {L, 1.0 / 3}, {R, 1.0 / 3},
                 {L, 2.0 / 3}, {R, 2.0 / 3}, {C, 5.0 / 6}, {L, 1},       {R, 1}};
        return l;
    }();
    return layouts[count];
}

void DrawNumberCard(QPainter& p, const Face& face, const QColor& ink)
{
    // Rank index 0 is the two and 8 is the ten, hence the offset of 2.
    const int count = face.rank + 2;
    // The box is centred on the card's middle, (125, 175), which keeps the layout balanced when
    // the card is turned round.
    const QRectF box(90, 66, 70, 218);
    const qreal pipSize = face.hukum ? 40 : 44;
    for (const QPointF& at : PipLayout(count)) {
        const QPointF centre(box.left() + at.x() * box.width(), box.top() + at.y() * box.height());
        // Pips below the middle are turned upside down. The limit is just above 0.5 so that pips
        // on the middle row stay upright, while the next rows down, at 2/3 and 0.75, are turned.
        DrawPip(p, face.pip, centre, pipSize, ink, at.y() > 0.55);
    }
}

void DrawAce(QPainter& p, const Face& face, const QColor& ink)
{
    const QPointF centre(W / 2, H / 2);
    if (face.pip == Pip::Spade || face.hukum) {
        // The ornate ace: a ring of gold behind a large pip.
        QRadialGradient glow(centre, 92);
        glow.setColorAt(0, QColor(255, 236, 170, 200));
        // The glow fades to full transparency at radius 92, the same radius as the ellipse it
        // fills, so no edge shows.
        glow.setColorAt(1, QColor(255, 236, 170, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, 92, 92);
        p.setPen(QPen(Palette::Gold, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 78, 78);
        p.setPen(QPen(Palette::GoldDark, 1));
        p.drawEllipse(centre, 84, 84);
    }
    DrawPip(p, face.pip, centre, face.pip == Pip::Spade || face.hukum ? 118 : 104, ink);
}

// A court figure for one half of a double-ended court card, drawn upright in its half (a box of
// 170 x 125 whose bottom edge is the card's middle).
void DrawCourtHalf(QPainter& p, const Face& face, const QColor& ink)
{
    const QColor robe =
        face.hukum ? Palette::Royal : (ink == Palette::CardRed ? QColor(0xB3, 0x1B, 0x2E) : QColor(0x22, 0x3A, 0x7A));
    const QColor trim = Palette::Gold;
    const QColor skin(0xF3, 0xC9, 0x9E);
    const QColor hair = face.rank == 10 ? QColor(0x6B, 0x3A, 0x1C) : QColor(0x3A, 0x25, 0x18);

    // Robe and shoulders.
    QPainterPath body;
    body.moveTo(20, 125);
    body.cubicTo(24, 92, 52, 78, 85, 78);
    body.cubicTo(118, 78, 146, 92, 150, 125);
    body.closeSubpath();
    QLinearGradient robeShade(20, 80, 150, 125);
    robeShade.setColorAt(0, robe.lighter(125));
    robeShade.setColorAt(1, robe.darker(120));
    p.setPen(QPen(Palette::Ink, 1.6));
    p.setBrush(robeShade);
    p.drawPath(body);
    // Gold collar and a sash.
    QPainterPath collar;
    collar.moveTo(58, 84);
    collar.quadTo(85, 104, 112, 84);
    collar.lineTo(104, 80);
    collar.quadTo(85, 94, 66, 80);
    collar.closeSubpath();
    p.setBrush(trim);
    p.drawPath(collar);
    p.setPen(QPen(trim, 6));
    p.drawLine(QPointF(50, 96), QPointF(118, 125));
    // Goes back to the thin ink pen, because the head and hair below are outlined with whatever
    // pen is current; the sash's 6-unit gold pen would otherwise outline them.
    p.setPen(QPen(Palette::Ink, 1.6));

    // Head.
    p.setBrush(skin);
    p.drawEllipse(QPointF(85, 56), 21, 24);
    // Hair and, for the king and jack, a beard or moustache.
    p.setBrush(hair);
    if (face.rank == 10) {
        QPainterPath locks;
        locks.moveTo(62, 52);
        locks.cubicTo(58, 80, 64, 96, 70, 100);
        locks.lineTo(72, 60);
        locks.closeSubpath();
        locks.moveTo(108, 52);
        locks.cubicTo(112, 80, 106, 96, 100, 100);
        locks.lineTo(98, 60);
        locks.closeSubpath();
        p.drawPath(locks);
    } else if (face.rank == 11) {
        QPainterPath beard;
        beard.moveTo(66, 60);
        beard.quadTo(85, 104, 104, 60);
        beard.quadTo(85, 76, 66, 60);
        p.drawPath(beard);
    } else {
        QPainterPath moustache;
        moustache.moveTo(76, 66);
        moustache.quadTo(85, 62, 94, 66);
        moustache.quadTo(85, 69, 76, 66);
        p.drawPath(moustache);
    }
    // Eyes and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(Palette::Ink);
    p.drawEllipse(QPointF(77, 53), 2.2, 2.6);
    p.drawEllipse(QPointF(93, 53), 2.2, 2.6);
    if (face.rank == 10) {
        p.setBrush(QColor(0xC0, 0x39, 0x4B));
        p.drawEllipse(QPointF(85, 68), 4, 2);
    }

    // Headwear: the king's crown, the queen's tiara, the jack's cap with a feather.
    p.setPen(QPen(Palette::Ink, 1.4));
    // One vertical gradient in figure coordinates serves both the crown and the tiara. Above y =
    // 14 it stays at its light end, so the crown's tips, which reach y = 6, are plain light gold.
    QLinearGradient gold(0, 14, 0, 40);
    gold.setColorAt(0, Palette::GoldLight);
    gold.setColorAt(1, Palette::GoldDark);
    if (face.rank == 11) {
        QPainterPath crown;
        crown.moveTo(62, 40);
        crown.lineTo(60, 12);
        crown.lineTo(72, 26);
        crown.lineTo(85, 6);
        crown.lineTo(98, 26);
        crown.lineTo(110, 12);
        crown.lineTo(108, 40);
        crown.closeSubpath();
        p.setBrush(gold);
        p.drawPath(crown);
        p.setBrush(robe);
        p.drawEllipse(QPointF(85, 30), 3.5, 3.5);
    } else if (face.rank == 10) {
        QPainterPath tiara;
        tiara.moveTo(64, 38);
        tiara.quadTo(85, 14, 106, 38);
        tiara.quadTo(85, 30, 64, 38);
        p.setBrush(gold);
        p.drawPath(tiara);
        p.setBrush(QColor(0x2E, 0x9C, 0xD8));
        p.drawEllipse(QPointF(85, 26), 4, 4);
    } else {
        QPainterPath cap;
        cap.moveTo(62, 40);
        cap.cubicTo(62, 14, 108, 14, 108, 40);
        cap.closeSubpath();
        p.setBrush(robe.darker(110));
        p.drawPath(cap);
        p.setPen(QPen(trim, 4));
        p.drawLine(QPointF(63, 39), QPointF(107, 39));
        p.setPen(QPen(Palette::Ink, 1.2));
        QPainterPath feather;
        feather.moveTo(100, 24);
        feather.cubicTo(120, 6, 136, 12, 132, 20);
        feather.cubicTo(124, 22, 112, 26, 100, 24);
        p.setBrush(Palette::GoldLight);
        p.drawPath(feather);
    }

    // The suit beside the figure.
    DrawPip(p, face.pip, QPointF(142, 40), 30, ink);
}

// Draws the figure twice, the second time turned half a turn about the card's middle. This works
// because the frame is centred on that middle, from x 60 to 190 and y 42 to 308.
void DrawCourtCard(QPainter& p, const Face& face, const QColor& ink)
{
    const QRectF frame(60, 42, 130, 266);
    QLinearGradient field(frame.topLeft(), frame.bottomRight());
    field.setColorAt(0, QColor(0xFF, 0xF5, 0xDC));
    field.setColorAt(1, QColor(0xF5, 0xE2, 0xB8));
    p.setPen(QPen(ink, 2.5));
    p.setBrush(field);
    p.drawRoundedRect(frame, 6, 6);
    p.save();
    // Keeps the figures inside the frame. The clip is set within the outer save and restore, so it
    // no longer applies to the middle line and the border drawn afterwards.
    p.setClipRect(frame.adjusted(1, 1, -1, -1));
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(W, H);
            p.rotate(180);
        }
        // Moves to the frame's corner, then squeezes the 170-unit figure to the frame's 130 units,
        // a factor of about 0.76. Heights are not scaled, so the robe's base at 125 lands on y =
        // 46 + 125 = 171, just above the middle line at 175.
        p.translate(frame.left(), frame.top() + 4);
        p.scale(frame.width() / 170.0, 1.0);
        DrawCourtHalf(p, face, ink);
        p.restore();
    }
    p.restore();
    p.setPen(QPen(ink, 2));
    p.drawLine(QPointF(frame.left() + 6, H / 2), QPointF(frame.right() - 6, H / 2));
    p.setPen(QPen(ink, 2.5));
    // The restore above brought back the field gradient as the brush. Without clearing it, this
    // second pass over the border, which covers figure edges overlapping the stroke, would paint
    // over both figures.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 6, 6);
}

void DrawBack(QPainter& p)
{
    const QRectF card(1.5, 1.5, W - 3, H - 3);
    p.setPen(QPen(QColor(0, 0, 0, 90), 3));
    p.setBrush(Palette::Ivory);
    p.drawRoundedRect(card, kRadius, kRadius);

    const QRectF field = card.adjusted(12, 12, -12, -12);
    QLinearGradient maroon(field.topLeft(), field.bottomRight());
    maroon.setColorAt(0, QColor(0x9E, 0x10, 0x2A));
    maroon.setColorAt(1, QColor(0x5A, 0x06, 0x18));
    p.setPen(Qt::NoPen);
    p.setBrush(maroon);
    p.drawRoundedRect(field, 10, 10);

    // A gold lattice of small diamonds.
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(field.adjusted(6, 6, -6, -6), 6, 6);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(0xE8, 0xB9, 0x4A, 120), 1.4));
    // The range begins at -H and runs to W + H because lines starting beyond the sides still cross
    // the card further down: one from (-350, 0) reaches the bottom left corner at (0, 350).
    for (qreal d = -H; d < W + H; d += 22) {
        p.drawLine(QPointF(d, 0), QPointF(d + H, H));
        p.drawLine(QPointF(d, 0), QPointF(d - H, H));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE3, 0x8C, 150));
    for (qreal y = 12; y < H; y += 22) {
        // Every other row is shifted by half a step to stagger the dots: row y = 12 starts at x =
        // 12, while row y = 34 has int(34 / 22) = 1 and starts at x = 23.
        for (qreal x = 12 + (int(y / 22) % 2) * 11; x < W; x += 22)
            p.drawEllipse(QPointF(x, y), 1.6, 1.6);
    }
    p.restore();

    QLinearGradient gold(0, 0, W, H);
    gold.setColorAt(0, Palette::GoldLight);
    gold.setColorAt(0.5, Palette::Gold);
    gold.setColorAt(1, Palette::GoldDark);
    p.setPen(QPen(QBrush(gold), 4));
    p.setBrush(Qt::NoBrush);
    // The 4-unit stroke at inset 5 covers insets 3 to 7, which hides the cut ends of the lattice,
    // clipped at inset 6.
    p.drawRoundedRect(field.adjusted(5, 5, -5, -5), 7, 7);

    // The centre medallion with the game's initial.
    const QPointF centre(W / 2, H / 2);
    // The gradient's centre sits up and to the left of the disc's, so the medallion looks lit from
    // that side.
    QRadialGradient disc(centre - QPointF(12, 14), 62);
    disc.setColorAt(0, QColor(0x1A, 0x8A, 0x4E));
    disc.setColorAt(1, Palette::FeltDark);
    p.setPen(QPen(QBrush(gold), 5));
    p.setBrush(disc);
    p.drawEllipse(centre, 50, 50);
    QFont font(QStringLiteral("Noto Serif"));
    font.setBold(true);
    font.setPixelSize(60);
    p.setFont(font);
    p.setPen(Palette::GoldLight);
    p.drawText(QRectF(centre.x() - 50, centre.y() - 52, 100, 100), Qt::AlignCenter, QStringLiteral("V"));
}

} // namespace

namespace CardPainter {

// Returns a null image for a code that is neither "back" nor a valid face, before any canvas is
// allocated.
QImage Paint(const QString& id, const QSize& size)
{
    Face face{};
    const bool back = id == QLatin1String("back");
    if (!back && !ParseCode(id, &face))
        return {};
    QImage image = Canvas(size, kDesignSize);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // The axes are scaled separately, so the card fills the whole image: 500 x 700 gives a factor
    // of 2 on both, and other proportions stretch the card.
    p.scale(image.width() / W, image.height() / H);
    if (back) {
        DrawBack(p);
        return image;
    }
    const QColor ink = face.hukum ? Palette::Royal : PipColor(face.pip);
    // The blank fills the whole card, so it has to come before the index and the design.
    DrawBlank(p, face.hukum);
    DrawIndex(p, face, ink);
    // With the ace at 12 handled first, ranks 9 to 11 are the jack, queen and king, and 0 to 8 are
    // the number cards.
    if (face.rank == 12)
        DrawAce(p, face, ink);
    else if (face.rank >= 9)
        DrawCourtCard(p, face, ink);
    else
        DrawNumberCard(p, face, ink);
    return image;
}

} // namespace CardPainter
