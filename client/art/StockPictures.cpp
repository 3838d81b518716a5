/*
 * Builds the picture addresses and price tables of the shop: the dealers, the profile pictures and
 * the nine gift lists. Nothing is painted here; the rows hold image source strings that are
 * resolved later. Row counts come from the painters, so the tables follow the pictures. The gift
 * functions hand GiftList a category's place and a base price.
 */
#include "art/StockPictures.h"

#include "art/GiftPainter.h"
#include "art/PortraitPainter.h"

namespace {

// The id joins category and place: category 2, gift 3 gets id 303 and, at base price 1000, costs
// 4000. Reordering categories or gifts therefore changes ids and prices, and a category has room
// for 100 gifts before its ids run into the next one's.
QList<GiftAndRate> GiftList(int category, qint64 basePrice)
{
    const QString name = GiftPainter::Categories().at(category);
    const QList<GiftPainter::Gift> gifts = GiftPainter::GiftsOf(name);
    QList<GiftAndRate> list;
    for (int i = 0; i < gifts.size(); ++i) {
        list.append(GiftAndRate{(category + 1) * 100 + i,
                                QStringLiteral("image://gifts/") + name + QLatin1Char('/') + QString::number(i),
                                gifts.at(i).name, basePrice * (i + 1)});
    }
    return list;
}

} // namespace

namespace StockPictures {

QString ChipSprite(qint64 value)
{
    return QStringLiteral("image://chips/") + QString::number(value);
}

QList<DealerStoreData> DealerStoreDataList()
{
    // The place in both arrays is the dealer's id, so names and prices must stay in step with each
    // other.
    static const char* names[PortraitPainter::kDealerCount] = {"Arjun", "Priya", "Vikram", "Ananya", "Rohan", "Meera"};
    static const int prices[PortraitPainter::kDealerCount] = {0, 5000, 10000, 25000, 50000, 100000};
    QList<DealerStoreData> list;
    for (int i = 0; i < PortraitPainter::kDealerCount; ++i)
        list.append(DealerStoreData{i, QStringLiteral("image://dealers/") + QString::number(i),
                                    QString::fromLatin1(names[i]), prices[i]});
    return list;
}

QList<AvatarStoreData> AvatarStoreDataList()
{
    static const char* names[PortraitPainter::kAvatarCount] = {
        "Raj", "Simran", "Kabir", "Neha", "Dadaji", "Pooja", "Gurpreet", "Isha", "Dev", "Kavya", "Aman", "Lakshmi"};
    QList<AvatarStoreData> list;
    for (int i = 0; i < PortraitPainter::kAvatarCount; ++i)
        list.append(AvatarStoreData{i, false, QStringLiteral("image://avatars/") + QString::number(i),
                                    QString::fromLatin1(names[i]), 0});
    // This row takes the first id after the stock avatars, 12, and shows the silhouette as its
    // picture.
    list.append(AvatarStoreData{PortraitPainter::kAvatarCount, true, spriteDefaultProfilePicture,
                                QStringLiteral("Facebook Picture"), 0});
    return list;
}

QList<GiftAndRate> ListGiftAnimal()
{
    return GiftList(0, 500);
}
QList<GiftAndRate> ListGiftCar()
{
    return GiftList(1, 5000);
}
QList<GiftAndRate> ListGiftChristmas()
{
    return GiftList(2, 1000);
}
QList<GiftAndRate> ListGiftFlag()
{
    return GiftList(3, 200);
}
QList<GiftAndRate> ListGiftDrink()
{
    return GiftList(4, 100);
}
QList<GiftAndRate> ListGiftFlower()
{
    return GiftList(5, 300);
}
QList<GiftAndRate> ListGiftFood()
{
    return GiftList(6, 150);
}
QList<GiftAndRate> ListGiftEmojis()
{
    return GiftList(7, 50);
}
QList<GiftAndRate> ListGiftHeartAndLove()
{
    return GiftList(8, 250);
}

} // namespace StockPictures
