#pragma once

#include <QList>
#include <QString>

class SettingsStore;

// A paid purchase that the game server has not credited yet: whose it is, the store's
// transaction and receipt, and what the pack credits, or for a bought lucky card the card that
// the server is to take for it.
struct PendingPurchase
{
    QString playerId;
    QString productId;
    QString transactionId;
    QString receipt;
    qint64 chips = 0;
    qint64 diamonds = 0;
    QString purchaseType;
    QString card;

    bool operator==(const PendingPurchase&) const = default;
};

// The purchases waiting for the server's credit, kept in the settings folder (one list under
// SettingsKeys::PendingPurchases) from the moment the store delivers them until the server
// answers "success", so that neither a failed answer nor a lost connection nor a killed app
// loses one. Entries are told apart by their receipt; several wait side by side. The stored list
// is parsed once and kept; it is parsed again only when the stored text changed under it.
class PendingPurchases
{
public:
    explicit PendingPurchases(SettingsStore& settings);

    QList<PendingPurchase> All() const;
    // The player's purchases, in the order they were kept.
    QList<PendingPurchase> Of(const QString& playerId) const;
    bool Contains(const QString& receipt) const;
    // Keeps a purchase; one with the same receipt is replaced.
    void Keep(const PendingPurchase& purchase);
    // Forgets the purchase of this receipt; false when none was kept.
    bool Remove(const QString& receipt);

private:
    // The kept list, parsed again only when the stored text is not the one parsed last.
    const QList<PendingPurchase>& Parsed() const;
    void Store(const QList<PendingPurchase>& purchases);

    SettingsStore& m_settings;
    mutable QString m_parsedText;
    mutable QList<PendingPurchase> m_parsed;
};
