/*
 * Fetches the current offers whenever the panel is shown and turns them into rows that can be
 * bought. The answer is stored in IAPProductJSONList, from which the rows and the product ids are
 * then built. StoreConnection works on the same row list to fill in prices and to identify
 * purchases.
 */
#include "store/InAppPurchaseSpecialOfferPanel.h"

#include "store/InAppPurchaseItemRowObject.h"

#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/APIManager.h"
#include "ui/UIManager.h"

InAppPurchaseSpecialOfferPanel::InAppPurchaseSpecialOfferPanel(QObject* parent)
    : Panel(parent)
    , IAPObjectList(new RowList(this))
    , m_store(IAPObjectList)
{
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    txtEmpty = MakeText(QStringLiteral("txtEmpty"));
    txtEmpty->SetText(QStringLiteral("No special offers right now. Check back soon!"));
    // Hidden until an answer has arrived, so the text does not claim that there are no offers
    // while the request is still running.
    txtEmpty->setVisible(false);
    btnClosePanel->OnTap(this, &InAppPurchaseSpecialOfferPanel::ClosePanel);
}

void InAppPurchaseSpecialOfferPanel::OnShown()
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    APIManager::Instance()->store().GetSpecialOffers().OnAnswer(
        this, [this](const EventResponse<GetSpecialOfferResult>& answer) {
            // Comes before the success check, so the loader goes away on a refusal too.
            UIManager::Instance()->HideLoader();
            if (!answer.IsSuccess()) {
                DebugLog::Write(QStringLiteral("[InAppPurchaseSpecialOfferPanel] no offers: ") + answer.message);
                // A failed request leaves the earlier offers and their rows as they were.
                return;
            }
            // Stored before the rebuild, which reads the offers from this member and takes no
            // argument.
            IAPProductJSONList = answer.result.specialOffers;
            OnChipsIAPButtonTap();
        });
}

void InAppPurchaseSpecialOfferPanel::OnChipsIAPButtonTap()
{
    IAPObjectList->Clear();
    InitializePurchasing();
}

void InAppPurchaseSpecialOfferPanel::InitializePurchasing()
{
    QStringList ids;
    for (const InAppPurchaseProduct& offer : IAPProductJSONList) {
        ids.append(offer.inAppPurchaseAndroidId);
        auto* row = new InAppPurchaseItemRowObject(this);
        row->SetData(offer);
        IAPObjectList->Append(row);
    }
    // Decided from the offers, so an empty answer shows the text, and the service is then started
    // with no ids.
    txtEmpty->setVisible(IAPProductJSONList.isEmpty());
    m_store.InitializePurchasing(ids);
}

void InAppPurchaseSpecialOfferPanel::BuyConsumable(const QString& productId)
{
    DebugLog::Write(QStringLiteral("BuyConsumable: ") + productId);
    BuyProductID(productId);
}

void InAppPurchaseSpecialOfferPanel::BuyProductID(const QString& productId)
{
    m_store.BuyProductID(productId);
}

void InAppPurchaseSpecialOfferPanel::ClosePanel()
{
    MyExtension::Close(this);
}
