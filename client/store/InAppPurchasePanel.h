#pragma once

#include "store/StoreConnection.h"

#include "net/StoreRecords.h"
#include "ui/ChipStoreEntrance.h"
#include "ui/Panel.h"

#include <QList>
#include <QtQml/qqmlregistration.h>

// The chip store: packs of chips and of diamonds bought through the platform's purchase service
// and credited by the game server. Three tabs (chips, diamonds, bundles); each tab change builds
// the tab's rows from the app's catalogue and initialises the purchase service with them.
class InAppPurchasePanel : public Panel, public ChipStoreEntrance
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnChipsIAP MEMBER btnChipsIAP CONSTANT)
    Q_PROPERTY(ButtonWidget* btnDiamondIAP MEMBER btnDiamondIAP CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBundleIAP MEMBER btnBundleIAP CONSTANT)
    Q_PROPERTY(ImageWidget* imgChipsIAPHighlight MEMBER imgChipsIAPHighlight CONSTANT)
    Q_PROPERTY(ImageWidget* imgDiamondIAPHighlight MEMBER imgDiamondIAPHighlight CONSTANT)
    Q_PROPERTY(ImageWidget* imgBundleIAPHighlight MEMBER imgBundleIAPHighlight CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
    Q_PROPERTY(RowList* IAPObjectList MEMBER IAPObjectList CONSTANT)
public:
    explicit InAppPurchasePanel(QObject* parent = nullptr);

    ButtonWidget* btnChipsIAP;
    ButtonWidget* btnDiamondIAP;
    ButtonWidget* btnBundleIAP;
    ImageWidget* imgChipsIAPHighlight;
    ImageWidget* imgDiamondIAPHighlight;
    ImageWidget* imgBundleIAPHighlight;
    ButtonWidget* btnClosePanel;
    RowList* IAPObjectList;
    // The catalogue of the chips and diamonds tabs.
    const QList<InAppPurchaseProduct> IAPChipsJSONList;
    const QList<InAppPurchaseProduct> IAPDiamondsJSONList;

    Q_INVOKABLE void OpenChipsPanel() override;
    Q_INVOKABLE void OpenDiamondPanel() override;
    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void OnChipsIAPButtonTap();
    Q_INVOKABLE void OnDiamondIAPButtonTap();
    Q_INVOKABLE void OnBundleIAPButtonTap();
    // The rows of "chips", or of the diamonds for any other value, and the service started with
    // them.
    void InitializePurchasing(const QString& productType);
    Q_INVOKABLE void BuyConsumable(const QString& productId);
    void BuyProductID(const QString& productId);
    // Reports a purchase to the server after the wait (an empty receipt: the share reward).
    void InAppPurchase(qint64 chips, qint64 diamonds, const QString& purchaseType, const QString& purchaseReceipt);

    bool IsInitialized() const { return m_store.IsInitialized(); }
    StoreConnection& Store() { return m_store; }

private:
    void Highlight(ImageWidget* chosen);

    StoreConnection m_store;
};
