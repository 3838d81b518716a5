#pragma once

#include "store/StoreConnection.h"

#include "net/StoreRecords.h"
#include "ui/Panel.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// The special offers: packs that the game server lists ("GetSpecialOffers", asked each time the
// panel is shown), each with its former quantity beside the new one, bought through the panel's
// own connection to the purchase service.
class InAppPurchaseSpecialOfferPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
    Q_PROPERTY(TextWidget* txtEmpty MEMBER txtEmpty CONSTANT)
    Q_PROPERTY(RowList* IAPObjectList MEMBER IAPObjectList CONSTANT)
public:
    explicit InAppPurchaseSpecialOfferPanel(QObject* parent = nullptr);

    ButtonWidget* btnClosePanel;
    // Shown while the list holds no offer.
    TextWidget* txtEmpty;
    RowList* IAPObjectList;
    QList<InAppPurchaseProduct> IAPProductJSONList;

    // Rebuilds the rows from the offers received and initialises the service with them.
    Q_INVOKABLE void OnChipsIAPButtonTap();
    void InitializePurchasing();
    Q_INVOKABLE void BuyConsumable(const QString& productId);
    void BuyProductID(const QString& productId);
    Q_INVOKABLE void ClosePanel();

    bool IsInitialized() const { return m_store.IsInitialized(); }
    StoreConnection& Store() { return m_store; }

protected:
    void OnShown() override;

private:
    StoreConnection m_store;
};
