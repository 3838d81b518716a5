#include "state/PendingPurchases.h"

#include "core/Constants.h"
#include "state/SettingsStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject ToJson(const PendingPurchase& purchase)
{
    return {{QStringLiteral("playerId"), purchase.playerId},
            {QStringLiteral("productId"), purchase.productId},
            {QStringLiteral("transactionId"), purchase.transactionId},
            {QStringLiteral("receipt"), purchase.receipt},
            {QStringLiteral("chips"), QString::number(purchase.chips)},
            {QStringLiteral("diamonds"), QString::number(purchase.diamonds)},
            {QStringLiteral("purchaseType"), purchase.purchaseType},
            {QStringLiteral("card"), purchase.card}};
}

PendingPurchase FromJson(const QJsonObject& object)
{
    PendingPurchase purchase;
    purchase.playerId = object.value(QStringLiteral("playerId")).toString();
    purchase.productId = object.value(QStringLiteral("productId")).toString();
    purchase.transactionId = object.value(QStringLiteral("transactionId")).toString();
    purchase.receipt = object.value(QStringLiteral("receipt")).toString();
    purchase.chips = object.value(QStringLiteral("chips")).toString().toLongLong();
    purchase.diamonds = object.value(QStringLiteral("diamonds")).toString().toLongLong();
    purchase.purchaseType = object.value(QStringLiteral("purchaseType")).toString();
    purchase.card = object.value(QStringLiteral("card")).toString();
    return purchase;
}

} // namespace

PendingPurchases::PendingPurchases(SettingsStore& settings)
    : m_settings(settings)
{ }

QList<PendingPurchase> PendingPurchases::All() const
{
    QList<PendingPurchase> purchases;
    const QJsonDocument document =
        QJsonDocument::fromJson(m_settings.GetString(Constants::SettingsKeys::PendingPurchases).toUtf8());
    for (const QJsonValue& entry : document.array()) {
        PendingPurchase purchase = FromJson(entry.toObject());
        if (!purchase.receipt.isEmpty())
            purchases.append(purchase);
    }
    return purchases;
}

QList<PendingPurchase> PendingPurchases::Of(const QString& playerId) const
{
    QList<PendingPurchase> mine;
    for (const PendingPurchase& purchase : All()) {
        if (purchase.playerId == playerId)
            mine.append(purchase);
    }
    return mine;
}

bool PendingPurchases::Contains(const QString& receipt) const
{
    const QList<PendingPurchase> purchases = All();
    return std::any_of(purchases.begin(), purchases.end(),
                       [&](const PendingPurchase& purchase) { return purchase.receipt == receipt; });
}

void PendingPurchases::Keep(const PendingPurchase& purchase)
{
    if (purchase.receipt.isEmpty())
        return;
    QList<PendingPurchase> purchases = All();
    purchases.removeIf([&](const PendingPurchase& kept) { return kept.receipt == purchase.receipt; });
    purchases.append(purchase);
    Store(purchases);
}

bool PendingPurchases::Remove(const QString& receipt)
{
    QList<PendingPurchase> purchases = All();
    if (purchases.removeIf([&](const PendingPurchase& kept) { return kept.receipt == receipt; }) == 0)
        return false;
    Store(purchases);
    return true;
}

void PendingPurchases::Store(const QList<PendingPurchase>& purchases)
{
    if (purchases.isEmpty()) {
        m_settings.DeleteKey(Constants::SettingsKeys::PendingPurchases);
        return;
    }
    QJsonArray list;
    for (const PendingPurchase& purchase : purchases)
        list.append(ToJson(purchase));
    m_settings.SetString(Constants::SettingsKeys::PendingPurchases,
                         QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)));
}
