#pragma once

#include "core/Sequence.h"
#include "ui/Panel.h"

#include <QPointF>

class ScratchCardRowObject;

// The scratch card game over the lobby: the server's terms (the top prize and the price of a turn
// in diamonds, a turn may be free), the play button, then a set of covered cards that all hide the
// amount the server drew at the join. Scratching one card uncovers it, locks the others and
// reports it ("ScratchCardWinner"); the scratched cards are counted in series of five, the count
// travelling with the terms request. After each card the game starts over 2 seconds later.
class ScratchCardGame : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtChipsValue MEMBER txtChipsValue CONSTANT)
    Q_PROPERTY(TextWidget* txtDiamondValue MEMBER txtDiamondValue CONSTANT)
    Q_PROPERTY(TextWidget* txtPrize MEMBER txtPrize CONSTANT)
    Q_PROPERTY(TextWidget* txtGameFeeInDiamonds MEMBER txtGameFeeInDiamonds CONSTANT)
    Q_PROPERTY(TextWidget* txtButtonPlayText MEMBER txtButtonPlayText CONSTANT)
    Q_PROPERTY(TextWidget* txtPlaySubTitle MEMBER txtPlaySubTitle CONSTANT)
    Q_PROPERTY(ImageWidget* imgDiamondOnPlayButton MEMBER imgDiamondOnPlayButton CONSTANT)
    Q_PROPERTY(NodeWidget* panelButtonAndSubTitle MEMBER panelButtonAndSubTitle CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPlay MEMBER btnPlay CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(RowList* scratchCardList MEMBER scratchCardList CONSTANT)
    Q_PROPERTY(QPointF chipIconPosition MEMBER chipIconPosition CONSTANT)
public:
    explicit ScratchCardGame(QObject* parent = nullptr);

    TextWidget* txtChipsValue;
    TextWidget* txtDiamondValue;
    TextWidget* txtPrize;
    TextWidget* txtGameFeeInDiamonds;
    TextWidget* txtButtonPlayText;
    TextWidget* txtPlaySubTitle;
    ImageWidget* imgDiamondOnPlayButton;
    NodeWidget* panelButtonAndSubTitle;
    ButtonWidget* btnPlay;
    ButtonWidget* btnClose;
    // The cards, ScratchCardRowObject, left to right.
    RowList* scratchCardList;

    const QPointF chipIconPosition{180, 235};
    static constexpr int kCardCount = 3;
    static constexpr int kSeriesLength = 5;

    qint64 Prize() const { return _prize; }
    void SetPrize(qint64 value);
    qint32 GameFeeInDiamond() const { return _gameFeeInDiamond; }
    void SetGameFeeInDiamond(qint32 value);
    qint64 HiddenChips() const { return _hiddenChips; }
    qint32 ScratchCardCount() const { return _scratchCardCount; }
    void SetScratchCardCount(qint32 value) { _scratchCardCount = value; }
    ScratchCardRowObject* Card(int index) const;

    Q_INVOKABLE void ClosePanel();
    Q_INVOKABLE void OnPlayButtonTap();
    void ScratchCardGameEvent();
    void LockAllCards();
    void RestartGame();
    void WaitAndDisplayWinMessage(qint64 winChips);
    // A card was uncovered: tells the server and starts over.
    void ReportScratchedCard(ScratchCardRowObject* card);

    void SetChips(qint64 value);
    void SetDiamonds(qint32 value);

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void ResetCards();
    Sequence ChipsAnimation(QPointF from);

    qint64 _prize = 0;
    qint32 _gameFeeInDiamond = 0;
    qint64 _hiddenChips = 0;
    qint32 _scratchCardCount = 0;
    qint64 winningChipsValue = 0;
    quint64 m_restart = 0;
};
