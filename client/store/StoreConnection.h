#pragma once

#include "platform/InAppPurchasing.h"

#include <QString>
#include <QStringList>

class RowList;
class InAppPurchaseItemRowObject;

// A sales panel's connection to the platform's purchase service and its purchase sequence, the
// same for the chip store, the special offers and the flash sale: it initialises the service with
// the panel's packs, puts the store's localised prices into the rows, starts purchases with the
// checks and log lines of the store, and hands each delivered purchase to the PurchaseManager,
// which keeps it pending until the server has credited it.
class StoreConnection : public StoreListener
{
public:
    // `rows` holds the panel's InAppPurchaseItemRowObjects.
    explicit StoreConnection(RowList* rows);
    ~StoreConnection() override;

    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    // A new configuration with these products as consumables; the service is initialised again.
    void InitializePurchasing(const QStringList& productIds);
    bool IsInitialized() const { return m_controller != nullptr; }
    void BuyProductID(const QString& productId);

    void OnInitialized(StoreController* controller) override;
    void OnInitializeFailed(const QString& reason) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& purchase) override;
    void OnPurchaseFailed(const StoreProduct& product, const QString& reason) override;

private:
    InAppPurchaseItemRowObject* RowOf(const QString& productId) const;

    RowList* m_rows;
    StoreController* m_controller = nullptr;
};
