#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The platform's in-app purchase service as the store screens use it: a configuration of
// consumable products by id, an initialisation with a listener, the products the store knows
// (availability, localised price, receipt), starting a purchase, and confirming a purchase that
// was delivered as pending once it is credited. The desktop build's back-end is the test store of
// the local game server; the phones' stores are further back-ends of the same interface. Every
// call back arrives on the UI thread.

enum class ProductType { Consumable };

// What a listener answers for a delivered purchase: Complete lets the store consume it at once;
// Pending keeps it unconsumed until ConfirmPendingPurchase.
enum class PurchaseProcessingResult { Complete, Pending };

// One product of the store; a delivered purchase carries its receipt and transaction id.
struct StoreProduct
{
    // The definition's id (the id the configuration named) and the store's own id of it.
    QString id;
    QString storeSpecificId;
    bool availableToPurchase = false;
    QString localizedPriceString;
    QString localizedTitle;
    QString receipt;
    QString transactionID;
};

// The products one initialisation asks for.
class ConfigurationBuilder
{
public:
    ConfigurationBuilder& AddProduct(const QString& id, ProductType type)
    {
        Q_UNUSED(type)
        if (!m_ids.contains(id))
            m_ids.append(id);
        return *this;
    }
    const QStringList& ProductIds() const { return m_ids; }

private:
    QStringList m_ids;
};

// A listener's connection to the store, valid until the listener initialises again or is
// forgotten.
class StoreController
{
public:
    virtual ~StoreController() = default;
    virtual QList<StoreProduct> AllProducts() const = 0;
    virtual std::optional<StoreProduct> WithID(const QString& id) const = 0;
    // The store shows its own payment dialog; the listener hears ProcessPurchase or
    // OnPurchaseFailed.
    virtual void InitiatePurchase(const QString& productId) = 0;
};

class StoreListener
{
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController* controller) = 0;
    virtual void OnInitializeFailed(const QString& reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, const QString& reason) = 0;
};

class InAppPurchasing
{
public:
    virtual ~InAppPurchasing() = default;
    // Connects the listener with the configuration's products; it hears OnInitialized or
    // OnInitializeFailed. A listener holds one connection: a new initialisation replaces it.
    virtual void Initialize(StoreListener* listener, const ConfigurationBuilder& builder) = 0;
    // Ends the listener's connection; nothing more reaches it.
    virtual void Forget(StoreListener* listener) = 0;
    // The purchase of this transaction, delivered as pending, is credited: the store consumes it.
    // Unknown transactions are ignored.
    virtual void ConfirmPendingPurchase(const QString& transactionId) = 0;
};
