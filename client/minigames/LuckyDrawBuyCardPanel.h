#pragma once

#include "net/MiniGameRecords.h"
#include "ui/Panel.h"

#include <QString>

class LuckyCardStore;
class LuckyDrawSelectCardRowObject;

// The take-a-card tab of the lucky draw: the 13 cards of one suit (diamonds first), one of them
// chosen, and two ways to take it: play now on a free turn (without one, a quick-play table
// instead), or buy one through the platform store, the card taken 5 seconds after the purchase.
class LuckyDrawBuyCardPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(ButtonWidget* btnCardSuitDiamond MEMBER btnCardSuitDiamond CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCardSuitClub MEMBER btnCardSuitClub CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCardSuitHeart MEMBER btnCardSuitHeart CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCardSuitSpade MEMBER btnCardSuitSpade CONSTANT)
    Q_PROPERTY(ImageWidget* imgCardSuitDiamondHighlight MEMBER imgCardSuitDiamondHighlight CONSTANT)
    Q_PROPERTY(ImageWidget* imgCardSuitClubHighlight MEMBER imgCardSuitClubHighlight CONSTANT)
    Q_PROPERTY(ImageWidget* imgCardSuitHeartHighlight MEMBER imgCardSuitHeartHighlight CONSTANT)
    Q_PROPERTY(ImageWidget* imgCardSuitSpadeHighlight MEMBER imgCardSuitSpadeHighlight CONSTANT)
    Q_PROPERTY(ButtonWidget* btnBuyCard MEMBER btnBuyCard CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPlayNow MEMBER btnPlayNow CONSTANT)
    Q_PROPERTY(TextWidget* txtGameDescription MEMBER txtGameDescription CONSTANT)
    Q_PROPERTY(TextWidget* txtBuyButtonSubLine MEMBER txtBuyButtonSubLine CONSTANT)
    Q_PROPERTY(TextWidget* txtPlayNowButtonSubLine MEMBER txtPlayNowButtonSubLine CONSTANT)
    Q_PROPERTY(NodeWidget* buttonContainer MEMBER buttonContainer CONSTANT)
    Q_PROPERTY(RowList* cardList MEMBER cardList CONSTANT)
public:
    explicit LuckyDrawBuyCardPanel(QObject* parent = nullptr);

    ButtonWidget* btnCardSuitDiamond;
    ButtonWidget* btnCardSuitClub;
    ButtonWidget* btnCardSuitHeart;
    ButtonWidget* btnCardSuitSpade;
    ImageWidget* imgCardSuitDiamondHighlight;
    ImageWidget* imgCardSuitClubHighlight;
    ImageWidget* imgCardSuitHeartHighlight;
    ImageWidget* imgCardSuitSpadeHighlight;
    // Its label shows the product's price once the store is ready.
    ButtonWidget* btnBuyCard;
    ButtonWidget* btnPlayNow;
    TextWidget* txtGameDescription;
    TextWidget* txtBuyButtonSubLine;
    TextWidget* txtPlayNowButtonSubLine;
    NodeWidget* buttonContainer;
    // LuckyDrawSelectCardRowObject, ace to king.
    RowList* cardList;

    const QString luckyCardGameProductId = QStringLiteral("com.velmora.luckycardgame");
    static constexpr double kTakeCardAfterPurchase = 5.0;

    QString SelectedCard() const { return _selectedCard; }
    bool IsFreeTurn() const { return isFreeTurn; }
    LuckyDrawSelectCardRowObject* Card(int index) const;

    // The store every take-a-card tab buys through; set once by the composition root.
    static void SetStore(LuckyCardStore* store);
    static LuckyCardStore* Store();
    // The store is started and lists the product's price.
    static bool IsStoreReady();

    Q_INVOKABLE void OnDiamondSuitButtonTap();
    Q_INVOKABLE void OnClubSuitButtonTap();
    Q_INVOKABLE void OnHeartButtonTap();
    Q_INVOKABLE void OnSpadeButtonTap();
    Q_INVOKABLE void OnBuyCardButtonTap();
    Q_INVOKABLE void OnPlayNowButtonTap();
    void DeSelectAllCards();
    void SelectCard(LuckyDrawSelectCardRowObject* card);
    void InitializePurchasing();

    // The store's callbacks.
    void OnInitialized(const QString& price);
    void OnInitializeFailed();
    void ProcessPurchase(const QString& purchaseId, const QString& receipt, const QString& card);
    void OnPurchaseFailed();

protected:
    void OnShown() override;

private:
    void ChooseSuit(QChar suit);
    void ShowTurns(bool freeTurn, bool enableCardsSelection, qint32 gamePlayCount, qint32 maxGamePlayCount);
    // Sends "JoinLuckyDrawGame" for `card`; a purchase it pays for (with its receipt) is
    // completed once the card is taken.
    void JoinLuckyDrawGameAPI(const QString& card, const QString& purchaseId = {}, const QString& receipt = {});

    QString _selectedCard;
    bool isFreeTurn = false;
};
