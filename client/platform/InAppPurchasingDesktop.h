#pragma once

#include "platform/InAppPurchasing.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

class QNetworkAccessManager;

// The desktop stand-in for the platform's purchase service: the test store of the local game
// server ("/stand-in/store/..."). Initialising fetches the store's product list (its localised
// prices); a purchase asks the person to pay in the stand-in's own payment dialog (through
// `askPayment`), and a payment gets its signed receipt from the test store. Nothing succeeds
// without a round trip. A purchase answered "pending" stays unconsumed for this run until it is
// confirmed.
class InAppPurchasingDesktop : public QObject, public InAppPurchasing
{
    Q_OBJECT
public:
    enum class PaymentChoice { Pay, Cancel, Fail };
    using PaymentAnswer = std::function<void(PaymentChoice)>;
    // Shows the payment dialog for a product (its title and localised price).
    std::function<void(const QString& title, const QString& price, PaymentAnswer)> askPayment;

    // Failure reasons, as the phones' stores name them.
    static inline const QString PurchasingUnavailable = QStringLiteral("PurchasingUnavailable");
    static inline const QString NoProductsAvailable = QStringLiteral("NoProductsAvailable");
    static inline const QString ProductUnavailable = QStringLiteral("ProductUnavailable");
    static inline const QString ExistingPurchasePending = QStringLiteral("ExistingPurchasePending");
    static inline const QString UserCancelled = QStringLiteral("UserCancelled");
    static inline const QString PaymentDeclined = QStringLiteral("PaymentDeclined");

    // `baseUrl` is the game server's base address.
    InAppPurchasingDesktop(QNetworkAccessManager* network, std::function<QString()> baseUrl, QObject* parent = nullptr);
    ~InAppPurchasingDesktop() override;

    void Initialize(StoreListener* listener, const ConfigurationBuilder& builder) override;
    void Forget(StoreListener* listener) override;
    void ConfirmPendingPurchase(const QString& transactionId) override;

    // The transactions delivered as pending and not confirmed yet.
    QSet<QString> PendingTransactions() const { return m_pending; }

private:
    class Controller;
    void Purchase(const std::shared_ptr<Controller>& controller, const QString& productId);
    void Deliver(const std::shared_ptr<Controller>& controller, StoreProduct product);
    bool IsCurrent(const std::shared_ptr<Controller>& controller) const;
    // The listener of a connection while it is not forgotten (it may have initialised again
    // since: a paid purchase still reaches it).
    StoreListener* ListenerOf(const std::shared_ptr<Controller>& controller) const;

    QPointer<QNetworkAccessManager> m_network;
    std::function<QString()> m_baseUrl;
    QHash<StoreListener*, std::shared_ptr<Controller>> m_controllers;
    QSet<QString> m_pending;
    bool m_paying = false;
};
