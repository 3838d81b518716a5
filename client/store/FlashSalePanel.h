#pragma once

#include "store/InAppPurchaseItemRowObject.h"
#include "store/StoreConnection.h"

#include "net/StoreRecords.h"
#include "ui/Panel.h"

#include <QtQml/qqmlregistration.h>

// The flash sale: one pack configured with the app, offered while the server flags a flash sale
// (the lobby shows the panel), bought through the panel's own connection to the purchase
// service. It stays open after a purchase.
class FlashSalePanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(InAppPurchaseItemRowObject* flashSaleOfferItem MEMBER flashSaleOfferItem CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBuyFlashOffer MEMBER btnBuyFlashOffer CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
public:
    explicit FlashSalePanel(QObject* parent = nullptr);

    const InAppPurchaseProduct flashSaleOffer;
    InAppPurchaseItemRowObject* flashSaleOfferItem;
    ButtonWidget* btnBuyFlashOffer;
    ButtonWidget* btnClosePanel;

    Q_INVOKABLE void OnBuyFlashOffer();
    void BuyConsumable(const QString& productId);
    void BuyProductID(const QString& productId);
    void InitializePurchasing();
    Q_INVOKABLE void ClosePanel();

    bool IsInitialized() const { return m_store.IsInitialized(); }

protected:
    void OnShown() override;

private:
    RowList* m_rows;
    StoreConnection m_store;
    bool m_filled = false;
};
