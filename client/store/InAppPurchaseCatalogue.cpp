/*
 * Builds the lists of packs from constants; each call returns fresh records, so callers may change
 * theirs. Pack fills the ordinary packs, which a row shows with their title and bonus text. The
 * flash sale is filled by hand, as it needs a former quantity and the special-offer flag.
 */
#include "store/InAppPurchaseCatalogue.h"

#include "art/StockPictures.h"

namespace {

InAppPurchaseProduct Pack(const char* id, const char* title, qint64 chips, qint64 diamonds, const char* price,
                          const char* extra, bool plus, const QString& picture)
{
    InAppPurchaseProduct pack;
    pack.img = picture;
    pack.inAppPurchaseAndroidId = QString::fromLatin1(id);
    pack.chips = QString::fromLatin1(title);
    pack.extraChips = QString::fromLatin1(extra);
    pack.newChips = chips;
    pack.newDiamonds = diamonds;
    // The rupee sign does not exist in Latin-1, so the price has to be read as UTF-8, unlike the
    // other texts.
    pack.price = QString::fromUtf8(price);
    pack.isSpecialOffer = false;
    pack.isPlusSign = plus;
    // Only a pack with diamonds and no chips counts as diamonds; one holding both would count as
    // chips.
    pack.isPurchaseType = diamonds > 0 && chips == 0 ? QStringLiteral("diamonds") : QStringLiteral("chips");
    return pack;
}

// The value selects a chip picture and is not the pack's amount: the pack of 50,000 chips uses
// picture 1000.
QString ChipPicture(qint64 value)
{
    return QStringLiteral("image://chips/") + QString::number(value);
}

} // namespace

namespace InAppPurchaseCatalogue {

QList<InAppPurchaseProduct> ChipPacks()
{
    // The digits are grouped the Indian way, as in the titles: 2'00'000 is 200,000 (2 lakh) and
    // 1'20'00'000 is 12,000,000 (1.2 crore). The plus flag is set where the extra text names a
    // gain, and makes the row show its plus and free labels.
    return {
        Pack("com.velmora.chips.starter", "50,000 Chips", 50'000, 0, "₹ 80", "", false, ChipPicture(1000)),
        Pack("com.velmora.chips.silver", "2 Lakh Chips", 2'00'000, 0, "₹ 250", "25% EXTRA", true, ChipPicture(10000)),
        Pack("com.velmora.chips.gold", "6 Lakh Chips", 6'00'000, 0, "₹ 650", "40% EXTRA", true, ChipPicture(50000)),
        Pack("com.velmora.chips.platinum", "15 Lakh Chips", 15'00'000, 0, "₹ 1,400", "60% EXTRA", true,
             ChipPicture(100000)),
        Pack("com.velmora.chips.diamond", "40 Lakh Chips", 40'00'000, 0, "₹ 3,200", "BEST VALUE", false,
             ChipPicture(1000000)),
        Pack("com.velmora.chips.royal", "1.2 Crore Chips", 1'20'00'000, 0, "₹ 8,000", "2x CHIPS", true,
             ChipPicture(10000000)),
    };
}

QList<InAppPurchaseProduct> DiamondPacks()
{
    const QString diamond = StockPictures::spriteDiamond;
    return {
        Pack("com.velmora.diamonds.pouch", "20 Diamonds", 0, 20, "₹ 80", "", false, diamond),
        Pack("com.velmora.diamonds.box", "70 Diamonds", 0, 70, "₹ 250", "10 EXTRA", true, diamond),
        Pack("com.velmora.diamonds.chest", "200 Diamonds", 0, 200, "₹ 650", "35 EXTRA", true, diamond),
        Pack("com.velmora.diamonds.vault", "500 Diamonds", 0, 500, "₹ 1,400", "BEST VALUE", false, diamond),
    };
}

InAppPurchaseProduct FlashSaleOffer()
{
    InAppPurchaseProduct offer;
    offer.img = ChipPicture(10000000);
    offer.inAppPurchaseAndroidId = QStringLiteral("com.velmora.flashsale");
    offer.chips = QStringLiteral("25 Lakh Chips");
    offer.oldChips = 10'00'000;
    offer.newChips = 25'00'000;
    offer.price = QStringLiteral("₹ 399");
    // With this flag the row shows the former 1,000,000 beside the new 2,500,000 and takes its
    // title from newChips, not from the text in chips.
    offer.isSpecialOffer = true;
    offer.isPurchaseType = QStringLiteral("chips");
    return offer;
}

} // namespace InAppPurchaseCatalogue
