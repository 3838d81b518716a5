/*
 * Draws a gift as an emoji over a round glow. Paint splits the id into category and index, GiftsOf
 * copies that category's row out of the constant table through Find, and the index selects the
 * emoji. An unknown category becomes an empty list, so it fails the same range check as a bad
 * index and gives a null image.
 */
#include "art/GiftPainter.h"

#include <QFont>
#include <QPainter>
#include <QRadialGradient>

namespace {

// The lists' backing arrays live as long as the constant table below, so the pointers and lists
// can be read at any time after it is set up.
struct Category
{
    const char* id;
    std::initializer_list<std::pair<const char16_t*, const char*>> gifts;
};

// A gift's position in its row is its index in the id: "animal/2" is the Kitten. Inserting or
// reordering entries changes what existing ids show.
const Category kCategories[] = {
    {"animal",
     {{u"🐯", "Tiger"}, {u"🐶", "Puppy"}, {u"🐱", "Kitten"}, {u"🐼", "Panda"}, {u"🦁", "Lion"}, {u"🐘", "Elephant"}}},
    {"car",
     {{u"🚗", "Car"},
      {u"🏎️", "Racing Car"},
      {u"🚙", "Jeep"},
      {u"🏍️", "Motorbike"},
      {u"🚕", "Taxi"},
      {u"🚌", "Bus"}}},
    {"christmas",
     {{u"🎄", "Christmas Tree"},
      {u"🎅", "Santa"},
      {u"⛄", "Snowman"},
      {u"🎁", "Present"},
      {u"🔔", "Bell"},
      {u"🦌", "Reindeer"}}},
    {"flag",
     {{u"🇮🇳", "India"},
      {u"🇬🇧", "United Kingdom"},
      {u"🇺🇸", "United States"},
      {u"🇦🇪", "Emirates"},
      {u"🇳🇵", "Nepal"},
      {u"🇧🇩", "Bangladesh"}}},
    {"drink",
     {{u"☕", "Chai"},
      {u"🍹", "Cocktail"},
      {u"🥤", "Cold Drink"},
      {u"🍺", "Beer"},
      {u"🥂", "Cheers"},
      {u"🧃", "Juice"}}},
    {"flower",
     {{u"🌹", "Rose"}, {u"🌻", "Sunflower"}, {u"🌷", "Tulip"}, {u"🌸", "Blossom"}, {u"💐", "Bouquet"}, {u"🌺", "Hibiscus"}}},
    {"food",
     {{u"🍕", "Pizza"}, {u"🍔", "Burger"}, {u"🍩", "Doughnut"}, {u"🍰", "Cake"}, {u"🍦", "Ice Cream"}, {u"🍫", "Chocolate"}}},
    {"emojis",
     {{u"😀", "Grin"}, {u"😂", "Laugh"}, {u"😎", "Cool"}, {u"😍", "Love Eyes"}, {u"🤑", "Money Face"}, {u"😜", "Wink"}}},
    {"heartandlove",
     {{u"❤️", "Heart"},
      {u"💕", "Two Hearts"},
      {u"💖", "Sparkling Heart"},
      {u"💘", "Cupid"},
      {u"💋", "Kiss"},
      {u"💌", "Love Letter"}}},
};

// The match is exact and case-sensitive. The result points into the constant table and is null for
// an unknown id.
const Category* Find(const QString& id)
{
    for (const Category& category : kCategories) {
        if (id == QLatin1String(category.id))
            return &category;
    }
    return nullptr;
}

} // namespace

namespace GiftPainter {

QStringList Categories()
{
    QStringList names;
    for (const Category& category : kCategories)
        names << QString::fromLatin1(category.id);
    return names;
}

QList<Gift> GiftsOf(const QString& category)
{
    QList<Gift> gifts;
    if (const Category* found = Find(category)) {
        // Emoji are UTF-16 and may take several code units, for example two surrogate pairs for a
        // flag, so they are kept as strings.
        for (const auto& [emoji, name] : found->gifts)
            gifts.append(Gift{QString::fromUtf16(emoji), QString::fromLatin1(name)});
    }
    return gifts;
}

QImage Paint(const QString& id, const QSize& size)
{
    const qsizetype slash = id.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    bool ok = false;
    const int index = id.mid(slash + 1).toInt(&ok);
    const QList<Gift> gifts = GiftsOf(id.left(slash));
    if (!ok || index < 0 || index >= gifts.size())
        return {};

    QSize use = size.isValid() && !size.isEmpty() ? size : kDesignSize;
    // Caps each side separately: 2000 x 500 becomes 1024 x 500, and the drawing then uses the
    // shorter side, 500.
    use = use.boundedTo(QSize(1024, 1024));
    QImage image(use, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    const qreal side = qMin(use.width(), use.height());
    const QPointF centre(use.width() / 2.0, use.height() / 2.0);
    QRadialGradient glow(centre, side / 2);
    glow.setColorAt(0, QColor(255, 236, 170, 150));
    glow.setColorAt(0.7, QColor(255, 236, 170, 40));
    glow.setColorAt(1, QColor(255, 236, 170, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, side / 2, side / 2);

    QFont font(QStringLiteral("Noto Color Emoji"));
    // At the design size of 160 this gives 99 pixels. The floor of 8 keeps the font size valid for
    // tiny pictures.
    font.setPixelSize(qMax(8, qRound(side * 0.62)));
    p.setFont(font);
    // Text is not drawn with Qt::NoPen, which the glow left set.
    p.setPen(Qt::black);
    p.drawText(QRectF(0, 0, use.width(), use.height()), Qt::AlignCenter, gifts.at(index).emoji);
    return image;
}

} // namespace GiftPainter
