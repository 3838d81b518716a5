/*
 * Keeps purchases with their receipts as one JSON array under a single settings key. Reading goes
 * through Parsed, which parses again just when the stored text has changed; changes are made on a
 * copy of the list and handed to Store, which renews the text and the cache together. The receipt
 * is the identity of a purchase, so entries without one are neither added by Keep nor read back.
 */
#include "state/PendingPurchases.h"

#include "core/Constants.h"
#include "core/json/JsonWriter.h"
#include "net/JsonRecord.h"
#include "state/SettingsStore.h"

namespace {

// A purchase as it is kept: every field a text (the amounts too, whole numbers written out).
struct StoredPurchase
{
    QString playerId;
    QString productId;
    QString transactionId;
    QString receipt;
    QString chips;
    QString diamonds;
    QString purchaseType;
    QString card;
};
VELMORA_RECORD(StoredPurchase, playerId, productId, transactionId, receipt, chips, diamonds, purchaseType, card)

JsonPayload ToJson(const PendingPurchase& purchase)
{
    JsonPayload object;
    object["playerId"] = purchase.playerId;
    object["productId"] = purchase.productId;
    object["transactionId"] = purchase.transactionId;
    object["receipt"] = purchase.receipt;
    // Amounts are written as text, so 5000 becomes "5000", as StoredPurchase expects; the key
    // names must match its fields.
    object["chips"] = QString::number(purchase.chips);
    object["diamonds"] = QString::number(purchase.diamonds);
    object["purchaseType"] = purchase.purchaseType;
    object["card"] = purchase.card;
    return object;
}

PendingPurchase FromStored(const StoredPurchase& stored)
{
    PendingPurchase purchase;
    purchase.playerId = stored.playerId;
    purchase.productId = stored.productId;
    purchase.transactionId = stored.transactionId;
    purchase.receipt = stored.receipt;
    // Text that is not a whole number gives 0 here, without an error.
    purchase.chips = stored.chips.toLongLong();
    purchase.diamonds = stored.diamonds.toLongLong();
    purchase.purchaseType = stored.purchaseType;
    purchase.card = stored.card;
    return purchase;
}

} // namespace

PendingPurchases::PendingPurchases(SettingsStore& settings)
    : m_settings(settings)
{ }

// Returns a reference to the cache, which the next Parsed or Store call may change; a caller that
// edits works on a copy.
const QList<PendingPurchase>& PendingPurchases::Parsed() const
{
    const QString text = m_settings.GetString(Constants::SettingsKeys::PendingPurchases);
    if (text == m_parsedText)
        return m_parsed;
    m_parsed.clear();
    // Remembered even if the parsing fails, so broken text gives an empty list and is not parsed
    // again until it changes.
    m_parsedText = text;
    const std::optional<JsonValue> document = JsonRecord::Parse(text);
    QList<StoredPurchase> stored;
    if (document)
        JsonRecord::ReadValue(document->element(), stored);
    for (const StoredPurchase& entry : stored) {
        PendingPurchase purchase = FromStored(entry);
        if (!purchase.receipt.isEmpty())
            m_parsed.append(purchase);
    }
    return m_parsed;
}

QList<PendingPurchase> PendingPurchases::All() const
{
    return Parsed();
}

QList<PendingPurchase> PendingPurchases::Of(const QString& playerId) const
{
    QList<PendingPurchase> mine;
    for (const PendingPurchase& purchase : Parsed()) {
        if (purchase.playerId == playerId)
            mine.append(purchase);
    }
    return mine;
}

bool PendingPurchases::Contains(const QString& receipt) const
{
    const QList<PendingPurchase>& purchases = Parsed();
    return std::any_of(purchases.begin(), purchases.end(),
                       [&](const PendingPurchase& purchase) { return purchase.receipt == receipt; });
}

void PendingPurchases::Keep(const PendingPurchase& purchase)
{
    if (purchase.receipt.isEmpty())
        return;
    QList<PendingPurchase> purchases = All();
    // A receipt that is already there is replaced and moves to the end: keeping A again in A, B
    // gives B, A.
    purchases.removeIf([&](const PendingPurchase& kept) { return kept.receipt == purchase.receipt; });
    purchases.append(purchase);
    Store(purchases);
}

bool PendingPurchases::Remove(const QString& receipt)
{
    QList<PendingPurchase> purchases = All();
    // removeIf returns how many entries went; with none the settings are not written.
    if (purchases.removeIf([&](const PendingPurchase& kept) { return kept.receipt == receipt; }) == 0)
        return false;
    Store(purchases);
    return true;
}

void PendingPurchases::Store(const QList<PendingPurchase>& purchases)
{
    m_parsed = purchases;
    // With nothing left the key itself is deleted instead of storing an empty array.
    if (purchases.isEmpty()) {
        m_parsedText.clear();
        m_settings.DeleteKey(Constants::SettingsKeys::PendingPurchases);
        return;
    }
    JsonWriter list;
    list.BeginArray();
    for (const PendingPurchase& purchase : purchases)
        list.Raw(ToJson(purchase).Text());
    list.EndArray();
    // The cached text is the very string that is saved, so the next Parsed can find it equal and
    // skip the parsing.
    m_parsedText = QString::fromStdString(list.Text());
    m_settings.SetString(Constants::SettingsKeys::PendingPurchases, m_parsedText);
}
