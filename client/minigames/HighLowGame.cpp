/*
 * Runs a card guessing game: the player bets, then says of each hidden card whether it ranks
 * higher or lower than the one before. OnShown resets the panel and fetches the limits, and the
 * answer to the bet brings the whole card sequence, so Guess judges each tap here without another
 * request. The card animations start one another and hold the guess buttons locked until the next
 * card is dealt. Lost and Won both lead to CloseResult after a delay. _isHighLowGameRunning
 * decides whether a guess counts and whether a flip goes on to the slide.
 */
#include "minigames/HighLowGame.h"

#include "minigames/MiniGameChips.h"

#include "art/CardManager.h"
#include "core/Clock.h"
#include "core/NumberFormater.h"
#include "net/APIManager.h"
#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/FlyingLayer.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QColor>
#include <QVector3D>

namespace {

// A right guess that continues the game plays two flip halves, a slide and a deal, so the guess
// buttons stay locked for 0.5 + 0.5 + 1.0 + 0.5 = 2.5.
constexpr double kFlipHalfTime = 0.5;
constexpr double kSlideTime = 1.0;
constexpr double kDealTime = 0.5;
// Longer than the whole flip of 1.0, so the losing card, whose face appears at 0.5, can be seen
// for 1.5 before CloseResult turns it back.
constexpr double kLossResultTime = 2.0;
constexpr double kWinResultTime = 3.0;
constexpr double kBetChipsDelay = 0.5;
constexpr int kBetChips = 10;
constexpr int kWinChips = 30;
constexpr double kBetChipsCleanup = 0.5;
constexpr double kWinChipsCleanup = 0.9;

const QColor kLostColor(0xe5, 0x39, 0x35);
const QColor kWinColor(0x43, 0xd1, 0x6e);

// Gives an empty picture name when there is no CardManager.
QString CardBack()
{
    const CardManager* cards = CardManager::Instance();
    return cards ? cards->cardBackSprite : QString();
}

// Two is the least width, not a limit: 7 becomes "07" and 123 stays "123".
QString TwoDigits(qint32 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

HighLowGame::HighLowGame(QObject* parent)
    : Panel(parent)
{
    txtChipsValue = MakeText(QStringLiteral("txtChipsValue"));
    txtDiamondValue = MakeText(QStringLiteral("txtDiamondValue"));
    txtMinBetValue = MakeText(QStringLiteral("txtMinBetValue"));
    txtMaxBetValue = MakeText(QStringLiteral("txtMaxBetValue"));
    txtGuessAndWinMessage = MakeText(QStringLiteral("txtGuessAndWinMessage"));
    txtYourCurrentBetValue = MakeText(QStringLiteral("txtYourCurrentBetValue"));
    txtYouCanWinValue = MakeText(QStringLiteral("txtYouCanWinValue"));
    txtGuessCount = MakeText(QStringLiteral("txtGuessCount"));
    txtGameResult = MakeText(QStringLiteral("txtGameResult"));
    txtCurrencyFormatted = MakeText(QStringLiteral("txtCurrencyFormatted"));
    btnUp = MakeButton(QStringLiteral("btnUp"));
    btnDown = MakeButton(QStringLiteral("btnDown"));
    btnSubmit = MakeButton(QStringLiteral("btnSubmit"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    imgLeftCard = MakeImage(QStringLiteral("imgLeftCard"));
    imgRightCard = MakeImage(QStringLiteral("imgRightCard"));
    transformRightCard = MakeNode(QStringLiteral("transformRightCard"));
    resultBox = MakeNode(QStringLiteral("resultBox"));
    betPanelBeforeGame = MakeNode(QStringLiteral("betPanelBeforeGame"));
    betPanelOfCurrentGame = MakeNode(QStringLiteral("betPanelOfCurrentGame"));
    inputBetAmount = MakeInput(QStringLiteral("inputBetAmount"));

    btnUp->setLabel(QStringLiteral("Up"));
    btnDown->setLabel(QStringLiteral("Down"));
    btnSubmit->setLabel(QStringLiteral("Bet"));
    inputBetAmount->setNumeric(true);
    // The largest qint64, 9223372036854775807, has nineteen digits, so a bet of up to eighteen
    // always fits.
    inputBetAmount->setMaxLength(18);
    inputBetAmount->setPlaceholder(QStringLiteral("Enter bet"));
    resultBox->setVisible(false);
    betPanelOfCurrentGame->setVisible(false);
    txtGuessCount->SetText(QStringLiteral("0"));
    transformRightCard->setPosition(positionCardRight);

    btnUp->OnTap(this, &HighLowGame::OnUpButtonTap);
    btnDown->OnTap(this, &HighLowGame::OnDownButtonTap);
    btnSubmit->OnTap(this, &HighLowGame::OnSubmitButtonTap);
    btnClose->OnTap(this, &HighLowGame::OnCloseButtonTap);
    connect(inputBetAmount, &InputWidget::edited, this, &HighLowGame::SetCurrency);

    // These signals keep both labels up to date on every later change, such as the new balance
    // after a bet. OnShown reads the values of the moment.
    if (UserManager* user = UserManager::Instance()) {
        connect(user, &UserManager::chipsChanged, this, &HighLowGame::SetChips);
        connect(user, &UserManager::diamondsChanged, this, &HighLowGame::SetDiamonds);
    }
}

void HighLowGame::SetGuessCount(qint32 value)
{
    _guessCount = value;
    txtGuessCount->SetText(QString::number(value));
}

void HighLowGame::SetChips(qint64 value)
{
    txtChipsValue->SetText(Utility::GetGameNormalNumberString(value));
}

void HighLowGame::SetDiamonds(qint32 value)
{
    txtDiamondValue->SetText(TwoDigits(value));
}

// Runs on each edit, and is called by hand wherever the code itself sets the field, so that the
// formatted text beside it matches. Typing "12a5" leaves "125".
void HighLowGame::SetCurrency()
{
    // The bet is a whole number: anything else typed into the field is dropped.
    QString digits = inputBetAmount->text();
    digits.removeIf([](QChar c) { return !c.isDigit(); });
    // Written back only when something was dropped, so an ordinary edit leaves the field alone.
    if (digits != inputBetAmount->text())
        inputBetAmount->SetText(digits);
    txtCurrencyFormatted->SetText(NumberFormater::FormatNumberString(digits));
}

// Equal ranks count as right either way: with 7 after 7, both 7 >= 7 and 7 <= 7 hold. With 4 after
// 9, up is wrong and down is right.
bool HighLowGame::IsGuessRight(const QString& current, const QString& next, bool up)
{
    const int currentRank = Utility::GetCardRankForHighLowGame(current);
    const int nextRank = Utility::GetCardRankForHighLowGame(next);
    return up ? nextRank >= currentRank : nextRank <= currentRank;
}

// --- Showing -----------------------------------------------------------------------------------

void HighLowGame::OnShown()
{
    if (const UserManager* user = UserManager::Instance()) {
        SetChips(user->Chips());
        SetDiamonds(user->Diamonds());
    }
    // A game closed midway can leave these locked, since it is the end of an animation or
    // CloseResult that unlocks them.
    btnSubmit->setInteractable(true);
    btnUp->setInteractable(true);
    btnDown->setInteractable(true);
    inputBetAmount->SetText(QString());
    SetCurrency();
    // Gives up a game left unfinished at the last closing: Guess refuses until a new bet is
    // accepted.
    _isHighLowGameRunning = false;
    SetGuessCount(0);
    resultBox->setVisible(false);
    ResetRightCard();
    imgLeftCard->setPicture(CardBack());
    betPanelBeforeGame->setVisible(true);
    betPanelOfCurrentGame->setVisible(false);

    // The limits, the number of turns and the multiplier come with this answer; OnSubmitButtonTap
    // checks the bet against the limits stored here.
    AwaitAnswer(this, APIManager::Instance()->miniGames().HighLowGame(),
                [this](const EventResponse<HighLowGameResponse>& answer) {
                    _minBetValue = answer.result.minBet;
                    _maxBetValue = answer.result.maxBet;
                    _turnCount = answer.result.cardSelectCount;
                    _multiplier = answer.result.reward;
                    txtMinBetValue->SetText(Utility::GetGameNormalNumberString(_minBetValue));
                    txtMaxBetValue->SetText(Utility::GetGameNormalNumberString(_maxBetValue));
                    txtGuessAndWinMessage->SetText(QStringLiteral("Guess ") + QString::number(_turnCount) +
                                                   QStringLiteral(" times and\nwin ") + QString::number(_multiplier) +
                                                   QStringLiteral("x chips!"));
                    imgLeftCard->setPicture(CardBack());
                    imgRightCard->setPicture(CardBack());
                    SetGuessCount(0);
                    betPanelBeforeGame->setVisible(true);
                    betPanelOfCurrentGame->setVisible(false);
                });
}

void HighLowGame::OnHidden()
{
    // Removes the chips this panel has in the air. The flight sequences hold them by QPointer and
    // so notice that they are gone.
    if (UIManager* ui = UIManager::Instance())
        ui->flyingLayer()->DestroyAll(this);
}

void HighLowGame::ResetRightCard()
{
    // A move or turn still running from a game closed midway would carry on past the reset.
    if (Clock* clock = Clock::Instance())
        clock->StopAll(transformRightCard);
    // Stopping leaves the card wherever it was, perhaps halfway across or edge on, so place, turn
    // and picture are all put back.
    transformRightCard->setPosition(positionCardRight);
    transformRightCard->setTurn(0);
    imgRightCard->setPicture(CardBack());
}

void HighLowGame::OnCloseButtonTap()
{
    MyExtension::Close(this);
}

// --- The bet -----------------------------------------------------------------------------------

void HighLowGame::OnSubmitButtonTap()
{
    // Only a bet within the limits is sent. Otherwise the field is corrected and the player has to
    // tap again: with limits of 100 and 5000, an empty field or 50 becomes 100, and 9000 becomes
    // 5000.
    const QString text = inputBetAmount->text().trimmed();
    if (text.isEmpty()) {
        inputBetAmount->SetText(QString::number(_minBetValue));
        SetCurrency();
        return;
    }
    bool ok = false;
    const qint64 bet = text.toLongLong(&ok);
    // The field holds digits only, so a number it cannot hold is one too large.
    if (ok && bet < _minBetValue) {
        inputBetAmount->SetText(QString::number(_minBetValue));
        SetCurrency();
        return;
    }
    if (!ok || bet > _maxBetValue) {
        inputBetAmount->SetText(QString::number(_maxBetValue));
        SetCurrency();
        return;
    }

    AwaitAnswer(this, APIManager::Instance()->miniGames().JoinHighLowGame(bet),
                [this](const EventResponse<JoinHighLowGameResponse>& answer) {
                    const JoinHighLowGameResponse& join = answer.result;
                    // The balance is taken from the answer, not worked out here from the bet.
                    if (UserManager* user = UserManager::Instance())
                        user->SetChips(join.chips);
                    _currentBetAmount = join.BetAmount;
                    txtYourCurrentBetValue->SetText(Utility::GetGameNormalNumberString(join.BetAmount));
                    // A bet of 500 with a multiplier of 3 shows 1500. This is for display; the
                    // amount won comes later with the answer in Won.
                    txtYouCanWinValue->SetText(
                        Utility::GetGameNormalNumberString(join.BetAmount * static_cast<qint64>(_multiplier)));
                    Clock::Instance()->Start(this, ChipsDeductAnimation());
                    betPanelBeforeGame->setVisible(false);
                    betPanelOfCurrentGame->setVisible(true);
                    _isHighLowGameRunning = true;
                    SetGuessCount(0);
                    // Index of the open card on the left. A guess is about the card after it, so a
                    // sequence of n cards allows n - 1 guesses.
                    _currentCardIndex = 0;
                    cardList = join.cards;
                    LockGuessButtons(false);
                    // With an empty sequence the back stays up, and Guess turns every tap away.
                    imgLeftCard->setPicture(cardList.isEmpty() ? CardBack() : Utility::GetCard(cardList.first()));
                    imgRightCard->setPicture(CardBack());
                });
}

// --- Guesses -----------------------------------------------------------------------------------

void HighLowGame::OnUpButtonTap()
{
    Guess(true);
}

void HighLowGame::OnDownButtonTap()
{
    Guess(false);
}

// Compares the open card with the next one in the sequence, then either ends the game or moves one
// card on. The flip only shows an outcome that is already decided here.
void HighLowGame::Guess(bool up)
{
    // A sequence of fewer than two cards leaves nothing to guess.
    if (!_isHighLowGameRunning || _currentCardIndex + 1 >= cardList.size()) {
        if (UIManager* ui = UIManager::Instance())
            ui->DisplayMessagePanel(QStringLiteral("You have to enter bet amount first"));
        return;
    }
    const QString current = cardList.at(_currentCardIndex);
    const QString next = cardList.at(_currentCardIndex + 1);
    // The flip is told not to continue, so it ends with the losing card open. It leaves the guess
    // buttons locked, and CloseResult frees them.
    if (!IsGuessRight(current, next, up)) {
        Clock::Instance()->Start(this, CardRightRotationAnimation(next, false));
        Lost();
        return;
    }
    imgRightCard->setPicture(CardBack());
    // True when the next card is the last: with 4 cards and index 2, 2 + 2 = 4, so the third right
    // guess wins. The flag is cleared before the flip starts, which is why that flip does not go
    // on to the slide although it is passed true.
    if (cardList.size() == _currentCardIndex + 2) {
        _isHighLowGameRunning = false;
        Won();
    }
    Clock::Instance()->Start(this, CardRightRotationAnimation(next, true));
    // Moved on at once, while the card is still turning; the locked buttons keep a second tap from
    // being judged before the player sees the new card.
    ++_currentCardIndex;
    SetGuessCount(_guessCount + 1);
}

void HighLowGame::Lost()
{
    _isHighLowGameRunning = false;
    resultBox->setVisible(true);
    // No new bet can be submitted while the result is up, as the CloseResult still to come would
    // turn over the cards of the new game.
    btnSubmit->setInteractable(false);
    Clock::Instance()->After(kLossResultTime, this, [this] { CloseResult(); });
    txtGameResult->SetText(QStringLiteral("You Lost!"));
    txtGameResult->setColor(kLostColor);
    betPanelBeforeGame->setVisible(true);
    betPanelOfCurrentGame->setVisible(false);
}

// Shows the win at once and asks for the payout alongside. The text starts as "You Win!" and gains
// the amount when the answer arrives; after a refusal it stays as it is and the server's message
// is shown.
void HighLowGame::Won()
{
    resultBox->setVisible(true);
    Clock::Instance()->Start(this, ChipsAnimation());
    btnSubmit->setInteractable(false);
    Clock::Instance()->After(kWinResultTime, this, [this] { CloseResult(); });
    txtGameResult->SetText(QStringLiteral("You Win!"));
    txtGameResult->setColor(kWinColor);
    betPanelBeforeGame->setVisible(true);
    betPanelOfCurrentGame->setVisible(false);

    APIManager::Instance()
        ->miniGames()
        .HighLowGameWinner(_currentBetAmount)
        .OnAnswer(this, [this](const EventResponse<HighLowGameWinnerResponse>& answer) {
            if (!answer.IsSuccess()) {
                if (UIManager* ui = UIManager::Instance())
                    ui->DisplayMessagePanel(answer.message);
                return;
            }
            if (UserManager* user = UserManager::Instance())
                user->SetChips(answer.result.chips);
            txtGameResult->SetText(QStringLiteral("You Win ") +
                                   Utility::GetGameNormalNumberString(answer.result.winChips) + QStringLiteral("!"));
        });
}

// The common end of a won and a lost game: clears the table and the bet field for the next bet.
// The guess buttons become tappable again, but Guess answers with its message until a bet is
// accepted.
void HighLowGame::CloseResult()
{
    btnSubmit->setInteractable(true);
    resultBox->setVisible(false);
    imgLeftCard->setPicture(CardBack());
    imgRightCard->setPicture(CardBack());
    inputBetAmount->SetText(QString());
    SetCurrency();
    LockGuessButtons(false);
    SetGuessCount(0);
}

void HighLowGame::LockGuessButtons(bool locked)
{
    btnUp->setInteractable(!locked);
    btnDown->setInteractable(!locked);
}

// --- Card animations ---------------------------------------------------------------------------

Sequence HighLowGame::CardRightRotationAnimation(QString card, bool continueGame)
{
    // The card name is taken by value because the sequence resumes after its caller has returned,
    // when a reference could be dangling.
    Utility* utility = Utility::Instance();
    LockGuessButtons(true);
    utility->RotateObject(transformRightCard, QVector3D(0, 0, 0), QVector3D(0, 90, 0), kFlipHalfTime);
    co_await Wait(kFlipHalfTime);
    // Swapped at 90 degrees, when the card is edge on and the change cannot be seen. The second
    // half turns back to 0 instead of on to 180, so the face is not mirrored.
    imgRightCard->setPicture(Utility::GetCard(card));
    utility->RotateObject(transformRightCard, QVector3D(0, 90, 0), QVector3D(0, 0, 0), kFlipHalfTime);
    co_await Wait(kFlipHalfTime);
    // The flag is read after the flip, not before, so a game that ended in the meantime gets no
    // slide.
    if (continueGame && _isHighLowGameRunning)
        Clock::Instance()->Start(this, CardRightToLeftMoveAnimation(card));
}

// Slides the opened card onto the left one, making it the card to compare with in the next guess.
// The buttons stay locked at the end, as the deal it starts takes over the lock.
Sequence HighLowGame::CardRightToLeftMoveAnimation(QString card)
{
    LockGuessButtons(true);
    Utility::Instance()->MoveObject(transformRightCard, positionCardRight, positionCardLeft, kSlideTime);
    co_await Wait(kSlideTime);
    // The left picture changes only now that the moving card lies over it; the moving card can
    // then show its back and be dealt again.
    imgLeftCard->setPicture(Utility::GetCard(card));
    imgRightCard->setPicture(CardBack());
    Clock::Instance()->Start(this, CardRightInstantiatedAnimation());
}

// Brings the same right card node in from its starting place as if it were a new card.
Sequence HighLowGame::CardRightInstantiatedAnimation()
{
    LockGuessButtons(true);
    imgRightCard->setPicture(CardBack());
    Utility::Instance()->MoveObject(transformRightCard, positionCardRightInstantiate, positionCardRight, kDealTime);
    co_await Wait(kDealTime);
    // The only unlocking in the chain of card animations, reached once the new card is in place.
    LockGuessButtons(false);
}

// --- Chip flights ------------------------------------------------------------------------------

Sequence HighLowGame::ChipsDeductAnimation()
{
    co_await Wait(kBetChipsDelay);
    FlyingLayer* layer = UIManager::Instance()->flyingLayer();
    const QString chipTemplate = TemplateStore::Instance()->flyingChipsTemplate;
    // OnHidden may destroy chips during one of the waits below. QPointer then turns null, and the
    // cleanup skips those entries.
    QList<QPointer<FlyingObject>> chips;
    // The wait stands before every chip but the first, so ten chips take nine intervals and the
    // first leaves right after the opening delay.
    for (int i = 0; i < kBetChips; ++i) {
        if (i > 0)
            co_await Wait(MiniGameChips::kInterval);
        FlyingObject* chip = layer->Spawn(chipTemplate, chipIconPosition, this, QStringLiteral("highLowBetChip"));
        Utility::Instance()->MoveObject(chip->node, chipIconPosition, currentBetAnchor, MiniGameChips::kFlightTime);
        chips.append(chip);
    }
    // Counted from the launch of the last chip, not from its landing; then all the chips go
    // together.
    co_await Wait(kBetChipsCleanup);
    for (const QPointer<FlyingObject>& chip : chips) {
        if (chip)
            layer->Destroy(chip);
    }
}

// The bet flight in reverse, from the bet to the player's chip icon, with no opening delay and
// with 30 chips, which take 29 intervals.
Sequence HighLowGame::ChipsAnimation()
{
    FlyingLayer* layer = UIManager::Instance()->flyingLayer();
    const QString chipTemplate = TemplateStore::Instance()->flyingChipsTemplate;
    QList<QPointer<FlyingObject>> chips;
    for (int i = 0; i < kWinChips; ++i) {
        if (i > 0)
            co_await Wait(MiniGameChips::kInterval);
        FlyingObject* chip = layer->Spawn(chipTemplate, maxBetAnchor, this, QStringLiteral("highLowWinChip"));
        Utility::Instance()->MoveObject(chip->node, maxBetAnchor, chipIconPosition, MiniGameChips::kFlightTime);
        chips.append(chip);
    }
    co_await Wait(kWinChipsCleanup);
    // Chips already removed by OnHidden are null here and are passed over.
    for (const QPointer<FlyingObject>& chip : chips) {
        if (chip)
            layer->Destroy(chip);
    }
}
