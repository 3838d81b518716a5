#pragma once

#include "minigames/LuckyCardStore.h"
#include "platform/InAppPurchasing.h"

// The lucky draw's purchases through the platform's purchase service and the PurchaseManager: a
// delivered purchase is kept pending with its card (sent again as "JoinLuckyDrawGame" after each
// login until the server has taken the card) and confirmed to the store only once it has.
class LuckyCardPurchases : public LuckyCardStore, public StoreListener
{
public:
    LuckyCardPurchases() = default;
    ~LuckyCardPurchases() override;

    LuckyCardPurchases(const LuckyCardPurchases&) = delete;
    LuckyCardPurchases& operator=(const LuckyCardPurchases&) = delete;

    void Initialize(const QString& productId, std::function<void(const QString& price)> ready,
                    std::function<void()> failed) override;
    bool CanBuy(const QString& productId) const override;
    void Buy(const QString& productId, const QString& card,
             std::function<void(const QString& purchaseId, const QString& receipt)> purchased,
             std::function<void()> failed) override;
    void Complete(const QString& purchaseId) override;

    void OnInitialized(StoreController* controller) override;
    void OnInitializeFailed(const QString& reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, const QString& reason) override;

private:
    StoreController* m_controller = nullptr;
    QString m_productId;
    std::function<void(const QString&)> m_ready;
    std::function<void()> m_initializeFailed;
    // The purchase under way: its card and what to tell when it is delivered or fails.
    QString m_card;
    std::function<void(const QString&, const QString&)> m_purchased;
    std::function<void()> m_purchaseFailed;
};
