#pragma once

#include <QList>
#include <QString>

// The pictures and tables the app is configured with: the shared sprites, the dealers on sale,
// the stock profile pictures and the nine gift lists. Every picture is an image source painted by
// the game's image providers (see GameArt.h).

struct DealerStoreData
{
    int id = 0;
    QString sprite;
    QString name;
    int price = 0;
};

struct AvatarStoreData
{
    int id = 0;
    bool isFbProfile = false;
    QString sprite;
    QString name;
    int price = 0;
};

struct GiftAndRate
{
    int id = 0;
    QString sprite;
    QString name;
    qint64 price = 0;
};

namespace StockPictures {

inline const QString spriteDefaultProfilePicture = QStringLiteral("image://avatars/default");
inline const QString spriteDefaultGiftIcon = QStringLiteral("image://badges/gift");
inline const QString spriteHukumGame = QStringLiteral("image://logos/hukum");
inline const QString spriteBlindGame = QStringLiteral("image://logos/blind");
inline const QString spriteNoLimitGame = QStringLiteral("image://logos/nolimit");
inline const QString spriteNormalGame = QStringLiteral("image://logos/normal");
inline const QString spritePrivateGame = QStringLiteral("image://logos/private");
inline const QString spriteDiamond = QStringLiteral("image://badges/diamond");
inline const QString spriteLastActionChaalIcon = QStringLiteral("image://badges/chaal");
inline const QString spriteLastActionBlindIcon = QStringLiteral("image://badges/blind");
inline const QString spriteLastActionPackIcon = QStringLiteral("image://badges/pack");
inline const QString spriteLastActionSeenIcon = QStringLiteral("qrc:/Velmora/assets/icons/seen.svg");

// The picture of a chip worth `value` chips, labelled with its short amount.
QString ChipSprite(qint64 value);

// Men and women in the dealer's uniform, the first one free.
QList<DealerStoreData> DealerStoreDataList();
// The stock avatars (id = place in the list), then the row that stands for the player's own
// Facebook picture (isFbProfile).
QList<AvatarStoreData> AvatarStoreDataList();

// The nine gift lists in their search order: animals, cars, Christmas, flags, drinks, flowers,
// food, emojis, hearts and love.
QList<GiftAndRate> ListGiftAnimal();
QList<GiftAndRate> ListGiftCar();
QList<GiftAndRate> ListGiftChristmas();
QList<GiftAndRate> ListGiftFlag();
QList<GiftAndRate> ListGiftDrink();
QList<GiftAndRate> ListGiftFlower();
QList<GiftAndRate> ListGiftFood();
QList<GiftAndRate> ListGiftEmojis();
QList<GiftAndRate> ListGiftHeartAndLove();

} // namespace StockPictures
