#pragma once

#include "lobby/LobbyFixture.h"

#include "platform/InAppPurchasing.h"
#include "services/PurchaseManager.h"
#include "state/SettingsStore.h"
#include "store/FlashSalePanel.h"
#include "store/InAppPurchaseItemRowObject.h"
#include "store/InAppPurchasePanel.h"
#include "store/InAppPurchaseSpecialOfferPanel.h"

#include <QHash>
#include <QTemporaryDir>

// The platform's purchase service as a test drives it: it records what is asked of it and
// answers when the test says so.
class FakePurchasing : public InAppPurchasing
{
public:
    struct Controller : StoreController
    {
        FakePurchasing* store = nullptr;
        QList<StoreProduct> products;
        QList<StoreProduct> AllProducts() const override { return products; }
        std::optional<StoreProduct> WithID(const QString& id) const override
        {
            for (const StoreProduct& product : products) {
                if (product.id == id)
                    return product;
            }
            return std::nullopt;
        }
        void InitiatePurchase(const QString& productId) override { store->started.append(productId); }
    };

    void Initialize(StoreListener* listener, const ConfigurationBuilder& builder) override
    {
        configured[listener] = builder.ProductIds();
        ++initializations[listener];
        controllers[listener] = std::make_unique<Controller>();
        controllers[listener]->store = this;
    }
    void Forget(StoreListener* listener) override { controllers.erase(listener); }
    void ConfirmPendingPurchase(const QString& transactionId) override { confirmed.append(transactionId); }

    // The store is ready for the listener: every configured product available at "₹N.00" of
    // its position, but those in `unavailable`.
    void Ready(StoreListener* listener, const QStringList& unavailable = {})
    {
        Controller* controller = controllers.at(listener).get();
        int n = 0;
        for (const QString& id : configured[listener]) {
            StoreProduct product;
            product.id = id;
            product.storeSpecificId = QStringLiteral("store.") + id;
            product.availableToPurchase = !unavailable.contains(id);
            product.localizedPriceString = QStringLiteral("₹%1.00").arg(++n * 100);
            controller->products.append(product);
        }
        listener->OnInitialized(controller);
    }

    // A paid purchase of the product: what the listener answered.
    PurchaseProcessingResult Deliver(StoreListener* listener, const QString& productId, const QString& transaction)
    {
        StoreProduct product;
        product.id = productId;
        product.storeSpecificId = productId;
        product.transactionID = transaction;
        product.receipt = QStringLiteral("receipt-") + transaction;
        return listener->ProcessPurchase(product);
    }

    std::map<StoreListener*, std::unique_ptr<Controller>> controllers;
    QHash<StoreListener*, QStringList> configured;
    QHash<StoreListener*, int> initializations;
    QStringList started;
    QStringList confirmed;
};

// The lobby's fixture with the store's panels, the purchase service faked and the settings in a
// folder of the test's own.
struct StoreFixture : LobbyFixture
{
    StoreFixture()
        : settings(std::make_unique<SettingsStore>(folder.path()))
    {
        MakePurchases();
        ui.Register(PanelId::inAppPurchasePanel, store = new InAppPurchasePanel(),
                    QStringLiteral("store/InAppPurchasePanelView.qml"));
        ui.Register(PanelId::inAppPurchaseSpecialOfferPanel, offers = new InAppPurchaseSpecialOfferPanel(),
                    QStringLiteral("store/InAppPurchaseSpecialOfferPanelView.qml"));
        ui.Register(PanelId::flashSalePanel, flashSale = new FlashSalePanel(),
                    QStringLiteral("store/FlashSalePanelView.qml"));
    }

    // A purchase manager over the same settings folder, as a new run of the app makes it.
    void MakePurchases()
    {
        auto made = std::make_unique<FakePurchasing>();
        purchasing = made.get();
        purchases = std::make_unique<PurchaseManager>(std::move(made), *settings);
    }

    InAppPurchaseItemRowObject* Row(RowList* rows, int i) const { return rows->AtAs<InAppPurchaseItemRowObject>(i); }

    // The chip store open on the chips tab with the store ready.
    void OpenReadyChipStore()
    {
        store->OpenChipsPanel();
        purchasing->Ready(&store->Store());
    }

    static Json Totals(qint64 chips, qint64 diamonds)
    {
        return Json{{"playerId", "p1"}, {"chips", chips}, {"diamonds", diamonds}};
    }
    bool Credit(qint64 chips, qint64 diamonds, const QString& message = QStringLiteral("Thank you!"))
    {
        return Answer(
            QStringLiteral("InAppPurchase"),
            Json{{"status", "success"}, {"message", message.toStdString()}, {"result", Totals(chips, diamonds)}});
    }

    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> settings;
    FakePurchasing* purchasing = nullptr;
    std::unique_ptr<PurchaseManager> purchases;
    InAppPurchasePanel* store = nullptr;
    InAppPurchaseSpecialOfferPanel* offers = nullptr;
    FlashSalePanel* flashSale = nullptr;
};
