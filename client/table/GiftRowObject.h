#pragma once

#include "art/StockPictures.h"
#include "ui/Widgets.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class GiftStorePanel;

// One gift of the chosen category in the gift store: its picture and the selection mark.
// Tapping it selects it.
class GiftRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(ImageWidget* imgGift MEMBER imgGift CONSTANT)
    Q_PROPERTY(ImageWidget* imgSelection MEMBER imgSelection CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSendGift MEMBER btnSendGift CONSTANT)
public:
    explicit GiftRowObject(GiftStorePanel* panel);

    ImageWidget* imgGift;
    ImageWidget* imgSelection;
    ButtonWidget* btnSendGift;
    GiftAndRate giftData;

    void SetData(const GiftAndRate& entry);
    Q_INVOKABLE void SendGift();

private:
    GiftStorePanel* m_panel;
};
