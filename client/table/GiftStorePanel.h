#pragma once

#include "art/StockPictures.h"
#include "net/EventResponse.h"
#include "ui/Panel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GiftRowObject;
class TeenPattiPlayer;

// The gift store of the table: nine categories (animals first), the gifts of the chosen one,
// the chosen gift with its price for one player and for everyone seated. It also flies a gift
// from the giver's seat to the receiver's when the server announces it.
class GiftStorePanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(QList<ButtonWidget*> categoryButtons READ CategoryButtons CONSTANT)
    Q_PROPERTY(ImageWidget* imgSelectedGift MEMBER imgSelectedGift CONSTANT)
    Q_PROPERTY(TextWidget* txtGiftPriceForOne MEMBER txtGiftPriceForOne CONSTANT)
    Q_PROPERTY(TextWidget* txtGiftPriceForTable MEMBER txtGiftPriceForTable CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSendGiftToOnePlayer MEMBER btnSendGiftToOnePlayer CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSendGiftToAllPlayer MEMBER btnSendGiftToAllPlayer CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
    Q_PROPERTY(RowList* giftRows MEMBER giftRows CONSTANT)
    // The view draws this category's button active and the others inactive.
    Q_PROPERTY(int selectedCategory READ SelectedCategory NOTIFY categoryChanged)
public:
    explicit GiftStorePanel(QObject* parent = nullptr);

    ButtonWidget* btnAnimal;
    ButtonWidget* btnCar;
    ButtonWidget* btnChristmas;
    ButtonWidget* btnFlag;
    ButtonWidget* btnDrink;
    ButtonWidget* btnFlower;
    ButtonWidget* btnFood;
    ButtonWidget* btnEmojis;
    ButtonWidget* btnHeartAndLove;
    ImageWidget* imgSelectedGift;
    TextWidget* txtGiftPriceForOne;
    TextWidget* txtGiftPriceForTable;
    ButtonWidget* btnSendGiftToOnePlayer;
    ButtonWidget* btnSendGiftToAllPlayer;
    ButtonWidget* btnClosePanel;
    RowList* giftRows;

    QString toPlayerId;
    qint32 totalPlayers = 1;
    GiftAndRate selectedGiftData;

    QList<ButtonWidget*> CategoryButtons() const;
    // The category shown: 0 animals ... 8 hearts and love.
    int SelectedCategory() const { return m_category; }

    // A seat's gift was tapped: the gift goes to that player.
    void SetData(const QString& receiverPlayerId);
    void SelectCategory(int category);
    void SelectedGift(GiftRowObject* row);
    void DeSelectAllGift();
    int CountActivePlayers() const;
    Q_INVOKABLE void OnSendGiftToOnePlayerTap();
    Q_INVOKABLE void OnSendGiftToAllPlayerTap();
    Q_INVOKABLE void ClosePanel();

    // The gift flight of "OnGiftSend" and "OnGiftSendToAll": from the giver's gift to the
    // receiver's; nothing when either has no seat or both are the same seat.
    void FlyGift(const TeenPattiPlayer* giver, const TeenPattiPlayer* receiver, int giftId);

signals:
    void categoryChanged();

protected:
    void OnShown() override;

private:
    void Answered(const PlainEventResponse& answer);

    int m_category = 0;
};
