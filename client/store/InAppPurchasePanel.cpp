/*
 * Fills the store's list from the built-in catalogue and passes purchases on to the panel's
 * StoreConnection. Tapping the chips or diamonds tab clears the shared row list, moves the
 * highlight, appends one row per pack and starts the purchase service with the same ids. The
 * connection later writes prices into those rows and looks up bought products in them, so the list
 * is shared state between the two classes.
 */
#include "store/InAppPurchasePanel.h"

#include "store/InAppPurchaseCatalogue.h"
#include "store/InAppPurchaseItemRowObject.h"

#include "core/DebugLog.h"
#include "services/PurchaseManager.h"

// m_store receives the IAPObjectList pointer, so the list must stay declared before m_store in the
// class: members are initialised in declaration order, not in the order written here.
InAppPurchasePanel::InAppPurchasePanel(QObject* parent)
    : Panel(parent)
    , IAPObjectList(new RowList(this))
    , IAPChipsJSONList(InAppPurchaseCatalogue::ChipPacks())
    , IAPDiamondsJSONList(InAppPurchaseCatalogue::DiamondPacks())
    , m_store(IAPObjectList)
{
    btnChipsIAP = MakeButton(QStringLiteral("btnChipsIAP"));
    btnDiamondIAP = MakeButton(QStringLiteral("btnDiamondIAP"));
    btnBundleIAP = MakeButton(QStringLiteral("btnBundleIAP"));
    imgChipsIAPHighlight = MakeImage(QStringLiteral("imgChipsIAPHighlight"));
    imgDiamondIAPHighlight = MakeImage(QStringLiteral("imgDiamondIAPHighlight"));
    imgBundleIAPHighlight = MakeImage(QStringLiteral("imgBundleIAPHighlight"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));

    btnChipsIAP->setLabel(QStringLiteral("Chips"));
    btnDiamondIAP->setLabel(QStringLiteral("Diamonds"));
    btnBundleIAP->setLabel(QStringLiteral("Bundles"));
    Highlight(imgChipsIAPHighlight);
    btnChipsIAP->OnTap(this, &InAppPurchasePanel::OnChipsIAPButtonTap);
    btnDiamondIAP->OnTap(this, &InAppPurchasePanel::OnDiamondIAPButtonTap);
    btnBundleIAP->OnTap(this, &InAppPurchasePanel::OnBundleIAPButtonTap);
    btnClosePanel->OnTap(this, &InAppPurchasePanel::ClosePanel);
}

void InAppPurchasePanel::OpenChipsPanel()
{
    MyExtension::Open(this);
    OnChipsIAPButtonTap();
}

void InAppPurchasePanel::OpenDiamondPanel()
{
    MyExtension::Open(this);
    OnDiamondIAPButtonTap();
}

void InAppPurchasePanel::ClosePanel()
{
    MyExtension::Close(this);
}

void InAppPurchasePanel::Highlight(ImageWidget* chosen)
{
    // Compares pointers, so one highlight shows and the other two are hidden.
    for (ImageWidget* highlight : {imgChipsIAPHighlight, imgDiamondIAPHighlight, imgBundleIAPHighlight})
        highlight->setVisible(highlight == chosen);
}

void InAppPurchasePanel::OnChipsIAPButtonTap()
{
    // InitializePurchasing only appends, so without this clear the previous tab's rows would stay
    // above the new ones.
    IAPObjectList->Clear();
    Highlight(imgChipsIAPHighlight);
    InitializePurchasing(QStringLiteral("chips"));
}

void InAppPurchasePanel::OnDiamondIAPButtonTap()
{
    IAPObjectList->Clear();
    Highlight(imgDiamondIAPHighlight);
    InitializePurchasing(QStringLiteral("diamonds"));
}

void InAppPurchasePanel::OnBundleIAPButtonTap()
{
    Highlight(imgBundleIAPHighlight);
}

void InAppPurchasePanel::InitializePurchasing(const QString& productType)
{
    // Both lists are const members, so the reference binds to one of them without a copy.
    const QList<InAppPurchaseProduct>& packs =
        productType == QLatin1String("chips") ? IAPChipsJSONList : IAPDiamondsJSONList;
    QStringList ids;
    for (const InAppPurchaseProduct& pack : packs) {
        ids.append(pack.inAppPurchaseAndroidId);
        auto* row = new InAppPurchaseItemRowObject(this);
        row->SetData(pack);
        IAPObjectList->Append(row);
    }
    // Runs after the rows exist, because the connection puts the store's prices into the rows it
    // finds in the list.
    m_store.InitializePurchasing(ids);
}

void InAppPurchasePanel::BuyConsumable(const QString& productId)
{
    DebugLog::Write(QStringLiteral("BuyConsumable: ") + productId);
    BuyProductID(productId);
}

void InAppPurchasePanel::BuyProductID(const QString& productId)
{
    // The connection refuses the purchase with a log line when the service is not initialised or
    // the product is unavailable; the caller gets no result.
    m_store.BuyProductID(productId);
}

void InAppPurchasePanel::InAppPurchase(qint64 chips, qint64 diamonds, const QString& purchaseType,
                                       const QString& purchaseReceipt)
{
    if (PurchaseManager* purchases = PurchaseManager::Instance())
        purchases->InAppPurchase(chips, diamonds, purchaseType, purchaseReceipt);
}
