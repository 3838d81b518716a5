// The painted pictures: every card face of both sets, the back, chips, portraits, gifts, logos
// and badges paint at the asked size, differ from each other and are not blank. The run also
// writes contact sheets of every family into <build>/art/ for looking at them.
#include "TestPaths.h"

#include "art/CardPainter.h"
#include "art/ChipPainter.h"
#include "art/EmblemPainter.h"
#include "art/GameArt.h"
#include "art/GiftPainter.h"
#include "art/PortraitPainter.h"
#include "art/StockPictures.h"
#include "art/TablePainter.h"
#include "art/CardManager.h"

#include <QDir>
#include <QPainter>
#include <QSet>
#include <QtTest>

namespace {

// The helpers turn the stock lists and the painters' name lists into source strings, and
// GameArt::PaintSource turns each string into an image. The families test paints whole lists and
// compares the images by their raw bytes; the other tests cover sizes, ids that must paint
// nothing, chip labels and the stock lists themselves. contactSheets paints much the same lists
// again through WriteSheet. The tests share no state, so they can run in any order.
QStringList AllCardSources()
{
    CardManager cards;
    QStringList sources;
    for (const QStringList* list : {&cards.spadesCardsList, &cards.heartsCardsList, &cards.clubsCardsList,
                                    &cards.diamondsCardsList, &cards.hukamCardList})
        sources += *list;
    sources << cards.cardBackSprite;
    return sources;
}

// Joins the nine gift lists without dropping duplicates; tables() relies on that when it compares
// the length with the number of distinct ids.
QStringList AllGiftSources()
{
    QStringList sources;
    for (const auto& list :
         {StockPictures::ListGiftAnimal(), StockPictures::ListGiftCar(), StockPictures::ListGiftChristmas(),
          StockPictures::ListGiftFlag(), StockPictures::ListGiftDrink(), StockPictures::ListGiftFlower(),
          StockPictures::ListGiftFood(), StockPictures::ListGiftEmojis(), StockPictures::ListGiftHeartAndLove()}) {
        for (const GiftAndRate& gift : list)
            sources << gift.sprite;
    }
    return sources;
}

// How many pixels are neither transparent nor the most common colour: a picture that is one flat
// colour, or empty, scores near 0.
int Detail(const QImage& image)
{
    // Only every second pixel in both directions is counted, about a quarter of the image: a 100
    // by 100 picture gives 50 * 50 = 2500 samples.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2)
            ++counts[image.pixel(x, y)];
    }
    int top = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Transparent pixels are left out here, or a large empty background would become the most
        // common colour and hide a flat shape in front of it.
        if (qAlpha(it.key()) != 0)
            top = qMax(top, it.value());
    }
    int opaque = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (qAlpha(it.key()) != 0)
            opaque += it.value();
    }
    // Of 2500 samples with 1500 transparent, 900 of one red and 100 of other colours, this gives
    // 1000 - 900 = 100. An empty picture gives 0 - 0 = 0.
    return opaque - top;
}

// Copies the raw pixel bytes, so the result outlives the image. The bytes hold neither size nor
// format, so only fingerprints of images that agree in both can be compared; families() gives all
// pictures of a row one size.
QByteArray Fingerprint(const QImage& image)
{
    return QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
}

// Lays the pictures out row by row in cells of one size, with a gap of 12 pixels between them and
// around the edge. The column count must not be zero.
void WriteSheet(const QString& name, const QStringList& sources, const QSize& cell, int columns)
{
    // Rounds up, so a last row that is only partly filled still gets its space: 20 pictures in 12
    // columns give (20 + 11) / 12 = 2 rows.
    const int rows = (sources.size() + columns - 1) / columns;
    // Each column takes its cell and one gap, and the final 12 closes the far edge: nine cells of
    // 250 give 9 * 262 + 12 = 2370 pixels.
    QImage sheet(columns * (cell.width() + 12) + 12, rows * (cell.height() + 12) + 12, QImage::Format_ARGB32);
    QPainter p(&sheet);
    QLinearGradient felt(0, 0, 0, sheet.height());
    felt.setColorAt(0, QColor(0x15, 0x7A, 0x45));
    felt.setColorAt(1, QColor(0x06, 0x3A, 0x1F));
    // A new QImage holds undefined pixels, so the background has to cover the whole sheet before
    // any picture is drawn.
    p.fillRect(sheet.rect(), felt);
    for (int i = 0; i < sources.size(); ++i) {
        // Picture 13 in 12 columns of 96 pixel cells lands in column 1 of row 1, at 12 + 108 = 120
        // in both directions.
        const QPoint at(12 + (i % columns) * (cell.width() + 12), 12 + (i / columns) * (cell.height() + 12));
        // A source that cannot be painted gives a null image, which draws nothing and leaves a gap
        // on the sheet.
        p.drawImage(at, GameArt::PaintSource(sources.at(i), cell));
    }
    // Painting ends before the image is read for saving.
    p.end();
    const QString dir = QStringLiteral(VELMORA_BUILD_DIR "/art");
    // save does not create folders; mkpath makes the missing ones and also succeeds when the
    // folder is already there.
    QDir().mkpath(dir);
    sheet.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TstGameArt : public QObject
{
    Q_OBJECT
private slots:
    void families_data();
    void families();
    void sizes_data();
    void sizes();
    void unknownIds_data();
    void unknownIds();
    void chipLabels_data();
    void chipLabels();
    void tables();
    void contactSheets();
};

// Every family is one row, and pictures are compared only within their row. Logos and badges share
// a row, so a badge that looks like a logo fails too.
void TstGameArt::families_data()
{
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QSize>("size");
    QStringList avatars;
    for (const AvatarStoreData& avatar : StockPictures::AvatarStoreDataList())
        avatars << avatar.sprite;
    QStringList dealers;
    for (const DealerStoreData& dealer : StockPictures::DealerStoreDataList())
        dealers << dealer.sprite;
    QStringList emblems;
    for (const QString& logo : EmblemPainter::LogoNames())
        emblems << QStringLiteral("image://logos/") + logo;
    for (const QString& badge : EmblemPainter::BadgeNames())
        emblems << QStringLiteral("image://badges/") + badge;
    QStringList chips;
    // Every value here must give a picture of its own, so a value added to the list has to look
    // different from all the others.
    for (qint64 value : {10, 100, 500, 1000, 5000, 10000, 50000, 100000, 2500000, 10000000, 120000000})
        chips << StockPictures::ChipSprite(value);
    QTest::newRow("cards and back") << AllCardSources() << QSize(125, 175);
    QTest::newRow("avatars") << avatars << QSize(100, 100);
    QTest::newRow("dealers") << dealers << QSize(100, 100);
    QTest::newRow("gifts") << AllGiftSources() << QSize(80, 80);
    QTest::newRow("logos and badges") << emblems << QSize(100, 100);
    QTest::newRow("chips") << chips << QSize(80, 80);
    QStringList tables;
    for (const QString& kind : TablePainter::Kinds())
        tables << QStringLiteral("image://table/") + kind;
    QTest::newRow("tables") << tables << QSize(480, 270);
}

void TstGameArt::families()
{
    QFETCH(QStringList, sources);
    QFETCH(QSize, size);
    QSet<QByteArray> seen;
    for (const QString& source : sources) {
        // The silhouette is skipped only after another picture has been painted in the row; as the
        // first source it is painted and checked like the rest.
        if (source == StockPictures::spriteDefaultProfilePicture && seen.size() > 0 &&
            source.contains(QLatin1String("avatars")))
            continue; // the Facebook row of the avatar list shows the silhouette until the picture loads
        const QImage image = GameArt::PaintSource(source, size);
        // This comes before the blank check, because a null image also scores 0 there and would be
        // reported as blank.
        QVERIFY2(!image.isNull(), qPrintable(source));
        QCOMPARE(image.size(), size);
        // For 100 by 100 the limit is 10000 / 200 = 50 of the 2500 samples, so more than 2 percent
        // must differ from the main colour.
        QVERIFY2(Detail(image) > size.width() * size.height() / 200,
                 qPrintable(source + QStringLiteral(" looks blank")));
        QVERIFY2(!seen.contains(Fingerprint(image)), qPrintable(source + QStringLiteral(" repeats another picture")));
        seen.insert(Fingerprint(image));
    }
}

// A default QSize asks for the design size, and a side of 0 means that side follows from the other
// one.
void TstGameArt::sizes_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("painted");
    QTest::newRow("card design size") << "image://cards/AS" << QSize() << CardPainter::kDesignSize;
    QTest::newRow("card large") << "image://cards/KH" << QSize(500, 700) << QSize(500, 700);
    // Cards are 5 wide to 7 high, so a width of 100 gives 100 * 7 / 5 = 140.
    QTest::newRow("card width only") << "image://cards/2J" << QSize(100, 0) << QSize(100, 140);
    // The same ratio the other way round: a height of 70 gives 70 * 5 / 7 = 50.
    QTest::newRow("card height only") << "image://cards/back" << QSize(0, 70) << QSize(50, 70);
    QTest::newRow("chip") << "image://chips/500" << QSize(32, 32) << QSize(32, 32);
    QTest::newRow("avatar") << "image://avatars/3" << QSize(256, 256) << QSize(256, 256);
    // Each side is capped at 4096. At four bytes a pixel, 20000 by 20000 would need 1.6 GB.
    QTest::newRow("huge asks are bounded") << "image://logos/hukum" << QSize(20000, 20000) << QSize(4096, 4096);
}

void TstGameArt::sizes()
{
    QFETCH(QString, source);
    QFETCH(QSize, requested);
    QFETCH(QSize, painted);
    const QImage image = GameArt::PaintSource(source, requested);
    QCOMPARE(image.size(), painted);
    // Cards have rounded corners: the very corner pixel is see-through.
    if (source.contains(QLatin1String("cards")))
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TstGameArt::unknownIds_data()
{
    QTest::addColumn<QString>("source");
    for (const char* source :
         {"image://cards/1S", "image://cards/AX", "image://cards/ASS", "image://chips/-5", "image://chips/lots",
          "image://avatars/12", "image://avatars/-1", "image://dealers/6", "image://gifts/animal/6",
          "image://gifts/planes/0", "image://gifts/animal", "image://logos/fast", "image://badges/crown",
          "image://table/poker", "image://nothing/1", "qrc:/x.png"})
        QTest::newRow(source) << QString::fromLatin1(source);
}

// The result must be a null image and not a substitute picture, so that a caller can tell that the
// id is unknown.
void TstGameArt::unknownIds()
{
    QFETCH(QString, source);
    QVERIFY(GameArt::PaintSource(source, QSize(50, 50)).isNull());
}

// The unit changes at 1000 (K), 100000 (L) and 10000000 (Cr). One decimal is kept, and dropped
// when it is zero. It is cut and not rounded: 99999 gives "99.9K", where rounding would give
// "100K". L and Cr follow a space, K does not.
void TstGameArt::chipLabels_data()
{
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("label");
    const struct
    {
        // 64 bits are needed, because 5000000000 in the last row does not fit a 32-bit int.
        qint64 value;
        const char* label;
    } cases[] = {
        {0, "0"},
        {50, "50"},
        {999, "999"},
        {1000, "1K"},
        {1500, "1.5K"},
        {25000, "25K"},
        {99999, "99.9K"},
        {100000, "1 L"},
        {250000, "2.5 L"},
        {9900000, "99 L"},
        {10000000, "1 Cr"},
        {123456789, "12.3 Cr"},
        {5000000000, "500 Cr"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.label) << c.value << QString::fromLatin1(c.label);
}

void TstGameArt::chipLabels()
{
    QFETCH(qint64, value);
    QFETCH(QString, label);
    QCOMPARE(ChipPainter::ShortLabel(value), label);
}

// Checks the rules that the stock lists must keep, and that the named sprites can be painted.
void TstGameArt::tables()
{
    // Gift ids are unique across the nine lists, so a gift id names one picture.
    QSet<int> ids;
    const QStringList gifts = AllGiftSources();
    for (const auto& list :
         {StockPictures::ListGiftAnimal(), StockPictures::ListGiftCar(), StockPictures::ListGiftChristmas(),
          StockPictures::ListGiftFlag(), StockPictures::ListGiftDrink(), StockPictures::ListGiftFlower(),
          StockPictures::ListGiftFood(), StockPictures::ListGiftEmojis(), StockPictures::ListGiftHeartAndLove()}) {
        QVERIFY(!list.isEmpty());
        for (const GiftAndRate& gift : list) {
            QVERIFY2(!ids.contains(gift.id), qPrintable(gift.name));
            ids.insert(gift.id);
            QVERIFY(gift.price > 0);
            QVERIFY(!gift.name.isEmpty());
        }
    }
    // Each id was new when it was inserted, so the set's size is the number of gifts in the loop
    // above. The comparison fails if that loop and AllGiftSources stop naming the same lists.
    QCOMPARE(ids.size(), gifts.size());

    const QList<AvatarStoreData> avatars = StockPictures::AvatarStoreDataList();
    // An avatar's id equals its position in the list, so inserting or reordering entries means
    // renumbering them.
    for (int i = 0; i < avatars.size(); ++i)
        QCOMPARE(avatars.at(i).id, i);
    QVERIFY(!avatars.first().isFbProfile);
    // Exactly one avatar is the Facebook one, and the check above keeps it out of the first place.
    QCOMPARE(std::count_if(avatars.cbegin(), avatars.cend(), [](const AvatarStoreData& a) { return a.isFbProfile; }),
             1);

    const QList<DealerStoreData> dealers = StockPictures::DealerStoreDataList();
    // The size is checked before first() is used, which must not be called on an empty list. The
    // first dealer has to be free.
    QVERIFY(dealers.size() >= 2);
    QCOMPARE(dealers.first().price, 0);

    // These sprites are constants and not entries of the lists above, so a mistyped source among
    // them would otherwise go unnoticed here.
    for (const QString& sprite :
         {StockPictures::spriteDefaultProfilePicture, StockPictures::spriteDefaultGiftIcon,
          StockPictures::spriteHukumGame, StockPictures::spriteBlindGame, StockPictures::spriteNoLimitGame,
          StockPictures::spriteNormalGame, StockPictures::spritePrivateGame, StockPictures::spriteDiamond,
          StockPictures::spriteLastActionChaalIcon, StockPictures::spriteLastActionBlindIcon,
          StockPictures::spriteLastActionPackIcon})
        QVERIFY2(!GameArt::PaintSource(sprite, QSize(64, 64)).isNull(), qPrintable(sprite));
}

// Paints at sizes other than most of the family rows use, so the sheets show how the pictures
// scale.
void TstGameArt::contactSheets()
{
    const QStringList cards = AllCardSources();
    WriteSheet(QStringLiteral("cards"), cards, QSize(125, 175), 13);
    // Nine sources in nine columns make a single row. A ten is written "T", and the second letter
    // J marks a card of the separate hukam set, not a jack.
    WriteSheet(
        QStringLiteral("cards-large"),
        {QStringLiteral("image://cards/AS"), QStringLiteral("image://cards/KH"), QStringLiteral("image://cards/QD"),
         QStringLiteral("image://cards/JC"), QStringLiteral("image://cards/TS"), QStringLiteral("image://cards/7H"),
         QStringLiteral("image://cards/KJ"), QStringLiteral("image://cards/AJ"), QStringLiteral("image://cards/back")},
        QSize(250, 350), 9);
    QStringList people;
    for (const AvatarStoreData& avatar : StockPictures::AvatarStoreDataList())
        people << avatar.sprite;
    for (const DealerStoreData& dealer : StockPictures::DealerStoreDataList())
        people << dealer.sprite;
    // Avatars and dealers run on without a break, so the first dealer may stand in the middle of a
    // row.
    WriteSheet(QStringLiteral("people"), people, QSize(140, 140), 7);
    WriteSheet(QStringLiteral("gifts"), AllGiftSources(), QSize(96, 96), 12);
    QStringList emblems;
    for (const QString& logo : EmblemPainter::LogoNames())
        emblems << QStringLiteral("image://logos/") + logo;
    for (const QString& badge : EmblemPainter::BadgeNames())
        emblems << QStringLiteral("image://badges/") + badge;
    for (qint64 value : {10, 100, 500, 1000, 5000, 10000, 50000, 100000, 2500000, 10000000})
        emblems << StockPictures::ChipSprite(value);
    WriteSheet(QStringLiteral("emblems-chips"), emblems, QSize(120, 120), 10);
    QStringList tables;
    for (const QString& kind : TablePainter::Kinds())
        tables << QStringLiteral("image://table/") + kind;
    WriteSheet(QStringLiteral("tables"), tables, QSize(640, 360), 3);
    QVERIFY(QFileInfo::exists(QStringLiteral(VELMORA_BUILD_DIR "/art/cards.png")));
}

QTEST_MAIN(TstGameArt)
#include "tst_game_art.moc"
