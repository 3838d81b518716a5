#pragma once

#include "net/StoreRecords.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// One pack of the chip store, the special offers or the flash sale: its picture and background,
// the title (the pack's text, or the amount), the former quantity of an offer, the bonus text with
// its free and plus labels, the price, and the buy button. What a purchase of the row credits is
// kept in Chips, Diamonds and PurchaseType.
class InAppPurchaseItemRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(ImageWidget* imgBackground MEMBER imgBackground CONSTANT)
    Q_PROPERTY(ImageWidget* imgItem MEMBER imgItem CONSTANT)
    Q_PROPERTY(TextWidget* txtTitle MEMBER txtTitle CONSTANT)
    Q_PROPERTY(TextWidget* txtOldQuantity MEMBER txtOldQuantity CONSTANT)
    Q_PROPERTY(TextWidget* txtExtraChips MEMBER txtExtraChips CONSTANT)
    Q_PROPERTY(TextWidget* txtPrice MEMBER txtPrice CONSTANT)
    Q_PROPERTY(TextWidget* txtFree MEMBER txtFree CONSTANT)
    Q_PROPERTY(TextWidget* txtPlus MEMBER txtPlus CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBuy MEMBER btnBuy CONSTANT)
public:
    explicit InAppPurchaseItemRowObject(QObject* parent = nullptr);

    ImageWidget* imgBackground;
    ImageWidget* imgItem;
    TextWidget* txtTitle;
    TextWidget* txtOldQuantity;
    TextWidget* txtExtraChips;
    TextWidget* txtPrice;
    TextWidget* txtFree;
    TextWidget* txtPlus;
    ButtonWidget* btnBuy;

    InAppPurchaseProduct data;

    void SetData(const InAppPurchaseProduct& pack);
    // The buy button: a special offer through the special-offer panel, any other pack through
    // the chip store.
    Q_INVOKABLE void OnIAPItemButtonTap();
    bool EqualsProductId(const QString& productId) const { return data.inAppPurchaseAndroidId == productId; }

    qint64 Chips() const { return _chips; }
    void SetChips(qint64 value);
    qint64 Diamonds() const { return _diamonds; }
    void SetDiamonds(qint64 value);
    void SetOldChips(qint64 value);
    void SetOldDiamonds(qint64 value);
    QString Price() const { return _priceLocal; }
    void SetPrice(const QString& value);
    QString Title() const { return _title; }
    void SetTitle(const QString& value);
    QString PurchaseType() const { return _isPurchaseType; }
    void SetPurchaseType(const QString& value) { _isPurchaseType = value; }

private:
    qint64 _chips = 0;
    qint64 _diamonds = 0;
    qint64 _oldChips = 0;
    qint64 _oldDiamonds = 0;
    QString _isPurchaseType;
    QString _priceLocal;
    QString _title;
};
