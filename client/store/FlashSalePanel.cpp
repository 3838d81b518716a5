/*
 * Sells a single configured pack through a store connection of its own. The constructor puts the
 * pack's row into m_rows, the list the connection was built on; the first showing fills the row
 * and starts the connection. Both the start and the purchase use the product id of flashSaleOffer,
 * so the two cannot differ.
 */
#include "store/FlashSalePanel.h"

#include "store/InAppPurchaseCatalogue.h"
#include "store/InAppPurchaseItemRowObject.h"

#include "core/DebugLog.h"

FlashSalePanel::FlashSalePanel(QObject* parent)
    : Panel(parent)
    , flashSaleOffer(InAppPurchaseCatalogue::FlashSaleOffer())
    , flashSaleOfferItem(new InAppPurchaseItemRowObject(this))
    , m_rows(new RowList(this))
    , m_store(m_rows)
{
    btnBuyFlashOffer = MakeButton(QStringLiteral("btnBuyFlashOffer"));
    btnBuyFlashOffer->setLabel(QStringLiteral("Buy Now"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    m_rows->Append(flashSaleOfferItem);
    btnBuyFlashOffer->OnTap(this, &FlashSalePanel::OnBuyFlashOffer);
    btnClosePanel->OnTap(this, &FlashSalePanel::ClosePanel);
}

void FlashSalePanel::OnShown()
{
    // The offer is constant, so later showings keep the filled row and do not start the connection
    // a second time.
    if (m_filled)
        return;
    m_filled = true;
    flashSaleOfferItem->SetData(flashSaleOffer);
    InitializePurchasing();
}

void FlashSalePanel::InitializePurchasing()
{
    m_store.InitializePurchasing({flashSaleOffer.inAppPurchaseAndroidId});
}

void FlashSalePanel::OnBuyFlashOffer()
{
    BuyConsumable(flashSaleOffer.inAppPurchaseAndroidId);
}

void FlashSalePanel::BuyConsumable(const QString& productId)
{
    DebugLog::Write(QStringLiteral("BuyConsumable: ") + productId);
    BuyProductID(productId);
}

void FlashSalePanel::BuyProductID(const QString& productId)
{
    m_store.BuyProductID(productId);
}

void FlashSalePanel::ClosePanel()
{
    MyExtension::Close(this);
}
