#pragma once

#include "core/Sequence.h"
#include "ui/Panel.h"

#include <QPointF>
#include <QStringList>

#include <optional>

// High-Low over the lobby: a bet between the server's bounds, a dealt sequence of cards with the
// first face up on the left, and a guess for each following card, higher (up) or lower (down)
// than the left one; equal ranks count as right for both. A wrong guess loses the bet the join
// took; guessing the whole sequence wins the bet times the multiplier, which "HiLowGameWinner"
// asks the server to pay. Every card move, flip and chip flight runs on the clock, the guess
// buttons locked while the cards move.
class HighLowGame : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtChipsValue MEMBER txtChipsValue CONSTANT)
    Q_PROPERTY(TextWidget* txtDiamondValue MEMBER txtDiamondValue CONSTANT)
    Q_PROPERTY(TextWidget* txtMinBetValue MEMBER txtMinBetValue CONSTANT)
    Q_PROPERTY(TextWidget* txtMaxBetValue MEMBER txtMaxBetValue CONSTANT)
    Q_PROPERTY(TextWidget* txtGuessAndWinMessage MEMBER txtGuessAndWinMessage CONSTANT)
    Q_PROPERTY(TextWidget* txtYourCurrentBetValue MEMBER txtYourCurrentBetValue CONSTANT)
    Q_PROPERTY(TextWidget* txtYouCanWinValue MEMBER txtYouCanWinValue CONSTANT)
    Q_PROPERTY(TextWidget* txtGuessCount MEMBER txtGuessCount CONSTANT)
    Q_PROPERTY(TextWidget* txtGameResult MEMBER txtGameResult CONSTANT)
    Q_PROPERTY(TextWidget* txtCurrencyFormatted MEMBER txtCurrencyFormatted CONSTANT)
    Q_PROPERTY(ButtonWidget* btnUp MEMBER btnUp CONSTANT)
    Q_PROPERTY(ButtonWidget* btnDown MEMBER btnDown CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSubmit MEMBER btnSubmit CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(ImageWidget* imgLeftCard MEMBER imgLeftCard CONSTANT)
    Q_PROPERTY(ImageWidget* imgRightCard MEMBER imgRightCard CONSTANT)
    Q_PROPERTY(NodeWidget* transformRightCard MEMBER transformRightCard CONSTANT)
    Q_PROPERTY(NodeWidget* resultBox MEMBER resultBox CONSTANT)
    Q_PROPERTY(NodeWidget* betPanelBeforeGame MEMBER betPanelBeforeGame CONSTANT)
    Q_PROPERTY(NodeWidget* betPanelOfCurrentGame MEMBER betPanelOfCurrentGame CONSTANT)
    Q_PROPERTY(InputWidget* inputBetAmount MEMBER inputBetAmount CONSTANT)
    // Canvas places the view draws at and the chips fly between.
    Q_PROPERTY(QPointF positionCardLeft MEMBER positionCardLeft CONSTANT)
    Q_PROPERTY(QPointF chipIconPosition MEMBER chipIconPosition CONSTANT)
    Q_PROPERTY(QPointF currentBetAnchor MEMBER currentBetAnchor CONSTANT)
    Q_PROPERTY(QPointF maxBetAnchor MEMBER maxBetAnchor CONSTANT)
public:
    explicit HighLowGame(QObject* parent = nullptr);

    TextWidget* txtChipsValue;
    TextWidget* txtDiamondValue;
    TextWidget* txtMinBetValue;
    TextWidget* txtMaxBetValue;
    TextWidget* txtGuessAndWinMessage;
    TextWidget* txtYourCurrentBetValue;
    TextWidget* txtYouCanWinValue;
    TextWidget* txtGuessCount;
    TextWidget* txtGameResult;
    TextWidget* txtCurrencyFormatted;
    ButtonWidget* btnUp;
    ButtonWidget* btnDown;
    ButtonWidget* btnSubmit;
    ButtonWidget* btnClose;
    ImageWidget* imgLeftCard;
    ImageWidget* imgRightCard;
    // Where the right card is and how far it is turned; the left card never moves.
    NodeWidget* transformRightCard;
    NodeWidget* resultBox;
    NodeWidget* betPanelBeforeGame;
    NodeWidget* betPanelOfCurrentGame;
    InputWidget* inputBetAmount;

    // Resting places of the two cards, where a new right card starts (200 units above its
    // place), and the chip flights' ends.
    const QPointF positionCardLeft{800, 590};
    const QPointF positionCardRight{1120, 590};
    const QPointF positionCardRightInstantiate{1120, 390};
    const QPointF chipIconPosition{180, 250};
    const QPointF currentBetAnchor{1580, 560};
    const QPointF maxBetAnchor{1580, 470};

    qint64 MinBetValue() const { return _minBetValue; }
    qint64 MaxBetValue() const { return _maxBetValue; }
    qint32 Multiplier() const { return _multiplier; }
    qint32 TurnCount() const { return _turnCount; }
    qint32 GuessCount() const { return _guessCount; }
    void SetGuessCount(qint32 value);
    bool IsHighLowGameRunning() const { return _isHighLowGameRunning; }
    qint32 CurrentCardIndex() const { return _currentCardIndex; }
    qint64 CurrentBetAmount() const { return _currentBetAmount; }
    const QStringList& CardList() const { return cardList; }

    // Whether a guess on `next` after `current` is right: up when `next` is not lower, down when
    // it is not higher (by rank alone, two lowest, ace highest).
    static bool IsGuessRight(const QString& current, const QString& next, bool up);

    Q_INVOKABLE void OnSubmitButtonTap();
    Q_INVOKABLE void OnUpButtonTap();
    Q_INVOKABLE void OnDownButtonTap();
    Q_INVOKABLE void OnCloseButtonTap();
    Q_INVOKABLE void SetCurrency();

    void SetChips(qint64 value);
    void SetDiamonds(qint32 value);

protected:
    void OnShown() override;
    void OnHidden() override;

private:
    void Guess(bool up);
    void Lost();
    void Won();
    void CloseResult();
    void LockGuessButtons(bool locked);
    void ResetRightCard();
    Sequence CardRightRotationAnimation(QString card, bool continueGame);
    Sequence CardRightToLeftMoveAnimation(QString card);
    Sequence CardRightInstantiatedAnimation();
    Sequence ChipsDeductAnimation();
    Sequence ChipsAnimation();

    qint64 _minBetValue = 0;
    qint64 _maxBetValue = 0;
    qint32 _multiplier = 0;
    qint32 _turnCount = 0;
    qint32 _guessCount = 0;
    bool _isHighLowGameRunning = false;
    qint32 _currentCardIndex = 0;
    qint64 _currentBetAmount = 0;
    QStringList cardList;
};
