/*
 * Composes portraits from a table of Person rows. PaintAvatar and PaintDealer turn the id into a
 * row, and PaintPerson paints it in layers from back to front: background, hair behind the head,
 * body, head with its features, then the hair on top. The parts share fixed coordinates in a 200 x
 * 200 design space, with the face centred at (100, 92), so moving one part means moving those that
 * touch it. The "default" avatar skips the table and is a plain silhouette.
 */
#include "art/PortraitPainter.h"

#include "art/ArtPaint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

using namespace ArtPaint;

namespace {

// Long, Ponytail and Bun are drawn in two parts: a shape of their own in DrawBackHair and a common
// top in DrawTopHair. The other styles appear only in DrawTopHair.
enum class Hair { Short, Long, Bun, Curly, Bald, Turban, Bob, Ponytail };
enum class Outfit { Shirt, Kurta, Hoodie, Dealer };

// The table rows fill this by position, so the field order matters. The last three flags default
// to false, which lets a row stop early; to set earrings, a row must also spell out beard and
// glasses.
struct Person
{
    QColor skin;
    QColor hair;
    Hair hairStyle;
    QColor clothes;
    QColor background;
    Outfit outfit;
    bool female;
    bool beard = false;
    bool glasses = false;
    bool earrings = false;
};

// Runs from light to dark. These colours must stay above the tables that copy them, because
// objects at namespace scope in one file are initialised in the order of their definitions.
const QColor kSkin[] = {QColor(0xF6, 0xD2, 0xB0), QColor(0xE8, 0xB8, 0x8A), QColor(0xC6, 0x8A, 0x5E),
                        QColor(0x9C, 0x64, 0x3E), QColor(0x7A, 0x4A, 0x2C)};
const QColor kHairBlack(0x1F, 0x17, 0x14);
const QColor kHairBrown(0x5A, 0x36, 0x1E);
const QColor kHairGrey(0x9E, 0x9E, 0xA4);
const QColor kHairAuburn(0x8A, 0x3B, 0x1E);

// The row number is the avatar's id: "0" is the first row and "6" the one with the turban.
// Reordering rows changes the face an existing id shows.
const Person kAvatars[PortraitPainter::kAvatarCount] = {
    {kSkin[1], kHairBlack, Hair::Short, QColor(0x1E, 0x88, 0xE5), QColor(0x26, 0x32, 0x8C), Outfit::Shirt, false},
    {kSkin[2], kHairBlack, Hair::Long, QColor(0xD8, 0x1B, 0x60), QColor(0x6A, 0x1B, 0x4A), Outfit::Kurta, true, false,
     false, true},
    {kSkin[3], kHairBlack, Hair::Curly, QColor(0xFB, 0x8C, 0x00), QColor(0x0D, 0x5C, 0x4A), Outfit::Hoodie, false,
     true},
    {kSkin[0], kHairBrown, Hair::Bob, QColor(0x8E, 0x24, 0xAA), QColor(0x1A, 0x23, 0x7E), Outfit::Shirt, true, false,
     true},
    {kSkin[2], kHairGrey, Hair::Bald, QColor(0x6D, 0x4C, 0x41), QColor(0x4E, 0x34, 0x2E), Outfit::Kurta, false, true,
     true},
    {kSkin[1], kHairBlack, Hair::Bun, QColor(0x00, 0x89, 0x7B), QColor(0x00, 0x4D, 0x40), Outfit::Kurta, true, false,
     false, true},
    {kSkin[3], kHairBlack, Hair::Turban, QColor(0xF4, 0xF4, 0xF4), QColor(0xB7, 0x1C, 0x1C), Outfit::Kurta, false,
     true},
    {kSkin[0], kHairAuburn, Hair::Ponytail, QColor(0x43, 0xA0, 0x47), QColor(0x1B, 0x5E, 0x20), Outfit::Hoodie, true},
    {kSkin[4], kHairBlack, Hair::Short, QColor(0xFD, 0xD8, 0x35), QColor(0x37, 0x47, 0x4F), Outfit::Shirt, false, false,
     true},
    {kSkin[2], kHairBrown, Hair::Long, QColor(0x3F, 0x51, 0xB5), QColor(0x28, 0x35, 0x93), Outfit::Shirt, true, false,
     true, true},
    {kSkin[1], kHairBrown, Hair::Curly, QColor(0xE5, 0x39, 0x35), QColor(0x88, 0x0E, 0x4F), Outfit::Shirt, false},
    {kSkin[4], kHairBlack, Hair::Bun, QColor(0xFF, 0xA7, 0x26), QColor(0xBF, 0x36, 0x0C), Outfit::Kurta, true, false,
     false, true},
};

// Indexed by id like the avatars. The people differ in skin, hair, background and extras, while
// the uniform comes from DrawBody.
const Person kDealers[PortraitPainter::kDealerCount] = {
    {kSkin[1], kHairBlack, Hair::Short, Palette::Ink, Palette::FeltDark, Outfit::Dealer, false},
    {kSkin[0], kHairBrown, Hair::Long, Palette::Ink, QColor(0x4A, 0x0E, 0x1E), Outfit::Dealer, true, false, false,
     true},
    {kSkin[3], kHairBlack, Hair::Short, Palette::Ink, QColor(0x1A, 0x23, 0x50), Outfit::Dealer, false, true},
    {kSkin[2], kHairBlack, Hair::Bun, Palette::Ink, Palette::FeltDark, Outfit::Dealer, true, false, false, true},
    {kSkin[2], kHairGrey, Hair::Short, Palette::Ink, QColor(0x3E, 0x27, 0x23), Outfit::Dealer, false, false, true},
    {kSkin[1], kHairAuburn, Hair::Ponytail, Palette::Ink, QColor(0x1A, 0x23, 0x50), Outfit::Dealer, true, false, false,
     true},
};

void DrawBackground(QPainter& p, const QColor& colour)
{
    // The light centre sits above the middle, at (100, 70), behind the upper part of the face.
    QRadialGradient bg(QPointF(100, 70), 150);
    bg.setColorAt(0, colour.lighter(150));
    bg.setColorAt(1, colour.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(0, 0, 200, 200), 28, 28);
}

// Runs before the body and head are painted, so only the parts that stick out beyond them remain
// visible.
void DrawBackHair(QPainter& p, const Person& who)
{
    p.setPen(Qt::NoPen);
    p.setBrush(who.hair);
    if (who.hairStyle == Hair::Long) {
        QPainterPath back;
        back.moveTo(56, 90);
        back.cubicTo(50, 30, 150, 30, 144, 90);
        back.cubicTo(150, 130, 156, 160, 150, 178);
        back.lineTo(50, 178);
        back.cubicTo(44, 160, 50, 130, 56, 90);
        p.drawPath(back);
    } else if (who.hairStyle == Hair::Ponytail) {
        QPainterPath tail;
        tail.moveTo(130, 70);
        tail.cubicTo(170, 80, 168, 140, 150, 160);
        tail.cubicTo(156, 130, 150, 100, 128, 92);
        p.drawPath(tail);
    } else if (who.hairStyle == Hair::Bun) {
        // The bun spans y = 21 to 59 and the head starts at y = 47, so the bun's lower part
        // disappears behind the head.
        p.drawEllipse(QPointF(100, 40), 22, 19);
    }
}

void DrawBody(QPainter& p, const Person& who)
{
    const QColor neck = who.skin.darker(112);
    p.setPen(Qt::NoPen);
    p.setBrush(neck);
    // Both ends of the neck get covered: the torso starts at y = 146 and the face reaches down to
    // y = 137. The darker skin tone sets the neck off from the face.
    p.drawRoundedRect(QRectF(85, 120, 30, 36), 8, 8);

    QPainterPath torso;
    // The shoulders run to y = 200, the lower edge of the picture, so the body looks cropped
    // there. The same outline serves all outfits.
    torso.moveTo(18, 200);
    torso.cubicTo(22, 164, 56, 146, 100, 146);
    torso.cubicTo(144, 146, 178, 164, 182, 200);
    torso.closeSubpath();

    // The dealer uniform uses fixed colours and returns early, so who.clothes plays no part in it.
    if (who.outfit == Outfit::Dealer) {
        // White shirt, a black waistcoat over it and a red bow tie.
        p.setBrush(QColor(0xF7, 0xF7, 0xF7));
        p.drawPath(torso);
        // The two halves leave an opening that narrows from x = 80 to 120 at the top to x = 98 to
        // 102 at the bottom, where the white shirt shows through.
        QPainterPath vestLeft;
        vestLeft.moveTo(18, 200);
        vestLeft.cubicTo(22, 166, 50, 150, 80, 148);
        vestLeft.lineTo(98, 200);
        vestLeft.closeSubpath();
        QPainterPath vestRight;
        vestRight.moveTo(182, 200);
        vestRight.cubicTo(178, 166, 150, 150, 120, 148);
        vestRight.lineTo(102, 200);
        vestRight.closeSubpath();
        QLinearGradient vest(0, 150, 0, 200);
        vest.setColorAt(0, QColor(0x33, 0x33, 0x3D));
        vest.setColorAt(1, QColor(0x12, 0x12, 0x18));
        p.setBrush(vest);
        p.drawPath(vestLeft);
        p.drawPath(vestRight);
        p.setPen(QPen(Palette::Gold, 2));
        // These gold edges repeat the inner sides of the two halves and must move with them.
        p.drawLine(QPointF(80, 148), QPointF(98, 200));
        p.drawLine(QPointF(120, 148), QPointF(102, 200));
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Gold);
        p.drawEllipse(QPointF(100, 182), 2.6, 2.6);
        p.drawEllipse(QPointF(100, 194), 2.6, 2.6);
        // Two triangles meet at (100, 156), and the small circle covers the join as the knot.
        QPainterPath bow;
        bow.moveTo(100, 156);
        bow.lineTo(84, 148);
        bow.lineTo(84, 164);
        bow.closeSubpath();
        bow.moveTo(100, 156);
        bow.lineTo(116, 148);
        bow.lineTo(116, 164);
        bow.closeSubpath();
        p.setBrush(QColor(0xB7, 0x1C, 0x1C));
        p.drawPath(bow);
        p.drawEllipse(QPointF(100, 156), 4, 4);
        return;
    }

    QLinearGradient cloth(0, 146, 0, 200);
    cloth.setColorAt(0, who.clothes.lighter(115));
    cloth.setColorAt(1, who.clothes.darker(120));
    p.setBrush(cloth);
    p.drawPath(torso);
    p.setPen(QPen(who.clothes.darker(150), 2));
    // Clears the cloth brush, so the collar and the hood are drawn as lines and not as filled
    // shapes.
    p.setBrush(Qt::NoBrush);
    if (who.outfit == Outfit::Shirt) {
        QPainterPath collar;
        collar.moveTo(80, 148);
        collar.lineTo(100, 170);
        collar.lineTo(120, 148);
        p.drawPath(collar);
    } else if (who.outfit == Outfit::Kurta) {
        p.drawLine(QPointF(100, 150), QPointF(100, 190));
        // The placket line needs the pen, the buttons do not. The buttons sit on the line at y =
        // 160, 170 and 180.
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Gold);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(100, 160 + i * 10), 2.2, 2.2);
    } else {
        // Reached by Hoodie, the remaining outfit: a curved neckline with two cords.
        QPainterPath hood;
        hood.moveTo(66, 150);
        hood.quadTo(100, 178, 134, 150);
        p.drawPath(hood);
        p.drawLine(QPointF(92, 164), QPointF(90, 184));
        p.drawLine(QPointF(108, 164), QPointF(110, 184));
    }
}

void DrawHead(QPainter& p, const Person& who)
{
    p.setPen(Qt::NoPen);
    p.setBrush(who.skin.darker(106));
    // The ears are centred at x = 63 and 137, exactly on the sides of the face (100 minus and plus
    // 37). The face is painted next and covers their inner halves.
    p.drawEllipse(QPointF(63, 96), 8, 11);
    p.drawEllipse(QPointF(137, 96), 8, 11);
    QRadialGradient face(QPointF(90, 80), 60);
    face.setColorAt(0, who.skin.lighter(108));
    face.setColorAt(1, who.skin.darker(104));
    p.setBrush(face);
    p.drawEllipse(QPointF(100, 92), 37, 45);

    // Eyes, brows, nose, mouth.
    const QColor brow = who.hairStyle == Hair::Bald ? who.hair.darker(150) : who.hair;
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(86, 90), 7, 5);
    p.drawEllipse(QPointF(114, 90), 7, 5);
    p.setBrush(QColor(0x3B, 0x24, 0x14));
    // Both irises sit one unit right of their whites (87 against 86, 115 against 114), so the eyes
    // look the same way. The highlights are shifted equally for both.
    p.drawEllipse(QPointF(87, 90), 3.6, 3.8);
    p.drawEllipse(QPointF(115, 90), 3.6, 3.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(88.2, 88.8), 1.1, 1.1);
    p.drawEllipse(QPointF(116.2, 88.8), 1.1, 1.1);
    p.setPen(QPen(brow, who.female ? 2.2 : 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(77, 80), QPointF(94, 78));
    p.drawLine(QPointF(106, 78), QPointF(123, 80));
    if (who.female) {
        p.setPen(QPen(QColor(0x22, 0x16, 0x10), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(79, 87), QPointF(77, 85));
        p.drawLine(QPointF(121, 87), QPointF(123, 85));
    }
    p.setPen(QPen(who.skin.darker(135), 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(100, 94);
    nose.quadTo(96, 108, 101, 110);
    p.drawPath(nose);
    QPainterPath mouth;
    mouth.moveTo(89, 118);
    mouth.quadTo(100, 127, 111, 118);
    if (who.female) {
        // A second curve runs back to the start with a shallower control point, 122 against 127,
        // closing the line into filled lips about 2.5 units thick in the middle.
        mouth.quadTo(100, 122, 89, 118);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xC2, 0x3A, 0x52));
        p.drawPath(mouth);
    } else {
        p.setPen(QPen(QColor(0x8A, 0x3A, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(mouth);
    }
    if (who.female) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xE5, 0x73, 0x73, 60));
        p.drawEllipse(QPointF(78, 106), 7, 4);
        p.drawEllipse(QPointF(122, 106), 7, 4);
    }
    if (who.beard) {
        QPainterPath beard;
        // The beard runs from ear to ear. Its lower edge reaches about y = 136 and its upper edge
        // is near y = 114 in the middle, so it covers the mouth drawn earlier.
        beard.moveTo(64, 96);
        beard.cubicTo(64, 150, 136, 150, 136, 96);
        beard.cubicTo(132, 118, 118, 112, 100, 114);
        beard.cubicTo(82, 112, 68, 118, 64, 96);
        p.setPen(Qt::NoPen);
        p.setBrush(who.hair);
        p.drawPath(beard);
        p.setPen(QPen(QColor(0x8A, 0x3A, 0x30), 2.4, Qt::SolidLine, Qt::RoundCap));
        // Draws the mouth again as a straight line on top of the beard.
        p.drawLine(QPointF(93, 122), QPointF(107, 122));
    }
    if (who.earrings) {
        p.setPen(Qt::NoPen);
        p.setBrush(Palette::Gold);
        // The earrings use the ears' x positions and sit at their lower ends, around y = 107.
        p.drawEllipse(QPointF(63, 110), 3.4, 3.4);
        p.drawEllipse(QPointF(137, 110), 3.4, 3.4);
    }
    if (who.glasses) {
        p.setPen(QPen(QColor(0x20, 0x20, 0x26), 2.6));
        p.setBrush(QColor(255, 255, 255, 40));
        // Each lens is centred on an eye: x = 73 to 99 around 86 and 101 to 127 around 114. The
        // glasses come last, so the faint white of the lenses lies over the eyes.
        p.drawRoundedRect(QRectF(73, 81, 26, 19), 6, 6);
        p.drawRoundedRect(QRectF(101, 81, 26, 19), 6, 6);
        p.drawLine(QPointF(99, 88), QPointF(101, 88));
    }
}

// Must follow DrawHead, since the hair overlaps the forehead. The outlines run up over the skull
// and return along the hairline.
void DrawTopHair(QPainter& p, const Person& who)
{
    p.setPen(Qt::NoPen);
    QLinearGradient shine(60, 40, 140, 80);
    shine.setColorAt(0, who.hair.lighter(140));
    shine.setColorAt(1, who.hair);
    p.setBrush(shine);
    switch (who.hairStyle) {
    case Hair::Bald: break;
    case Hair::Turban: {
        QPainterPath turban;
        turban.moveTo(60, 80);
        turban.cubicTo(54, 22, 146, 22, 140, 80);
        turban.cubicTo(126, 66, 74, 66, 60, 80);
        // The turban has its own cloth colours, which replace the hair brush set above. The row's
        // hair colour still shows in the brows and the beard.
        QLinearGradient cloth(60, 30, 140, 80);
        cloth.setColorAt(0, QColor(0xFF, 0x8F, 0x00));
        cloth.setColorAt(1, QColor(0xE6, 0x51, 0x00));
        p.setBrush(cloth);
        p.drawPath(turban);
        p.setPen(QPen(QColor(0xBF, 0x36, 0x0C), 2));
        p.drawLine(QPointF(66, 62), QPointF(130, 44));
        p.drawLine(QPointF(70, 72), QPointF(136, 58));
        break;
    }
    case Hair::Curly: {
        // Seven overlapping puffs follow the skull from side to side, and two more at y = 52
        // thicken the hair in the middle.
        const QPointF curls[] = {{66, 74},  {70, 58},  {82, 46}, {98, 42}, {114, 45},
                                 {127, 55}, {134, 72}, {90, 52}, {108, 52}};
        for (const QPointF& c : curls)
            p.drawEllipse(c, 13, 12);
        break;
    }
    case Hair::Short: {
        QPainterPath cap;
        cap.moveTo(62, 88);
        cap.cubicTo(56, 36, 144, 36, 138, 88);
        cap.cubicTo(132, 66, 120, 62, 104, 62);
        cap.cubicTo(90, 66, 74, 62, 62, 88);
        p.drawPath(cap);
        break;
    }
    case Hair::Bob: {
        QPainterPath bob;
        // Both sides hang down to y = 118, level with the corners of the mouth, and the inner
        // curve leaves the face open.
        bob.moveTo(60, 118);
        bob.cubicTo(44, 40, 156, 40, 140, 118);
        bob.lineTo(132, 118);
        bob.cubicTo(136, 80, 126, 68, 100, 64);
        bob.cubicTo(86, 70, 72, 74, 68, 118);
        bob.closeSubpath();
        p.drawPath(bob);
        break;
    }
    case Hair::Long:
    case Hair::Bun:
    case Hair::Ponytail: {
        // The three styles share this top and differ only in what DrawBackHair put behind the
        // head. The short line at x = 100 marks the parting and ends at the hairline, y = 60.
        QPainterPath top;
        top.moveTo(62, 96);
        top.cubicTo(54, 36, 146, 36, 138, 96);
        top.cubicTo(134, 72, 122, 62, 100, 60);
        top.cubicTo(80, 62, 66, 72, 62, 96);
        p.drawPath(top);
        p.setPen(QPen(who.hair.darker(130), 1.4));
        p.drawLine(QPointF(100, 49), QPointF(100, 60));
        break;
    }
    }
}

QImage PaintPerson(const Person& who, const QSize& size)
{
    QImage image = Canvas(size, PortraitPainter::kDesignSize);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing);
    p.scale(image.width() / 200.0, image.height() / 200.0);
    DrawBackground(p, who.background);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, 200, 200), 28, 28);
    // The clip has the same rounded shape as the background, so shoulders and hair cannot spill
    // into the transparent corners.
    p.setClipPath(clip);
    DrawBackHair(p, who);
    DrawBody(p, who);
    DrawHead(p, who);
    DrawTopHair(p, who);
    // The clip goes off before the border is drawn. The border is inset by 1 with a pen 2 wide, so
    // it covers the outermost 2 units, and its radius of 27 follows the outer corner of 28.
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, 198, 198), 27, 27);
    return image;
}

// Uses the same background shape and clip as PaintPerson, but a single flat colour for head and
// shoulders and no border.
QImage PaintSilhouette(const QSize& size)
{
    QImage image = Canvas(size, PortraitPainter::kDesignSize);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing);
    p.scale(image.width() / 200.0, image.height() / 200.0);
    DrawBackground(p, QColor(0x54, 0x5E, 0x6E));
    QPainterPath clip;
    clip.addRoundedRect(QRectF(0, 0, 200, 200), 28, 28);
    p.setClipPath(clip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xCF, 0xD6, 0xE0));
    p.drawEllipse(QPointF(100, 82), 38, 42);
    QPainterPath torso;
    torso.moveTo(26, 200);
    torso.cubicTo(30, 150, 64, 134, 100, 134);
    torso.cubicTo(136, 134, 170, 150, 174, 200);
    torso.closeSubpath();
    p.drawPath(torso);
    return image;
}

// Gives -1 for text that is not a number and for numbers outside 0 to count - 1: with a count of
// 6, "5" gives 5, while "6", "-1" and "x" give -1.
int IndexOf(const QString& id, int count)
{
    bool ok = false;
    const int index = id.toInt(&ok);
    return ok && index >= 0 && index < count ? index : -1;
}

} // namespace

namespace PortraitPainter {

QImage PaintAvatar(const QString& id, const QSize& size)
{
    // "default" has to be tested first, as IndexOf would reject it as not a number.
    if (id == QLatin1String("default"))
        return PaintSilhouette(size);
    const int index = IndexOf(id, kAvatarCount);
    return index < 0 ? QImage() : PaintPerson(kAvatars[index], size);
}

QImage PaintDealer(const QString& id, const QSize& size)
{
    const int index = IndexOf(id, kDealerCount);
    // The limit passed to IndexOf is also the declared size of kDealers, so an accepted index
    // stays inside the array.
    return index < 0 ? QImage() : PaintPerson(kDealers[index], size);
}

} // namespace PortraitPainter
