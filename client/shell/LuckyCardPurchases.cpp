/*
 * Carries a card purchase through a chain of callbacks between the lucky draw and the store.
 * Initialize leads to OnInitialized, which supplies the controller that Buy needs. Buy leaves the
 * card and its callbacks in members for ProcessPurchase or OnPurchaseFailed to pick up, and
 * Complete settles a delivered purchase by its id.
 */
#include "shell/LuckyCardPurchases.h"

#include "core/DebugLog.h"
#include "services/PurchaseManager.h"

LuckyCardPurchases::~LuckyCardPurchases()
{
    // The service was given this object as its listener, so it is told to forget it before the
    // object goes.
    if (PurchaseManager* purchases = PurchaseManager::Instance())
        purchases->Purchasing().Forget(this);
}

void LuckyCardPurchases::Initialize(const QString& productId, std::function<void(const QString&)> ready,
                                    std::function<void()> failed)
{
    PurchaseManager* purchases = PurchaseManager::Instance();
    if (!purchases) {
        failed();
        return;
    }
    // Until OnInitialized brings a controller again, CanBuy answers false.
    m_controller = nullptr;
    m_productId = productId;
    m_ready = std::move(ready);
    m_initializeFailed = std::move(failed);
    ConfigurationBuilder builder;
    builder.AddProduct(productId, ProductType::Consumable);
    purchases->Purchasing().Initialize(this, builder);
}

bool LuckyCardPurchases::CanBuy(const QString& productId) const
{
    if (!m_controller)
        return false;
    const std::optional<StoreProduct> product = m_controller->WithID(productId);
    return product && product->availableToPurchase;
}

void LuckyCardPurchases::Buy(const QString& productId, const QString& card,
                             std::function<void(const QString&, const QString&)> purchased,
                             std::function<void()> failed)
{
    // A refusal returns before the members are touched. Passing this check also guarantees that
    // m_controller is set for the call below.
    if (!CanBuy(productId)) {
        failed();
        return;
    }
    m_card = card;
    m_purchased = std::move(purchased);
    m_purchaseFailed = std::move(failed);
    DebugLog::Write(QStringLiteral("Purchasing product asychronously: '%1'").arg(productId));
    // Comes last because the outcome may arrive during this call and needs the card and callbacks
    // in place.
    m_controller->InitiatePurchase(productId);
}

void LuckyCardPurchases::Complete(const QString& purchaseId)
{
    if (PurchaseManager* purchases = PurchaseManager::Instance())
        purchases->Settle(purchaseId);
}

void LuckyCardPurchases::OnInitialized(StoreController* controller)
{
    m_controller = controller;
    const std::optional<StoreProduct> product = controller->WithID(m_productId);
    // A store that starts but does not offer the product counts as a failed start.
    if (product && product->availableToPurchase) {
        if (m_ready)
            m_ready(product->localizedPriceString);
    } else if (m_initializeFailed) {
        m_initializeFailed();
    }
}

void LuckyCardPurchases::OnInitializeFailed(const QString& reason)
{
    DebugLog::Write(QStringLiteral("OnInitializeFailed InitializationFailureReason:") + reason);
    if (m_initializeFailed)
        m_initializeFailed();
}

PurchaseProcessingResult LuckyCardPurchases::ProcessPurchase(const StoreProduct& purchase)
{
    // Kept before anything else, so that the card is taken even if this run ends now.
    if (PurchaseManager* purchases = PurchaseManager::Instance())
        purchases->KeepPendingCard(purchase, m_card);
    // Taken out of the member before the call, so a repeated delivery is not reported twice.
    if (auto purchased = std::exchange(m_purchased, nullptr))
        purchased(purchase.transactionID, purchase.receipt);
    m_purchaseFailed = nullptr;
    // Pending leaves the purchase open until Complete settles it.
    return PurchaseProcessingResult::Pending;
}

void LuckyCardPurchases::OnPurchaseFailed(const StoreProduct& product, const QString& reason)
{
    DebugLog::Write(QStringLiteral("OnPurchaseFailed: FAIL. Product: '%1', PurchaseFailureReason: %2")
                        .arg(product.storeSpecificId, reason));
    m_purchased = nullptr;
    if (auto failed = std::exchange(m_purchaseFailed, nullptr))
        failed();
}
