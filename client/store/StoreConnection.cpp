/*
 * Carries a sale from the panel's product ids to the report sent to the server.
 * InitializePurchasing starts the service, OnInitialized supplies the controller and the prices,
 * BuyProductID uses that controller, and ProcessPurchase passes the result to the PurchaseManager.
 * Rows are matched by product id at each step, because the panel may have rebuilt its list in the
 * meantime.
 */
#include "store/StoreConnection.h"

#include "store/InAppPurchaseItemRowObject.h"

#include "core/DebugLog.h"
#include "services/PurchaseManager.h"
#include "ui/Widgets.h"

StoreConnection::StoreConnection(RowList* rows)
    : m_rows(rows)
{ }

StoreConnection::~StoreConnection()
{
    // The service was given this object as its listener, so it has to drop it before the object is
    // gone. The manager itself may already be missing.
    if (PurchaseManager* purchases = PurchaseManager::Instance())
        purchases->Purchasing().Forget(this);
}

void StoreConnection::InitializePurchasing(const QStringList& productIds)
{
    // Dropping the old controller makes IsInitialized false until OnInitialized arrives, so
    // nothing can be bought against the previous set of products.
    m_controller = nullptr;
    ConfigurationBuilder builder;
    for (const QString& id : productIds)
        builder.AddProduct(id, ProductType::Consumable);
    if (PurchaseManager* purchases = PurchaseManager::Instance())
        purchases->Purchasing().Initialize(this, builder);
}

void StoreConnection::OnInitialized(StoreController* controller)
{
    DebugLog::Write(QStringLiteral("OnInitialized: PASS"));
    m_controller = controller;
    for (const StoreProduct& product : controller->AllProducts()) {
        // An unavailable product is skipped, so its row keeps the price it had.
        if (!product.availableToPurchase)
            continue;
        // The loop does not stop at the first match, so every row with this product id gets the
        // price.
        for (int i = 0; i < m_rows->count(); ++i) {
            auto* row = m_rows->AtAs<InAppPurchaseItemRowObject>(i);
            if (row && row->EqualsProductId(product.id))
                row->SetPrice(product.localizedPriceString);
        }
    }
}

void StoreConnection::OnInitializeFailed(const QString& reason)
{
    // The controller is still null from InitializePurchasing, so BuyProductID keeps refusing until
    // a later initialisation succeeds.
    DebugLog::Write(QStringLiteral("OnInitializeFailed InitializationFailureReason:") + reason);
}

void StoreConnection::BuyProductID(const QString& productId)
{
    // Must come first, because the lookup below goes through m_controller.
    if (!IsInitialized()) {
        DebugLog::Write(QStringLiteral("BuyProductID FAIL. Not initialized."));
        return;
    }
    const std::optional<StoreProduct> product = m_controller->WithID(productId);
    if (!product || !product->availableToPurchase) {
        DebugLog::Write(QStringLiteral("BuyProductID: FAIL. Not purchasing product, either is not found or is not "
                                       "available for purchase"));
        return;
    }
    DebugLog::Write(QStringLiteral("Purchasing product asychronously: '%1'").arg(product->id));
    m_controller->InitiatePurchase(product->id);
}

PurchaseProcessingResult StoreConnection::ProcessPurchase(const StoreProduct& purchase)
{
    PurchaseManager* purchases = PurchaseManager::Instance();
    if (!purchases)
        return PurchaseProcessingResult::Pending;
    // A paid purchase is reported even when its pack is no longer shown: the server credits the
    // receipt's product, whatever amounts are named.
    qint64 chips = 0;
    qint64 diamonds = 0;
    QString purchaseType;
    if (InAppPurchaseItemRowObject* row = RowOf(purchase.id)) {
        DebugLog::Write(QStringLiteral("purchase is successful"));
        chips = row->Chips();
        diamonds = row->Diamonds();
        purchaseType = row->PurchaseType();
    }
    // Recorded as pending before the report goes out, so the purchase is already held when the
    // server is asked to credit it.
    purchases->KeepPending(purchase, chips, diamonds, purchaseType);
    purchases->InAppPurchase(chips, diamonds, purchaseType, purchase.receipt);
    // Complete only once the server has credited it.
    return PurchaseProcessingResult::Pending;
}

void StoreConnection::OnPurchaseFailed(const StoreProduct& product, const QString& reason)
{
    DebugLog::Write(QStringLiteral("OnPurchaseFailed: FAIL. Product: '%1', PurchaseFailureReason: %2")
                        .arg(product.storeSpecificId, reason));
}

InAppPurchaseItemRowObject* StoreConnection::RowOf(const QString& productId) const
{
    // Returns the first row with this id, or null when none matches; an entry that is not an
    // InAppPurchaseItemRowObject is passed over.
    for (int i = 0; i < m_rows->count(); ++i) {
        auto* row = m_rows->AtAs<InAppPurchaseItemRowObject>(i);
        if (row && row->EqualsProductId(productId))
            return row;
    }
    return nullptr;
}
