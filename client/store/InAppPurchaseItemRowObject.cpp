/*
 * Shows one pack and passes a tap on to the panel that sells it. SetData keeps the pack, then runs
 * the setters, several of which write to the same title, picture or quantity, so the last one to
 * write wins. The setters for amounts store any value but change the display only for one above 0.
 */
#include "store/InAppPurchaseItemRowObject.h"

#include "store/InAppPurchasePanel.h"
#include "store/InAppPurchaseSpecialOfferPanel.h"

#include "ui/Navigator.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

InAppPurchaseItemRowObject::InAppPurchaseItemRowObject(QObject* parent)
    : QObject(parent)
{
    imgBackground = new ImageWidget(this, QStringLiteral("imgBackground"));
    imgItem = new ImageWidget(this, QStringLiteral("imgItem"));
    txtTitle = new TextWidget(this, QStringLiteral("txtTitle"));
    txtOldQuantity = new TextWidget(this, QStringLiteral("txtOldQuantity"));
    txtExtraChips = new TextWidget(this, QStringLiteral("txtExtraChips"));
    txtPrice = new TextWidget(this, QStringLiteral("txtPrice"));
    txtFree = new TextWidget(this, QStringLiteral("txtFree"));
    txtPlus = new TextWidget(this, QStringLiteral("txtPlus"));
    btnBuy = new ButtonWidget(this, QStringLiteral("btnBuy"));
    // The row template: a stack of chips as the picture, the labels of a bonus hidden until a
    // pack has one.
    imgItem->setPicture(QStringLiteral("image://chips/100000"));
    txtFree->SetText(QStringLiteral("FREE"));
    txtFree->setVisible(false);
    txtPlus->SetText(QStringLiteral("+"));
    txtPlus->setVisible(false);
    btnBuy->OnTap(this, &InAppPurchaseItemRowObject::OnIAPItemButtonTap);
}

void InAppPurchaseItemRowObject::SetData(const InAppPurchaseProduct& pack)
{
    data = pack;
    if (!pack.bg.isEmpty())
        imgBackground->setPicture(pack.bg);
    if (!pack.img.isEmpty())
        imgItem->setPicture(pack.img);
    // Clears the price of an earlier pack; both branches below set the new one.
    SetPrice(QString());
    SetChips(pack.newChips);
    // Runs after the picture and the chips are set, because an amount of diamonds replaces both
    // the picture and the title.
    SetDiamonds(pack.newDiamonds);
    SetPurchaseType(pack.isPurchaseType);
    // A special offer keeps the amount as its title and ends here, without a bonus text.
    if (pack.isSpecialOffer) {
        SetOldChips(pack.oldChips);
        SetOldDiamonds(pack.oldDiamonds);
        SetPrice(pack.price);
        return;
    }
    // Replaces the amount written by the setters above: the silver pack reads "2 Lakh Chips", not
    // its formatted 200,000.
    SetTitle(pack.chips);
    SetPrice(pack.price);
    if (!pack.extraChips.isEmpty()) {
        // The free label is for texts with a plus sign: "25% EXTRA" gets it, "BEST VALUE" stands
        // alone.
        txtFree->setVisible(false);
        txtExtraChips->SetText(pack.extraChips);
        if (pack.isPlusSign) {
            txtFree->setVisible(true);
            txtPlus->setVisible(true);
        }
    }
}

void InAppPurchaseItemRowObject::OnIAPItemButtonTap()
{
    const QString id = data.inAppPurchaseAndroidId;
    if (data.isSpecialOffer) {
        // If the panel is not found, the tap has no effect; the same holds for the chip store
        // below.
        if (auto* offers = Navigator::Find<InAppPurchaseSpecialOfferPanel>(PanelId::inAppPurchaseSpecialOfferPanel))
            offers->BuyProductID(id);
        return;
    }
    if (auto* store = Navigator::Find<InAppPurchasePanel>(PanelId::inAppPurchasePanel))
        store->BuyConsumable(id);
}

void InAppPurchaseItemRowObject::SetChips(qint64 value)
{
    _chips = value;
    // For 0 the title stays, so a diamond pack does not show an amount of 0 chips.
    if (value > 0)
        SetTitle(Utility::GetGameNormalNumberString(value));
}

void InAppPurchaseItemRowObject::SetDiamonds(qint64 value)
{
    _diamonds = value;
    if (value > 0) {
        imgItem->setPicture(UIManager::Instance()->spriteDiamond);
        SetTitle(Utility::GetGameNormalNumberString(value));
    }
}

void InAppPurchaseItemRowObject::SetOldChips(qint64 value)
{
    _oldChips = value;
    if (value > 0)
        txtOldQuantity->SetText(Utility::GetGameNormalNumberString(value));
}

void InAppPurchaseItemRowObject::SetOldDiamonds(qint64 value)
{
    _oldDiamonds = value;
    // Shares its text with the former chips. SetData calls this one second, so for an offer with
    // both, the diamonds are shown.
    if (value > 0)
        txtOldQuantity->SetText(QString::number(value));
}

void InAppPurchaseItemRowObject::SetPrice(const QString& value)
{
    _priceLocal = value;
    txtPrice->SetText(value);
}

void InAppPurchaseItemRowObject::SetTitle(const QString& value)
{
    _title = value;
    txtTitle->SetText(value);
}
