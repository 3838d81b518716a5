#pragma once

#include "net/JsonRecord.h"

// Records of the store, the rewards and the support chat.

struct InAppPurchaseResponse
{
    QString playerId;
    qint64 chips = 0;
    qint64 diamonds = 0;
};
VELMORA_RECORD(InAppPurchaseResponse, playerId, chips, diamonds)

// One pack of the store. The picture and background are configured in the app (image sources),
// never read from JSON.
struct InAppPurchaseProduct
{
    QString img;
    QString bg;
    QString inAppPurchaseAndroidId;
    QString chips;
    QString extraChips;
    qint64 oldChips = 0;
    qint64 oldDiamonds = 0;
    qint64 newChips = 0;
    qint64 newDiamonds = 0;
    QString price;
    bool isSpecialOffer = true;
    bool isPlusSign = false;
    QString isPurchaseType;
};
VELMORA_RECORD(InAppPurchaseProduct, inAppPurchaseAndroidId, chips, extraChips, oldChips, oldDiamonds, newChips,
               newDiamonds, price, isSpecialOffer, isPlusSign, isPurchaseType)

struct GetSpecialOfferResult
{
    QList<InAppPurchaseProduct> specialOffers;
};
VELMORA_RECORD(GetSpecialOfferResult, specialOffers)

struct GetDailyBonusResponse
{
    struct DayObject
    {
        qint32 bonusDayNumber = 0;
        qint64 bonusChips = 0;
        qint32 bonusDiamonds = 0;
        bool isSurprise = false;
    };
    qint32 bonusDayNumber = 0;
    qint64 bonusChips = 0;
    qint32 bonusDiamonds = 0;
    bool isSurprise = false;
    QList<DayObject> dayList;
};
VELMORA_RECORD(GetDailyBonusResponse::DayObject, bonusDayNumber, bonusChips, bonusDiamonds, isSurprise)
VELMORA_RECORD(GetDailyBonusResponse, bonusDayNumber, bonusChips, bonusDiamonds, isSurprise, dayList)

struct AddDailyBonusResponse
{
    qint64 chips = 0;
    qint32 diamond = 0;
};
VELMORA_RECORD(AddDailyBonusResponse, chips, diamond)

// One support chat entry; also the record of the "OnSuppotReplay" push.
struct History
{
    QString attachment;
    QString message;
    // "request" for the player's own entries.
    QString type;
    QString createdAt;
};
VELMORA_RECORD(History, attachment, message, type, createdAt)

struct AdminChatHistoryResponse
{
    QList<History> list;
};
VELMORA_RECORD(AdminChatHistoryResponse, list)
