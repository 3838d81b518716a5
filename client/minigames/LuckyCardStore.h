#pragma once

#include <QString>

#include <functional>

// What the lucky draw's take-a-card tab needs of the platform's purchase service: one consumable
// product, its localised price, and a purchase that the tab confirms only once the server has
// taken the card it pays for, so that a purchase whose card was not taken stays pending with the
// store instead of being lost. The composition root gives the tab its store
// (LuckyDrawBuyCardPanel::SetStore); without one, buying stays disabled.
class LuckyCardStore
{
public:
    virtual ~LuckyCardStore() = default;

    // Starts the store for the product: `ready` with the product's localised price, or `failed`.
    virtual void Initialize(const QString& productId, std::function<void(const QString& price)> ready,
                            std::function<void()> failed) = 0;
    // The store lists the product and it can be bought now.
    virtual bool CanBuy(const QString& productId) const = 0;
    // Asks the store to buy one for `card`; the store's own dialogs take over. A delivered
    // purchase is kept pending with its card, so that it is never lost; `purchased` gets the id of
    // the pending purchase and its receipt (which the server checks when the card is taken),
    // `failed` is called when it was not made.
    virtual void Buy(const QString& productId, const QString& card,
                     std::function<void(const QString& purchaseId, const QString& receipt)> purchased,
                     std::function<void()> failed) = 0;
    // The purchase's card was taken: the store may consume it.
    virtual void Complete(const QString& purchaseId) = 0;
};
