#pragma once

#include "core/SingleInstance.h"
#include "platform/InAppPurchasing.h"
#include "state/PendingPurchases.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <memory>

class SettingsStore;

// The store screens' way to the platform's purchase service and to the game server's credit of
// what was bought. A purchase the store delivers is kept pending in the settings folder
// (PendingPurchases) until the server answers "success"; only then is the store told that it is
// complete. The logged-in player's pending purchases are sent again after each login and each
// renewed connection, so a failed answer, a lost connection or a killed app loses none; the
// server credits each receipt once.
class PurchaseManager : public QObject, public SingleInstance<PurchaseManager>
{
    Q_OBJECT
public:
    // How long after the store's report the server is told.
    static constexpr double kReportDelaySeconds = 5.0;

    PurchaseManager(std::unique_ptr<InAppPurchasing> purchasing, SettingsStore& settings, QObject* parent = nullptr);
    ~PurchaseManager() override;

    InAppPurchasing& Purchasing() { return *m_purchasing; }
    const PendingPurchases& Pending() const { return m_pending; }

    // A purchase the store delivered, with what its pack credits: kept pending for the
    // logged-in player.
    void KeepPending(const StoreProduct& purchase, qint64 chips, qint64 diamonds, const QString& purchaseType);

    // Tells the server of a purchase (an empty receipt claims the share reward): the loader
    // while waiting kReportDelaySeconds, then "InAppPurchase" with the loader; its answer hides
    // the loader, on "success" sets the totals, forgets the pending purchase and tells the store
    // it is complete; the server's message is shown in every case.
    void InAppPurchase(qint64 chips, qint64 diamonds, const QString& purchaseType, const QString& purchaseReceipt);

    // A lucky card bought for `card`, which the lucky draw takes itself: kept pending with its
    // card until the server has taken it (Settle), and sent again as "JoinLuckyDrawGame" after
    // each login and renewed connection until then (the server takes a card once per receipt).
    void KeepPendingCard(const StoreProduct& purchase, const QString& card);
    // The server took what the purchase of this transaction pays for: it is forgotten and the
    // store told that it is complete.
    void Settle(const QString& transactionId);

    // Sends the logged-in player's pending purchases that are not waiting for their report.
    void SendPendingPurchases();

private:
    void Send(const PendingPurchase& purchase, bool playerWaits);
    void SendCard(const PendingPurchase& purchase);
    void Credited(const QString& receipt, qint64 chips, qint64 diamonds);

    std::unique_ptr<InAppPurchasing> m_purchasing;
    PendingPurchases m_pending;
    // Receipts in their wait before the report.
    QSet<QString> m_waiting;
};
