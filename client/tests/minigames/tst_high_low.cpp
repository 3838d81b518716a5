// High-Low against a scripted server on the stepped clock: the bounds and the bet's corrections,
// the rank rule, the card animations that lock the guess buttons, the result boxes, the winner
// report, the chip flights and closing in the middle of a game.
#include "MiniGamesFixture.h"

#include "core/NumberFormater.h"

#include <QtTest>

#include <memory>

namespace {

// The game talks on its own namespace, so every count, payload and answer here has to name it to
// find the game's requests.
const QString kNsp = QStringLiteral("/hi_low");

// The turns and the reward feed the panel's texts. The number of guesses that wins comes from the
// cards dealt at the join: Join offers 5 turns, yet three cards are won with two guesses.
Json Bounds(qint64 min, qint64 max, int turns = 5, int reward = 3)
{
    return Json{{"minBet", min}, {"maxBet", max}, {"cardSelectCount", turns}, {"reward", reward}};
}

} // namespace

// The helpers g, Show and Join are declared outside the slots section, so Qt Test does not take
// them for tests.
class TstHighLow : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        f = std::make_unique<MiniGamesFixture>();
        // The starting chips are set before any game is shown, since the panel displays them on
        // showing. The default join then takes 1000 and leaves 9000.
        f->net.user.SetChips(10000);
        f->lobby->Show();
    }
    void cleanup() { f.reset(); }

    void showingAsksForTheBoundsAndShowsThem()
    {
        Show(Bounds(100, 250000, 5, 3));
        const Json sent = f->LastPayload(QStringLiteral("HiLowGame"), kNsp);
        QCOMPARE(QString::fromStdString(sent.value("playerId", "")), QStringLiteral("p1"));
        QCOMPARE(g()->txtMinBetValue->text(), Utility::GetGameNormalNumberString(qint64(100)));
        QCOMPARE(g()->txtMaxBetValue->text(), Utility::GetGameNormalNumberString(qint64(250000)));
        // The two numbers are the answer's cardSelectCount and reward, and the line break is part
        // of the text.
        QCOMPARE(g()->txtGuessAndWinMessage->text(), QStringLiteral("Guess 5 times and\nwin 3x chips!"));
        QCOMPARE(g()->imgLeftCard->picture(), f->cards.cardBackSprite);
        QCOMPARE(g()->imgRightCard->picture(), f->cards.cardBackSprite);
        QVERIFY(g()->betPanelBeforeGame->visible());
        QVERIFY(!g()->betPanelOfCurrentGame->visible());
        QCOMPARE(g()->txtChipsValue->text(), Utility::GetGameNormalNumberString(qint64(10000)));
    }

    // "field" is what the entry holds after the tap, and "sent" tells whether that tap also
    // joined. A corrected bet is not sent.
    void theBetIsCorrectedToTheNearerBound_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << ""
                               << "100" << false;
        QTest::newRow("below the minimum") << "99"
                                           << "100" << false;
        QTest::newRow("above the maximum") << "5001"
                                           << "5000" << false;
        // Twenty digits do not fit a 64-bit integer, whose largest value is 9223372036854775807.
        // The failed conversion must lead to the maximum and not be mistaken for 0, which would
        // give the minimum.
        QTest::newRow("too large to hold") << "99999999999999999999"
                                           << "5000" << false;
        QTest::newRow("the minimum") << "100"
                                     << "100" << true;
        QTest::newRow("the maximum") << "5000"
                                     << "5000" << true;
        // The comma and the letter are dropped on entry, which leaves 125. That lies within 100 to
        // 5000, so it is sent without a correction.
        QTest::newRow("other characters dropped") << "1,2a5"
                                                  << "125" << true;
    }
    void theBetIsCorrectedToTheNearerBound()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(bool, sent);
        Show(Bounds(100, 5000));
        g()->inputBetAmount->edit(typed);
        g()->btnSubmit->tap();
        QCOMPARE(g()->inputBetAmount->text(), field);
        // A correction uses up the tap: the player sees the new amount and has to submit again to
        // join with it.
        QCOMPARE(f->Sent(QStringLiteral("JoinHiLowGame"), kNsp), sent ? 1 : 0);
        // The default of -1 can equal none of the expected bets, so a missing BetAmount key fails
        // the comparison.
        if (sent)
            QCOMPARE(f->LastPayload(QStringLiteral("JoinHiLowGame"), kNsp).value("BetAmount", qint64(-1)),
                     field.toLongLong());
    }

    void aRefusedFirstShowingCorrectsEveryBetToZero()
    {
        // The Show helper expects success, so the refusal is played out by hand. No bounds have
        // ever arrived, which leaves both at zero.
        g()->Show();
        QVERIFY(f->Fail(QStringLiteral("HiLowGame"), QStringLiteral("High-Low is closed"), kNsp));
        QVERIFY(f->DialogShows(QStringLiteral("High-Low is closed")));
        f->Dialog()->Hide();
        g()->inputBetAmount->edit(QStringLiteral("500"));
        g()->btnSubmit->tap();
        QCOMPARE(g()->inputBetAmount->text(), QStringLiteral("0"));
        QCOMPARE(f->Sent(QStringLiteral("JoinHiLowGame"), kNsp), 0);
        // The first tap turned 500 into 0 without sending. Now 0 lies within the bounds 0 to 0, so
        // the second tap does send it.
        g()->btnSubmit->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("JoinHiLowGame"), kNsp).value("BetAmount", qint64(-1)), 0);
    }

    void aRefusedLaterShowingKeepsTheLastBounds()
    {
        Show(Bounds(100, 5000));
        g()->Hide();
        g()->Show();
        // The refusal brings no bounds, so the 100 and 5000 of the first showing must still be
        // there and not fall back to zero.
        QVERIFY(f->Fail(QStringLiteral("HiLowGame"), QStringLiteral("Try later"), kNsp));
        QCOMPARE(g()->MinBetValue(), 100);
        QCOMPARE(g()->MaxBetValue(), 5000);
    }

    // upRight and downRight tell whether a guess of higher or lower wins for that pair. Equal
    // ranks make both true; otherwise exactly one is true.
    void theRankRuleCountsEqualRanksRightForBoth_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("upRight");
        QTest::addColumn<bool>("downRight");
        QTest::newRow("7 against 7") << "7H"
                                     << "7S" << true << true;
        // The ace ranks above the king, so nothing is higher than it: up fails against a king and
        // down succeeds.
        QTest::newRow("ace on the left, king") << "AS"
                                               << "KD" << false << true;
        QTest::newRow("ace on the left, ace") << "AS"
                                              << "AD" << true << true;
        QTest::newRow("two on the left, three") << "2C"
                                                << "3H" << true << false;
        QTest::newRow("two on the left, two") << "2C"
                                              << "2D" << true << true;
        // Ranks cannot be compared as characters: "T" comes after "J" in the alphabet, though ten
        // is below jack.
        QTest::newRow("ten below jack") << "TS"
                                        << "JH" << true << false;
        QTest::newRow("queen above nine") << "QS"
                                          << "9H" << false << true;
    }
    void theRankRuleCountsEqualRanksRightForBoth()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, upRight);
        QFETCH(bool, downRight);
        // The rule is a static function of the two card names and the guess, so it is tested
        // without showing a game or answering a request.
        QCOMPARE(HighLowGame::IsGuessRight(left, right, true), upRight);
        QCOMPARE(HighLowGame::IsGuessRight(left, right, false), downRight);
    }

    void theJoinTakesTheBetAndDealsTheFirstCard()
    {
        Join({"9H", "KS", "2D"}, 1000, 9000);
        // The chips are those in the join's answer.
        QCOMPARE(f->net.user.Chips(), 9000);
        QCOMPARE(g()->CurrentBetAmount(), 1000);
        QCOMPARE(g()->txtYourCurrentBetValue->text(), Utility::GetGameNormalNumberString(qint64(1000)));
        // The possible win is the bet times the reward from the bounds: 1000 times 3 is 3000.
        QCOMPARE(g()->txtYouCanWinValue->text(), Utility::GetGameNormalNumberString(qint64(3000)));
        QVERIFY(!g()->betPanelBeforeGame->visible());
        QVERIFY(g()->betPanelOfCurrentGame->visible());
        QVERIFY(g()->IsHighLowGameRunning());
        // The first card of the sequence is dealt face up on the left. The right one keeps its
        // back until a guess is made.
        QCOMPARE(g()->imgLeftCard->picture(), Utility::GetCard(QStringLiteral("9H")));
        QCOMPARE(g()->imgRightCard->picture(), f->cards.cardBackSprite);
        QVERIFY(g()->btnUp->interactable());
        QVERIFY(g()->btnDown->interactable());
    }

    void theFieldShowsItsAmountShort()
    {
        // The high maximum leaves room for 1234567. Nothing is submitted: the short form must
        // follow the typing itself.
        Show(Bounds(100, 50000000));
        g()->inputBetAmount->edit(QStringLiteral("1234567"));
        QCOMPARE(g()->txtCurrencyFormatted->text(), NumberFormater::FormatNumberString(QStringLiteral("1234567")));
        // Guards the check above, which would also pass if the formatter returned its input
        // unchanged.
        QVERIFY(g()->txtCurrencyFormatted->text() != QStringLiteral("1234567"));
    }

    void theBetChipsFlyHalfASecondAfterTheJoin()
    {
        Join({"9H", "KS", "2D"});
        // Stops just short of the half second. The next step reaches 0.55 s, when the first chips
        // must be there.
        f->clock.Advance(0.45);
        QCOMPARE(f->Flying(QStringLiteral("highLowBetChip")), 0);
        f->clock.Advance(0.1);
        QVERIFY(f->Flying(QStringLiteral("highLowBetChip")) > 0);
        f->clock.Advance(0.45);
        // Ten chips leave 0.05 seconds apart from 0.5 s on, so the tenth starts at 0.5 + 9 × 0.05
        // = 0.95 s and all are out by 1.0 s.
        QCOMPARE(f->Flying(QStringLiteral("highLowBetChip")), 10);
        // Gone 0.5 seconds after the tenth chip started (at 0.95 s).
        f->clock.Advance(0.4);
        // At 1.4 s even the first chip, out since 0.5 s, is still on the layer. The chips are
        // removed together at the end and not one by one.
        QCOMPARE(f->Flying(QStringLiteral("highLowBetChip")), 10);
        f->clock.Advance(0.1);
        QCOMPARE(f->Flying(QStringLiteral("highLowBetChip")), 0);
    }

    void aRightGuessLocksTheButtonsForTwoAndAHalfSeconds()
    {
        Join({"9H", "KS", "2D"});
        // A king is above the nine, so up is right. The count and the card index move on at the
        // tap; the animation only shows the outcome.
        g()->btnUp->tap();
        QCOMPARE(g()->GuessCount(), 1);
        QCOMPARE(g()->CurrentCardIndex(), 1);
        QVERIFY(!g()->btnUp->interactable());
        f->clock.Advance(0.5);
        // Half way through the turn the card stands edge-on at 90 degrees, which is when its
        // picture can change unseen from the back to the face.
        QCOMPARE(g()->imgRightCard->picture(), Utility::GetCard(QStringLiteral("KS")));
        QCOMPARE(g()->transformRightCard->turn(), 90.0);
        f->clock.Advance(0.5);
        QCOMPARE(g()->transformRightCard->turn(), 0.0);
        // Slides to the left card's place in a second, then the left card shows it.
        f->clock.Advance(1.0);
        QCOMPARE(g()->imgLeftCard->picture(), Utility::GetCard(QStringLiteral("KS")));
        QCOMPARE(g()->imgRightCard->picture(), f->cards.cardBackSprite);
        QVERIFY(!g()->btnDown->interactable());
        // This is 2.45 s after the tap and the buttons are still locked. They open between here
        // and 2.55 s, although the left card has shown the new picture since 2.0 s.
        f->clock.Advance(0.45);
        QVERIFY(!g()->btnDown->interactable());
        f->clock.Advance(0.1);
        QVERIFY(g()->btnDown->interactable());
        QVERIFY(g()->btnUp->interactable());
        // After the slide the right card is back in its own place with its back showing, ready for
        // the next guess.
        QCOMPARE(g()->transformRightCard->position(), g()->positionCardRight);
        QVERIFY(g()->IsHighLowGameRunning());
    }

    void aRunOfRightGuessesWinsAndAsksForThePay()
    {
        Join({"9H", "KS", "2D"}, 1000, 9000);
        g()->btnUp->tap();
        // Goes just past the 2.5 seconds for which the buttons are locked, so the second guess is
        // accepted.
        f->clock.Advance(2.55);
        QCOMPARE(f->Sent(QStringLiteral("HiLowGameWinner"), kNsp), 0);
        g()->btnDown->tap();
        // The third card was the last, so the second right guess wins. The report goes out at the
        // tap and does not wait for the card to turn.
        QCOMPARE(f->Sent(QStringLiteral("HiLowGameWinner"), kNsp), 1);
        // The report names the bet and not the win. The amount won comes back in the answer.
        QCOMPARE(f->LastPayload(QStringLiteral("HiLowGameWinner"), kNsp).value("BetAmount", qint64(0)), 1000);
        QCOMPARE(g()->GuessCount(), 2);
        QVERIFY(!g()->IsHighLowGameRunning());
        QVERIFY(g()->resultBox->visible());
        QCOMPARE(g()->txtGameResult->text(), QStringLiteral("You Win!"));
        QVERIFY(f->Succeed(QStringLiteral("HiLowGameWinner"),
                           Json{{"BetAmount", 1000}, {"winChips", 3000}, {"chips", 12000}}, kNsp));
        // The new total is taken from the answer: 9000 after the bet plus 3000 won is 12000. The
        // result text gains its amount at the same moment.
        QCOMPARE(f->net.user.Chips(), 12000);
        QCOMPARE(g()->txtGameResult->text(),
                 QStringLiteral("You Win ") + Utility::GetGameNormalNumberString(qint64(3000)) + QStringLiteral("!"));
    }

    void aTwoCardSequenceWinsOnTheFirstGuessWithoutASlide()
    {
        Join({"5C", "5D"});
        // Two cards mean a single guess, and equal ranks make either direction right.
        g()->btnDown->tap();
        QCOMPARE(f->Sent(QStringLiteral("HiLowGameWinner"), kNsp), 1);
        // The bet entry is back in view at once, but submitting stays locked until the result box
        // has closed, so no new game starts under the old result.
        QVERIFY(!g()->btnSubmit->interactable());
        QVERIFY(g()->betPanelBeforeGame->visible());
        f->clock.Advance(1.0);
        QCOMPARE(g()->imgRightCard->picture(), Utility::GetCard(QStringLiteral("5D")));
        f->clock.Advance(1.5);
        // No slide: the card stays face up on the right, the left card as dealt.
        QCOMPARE(g()->transformRightCard->position(), g()->positionCardRight);
        QCOMPARE(g()->imgLeftCard->picture(), Utility::GetCard(QStringLiteral("5C")));
        QVERIFY(g()->resultBox->visible());
        // The result box closes 3 seconds after the win.
        f->clock.Advance(0.45);
        QVERIFY(g()->resultBox->visible());
        f->clock.Advance(0.1);
        QVERIFY(!g()->resultBox->visible());
        QVERIFY(g()->btnSubmit->interactable());
        QVERIFY(g()->btnUp->interactable());
        QCOMPARE(g()->imgLeftCard->picture(), f->cards.cardBackSprite);
        QCOMPARE(g()->imgRightCard->picture(), f->cards.cardBackSprite);
        QCOMPARE(g()->GuessCount(), 0);
        QVERIFY(g()->inputBetAmount->text().isEmpty());
    }

    void theWinChipsFlyThirtyFromUnderTheMaximum()
    {
        Join({"5C", "5D"});
        // The first win chip is on the layer at the tap itself, unlike the bet chips, which wait
        // half a second.
        g()->btnUp->tap();
        QCOMPARE(f->Flying(QStringLiteral("highLowWinChip")), 1);
        // The newest object is the last on the layer, so this finds the chip just started and
        // shows where its flight begins.
        auto* first = f->ui.flyingLayer()->AtAs<FlyingObject>(f->ui.flyingLayer()->count() - 1);
        QCOMPARE(first->node->position(), g()->maxBetAnchor);
        f->clock.Advance(1.5);
        // At 0.05 seconds apart the thirtieth chip leaves 29 × 0.05 = 1.45 s after the first.
        // Having 30 here shows that none of the early ones has been removed yet.
        QCOMPARE(f->Flying(QStringLiteral("highLowWinChip")), 30);
        f->clock.Advance(0.9);
        QCOMPARE(f->Flying(QStringLiteral("highLowWinChip")), 0);
    }

    void aLossOnTheFirstGuessSendsNoWinner()
    {
        Join({"KH", "3S", "9D"}, 1000, 9000);
        // Three is below the king, so up is wrong. The third card is never reached.
        g()->btnUp->tap();
        QVERIFY(!g()->IsHighLowGameRunning());
        QCOMPARE(g()->txtGameResult->text(), QStringLiteral("You Lost!"));
        QVERIFY(g()->resultBox->visible());
        QVERIFY(!g()->btnSubmit->interactable());
        f->clock.Advance(1.0);
        QCOMPARE(g()->imgRightCard->picture(), Utility::GetCard(QStringLiteral("3S")));
        // No slide after a loss.
        f->clock.Advance(0.95);
        QCOMPARE(g()->transformRightCard->position(), g()->positionCardRight);
        QVERIFY(g()->resultBox->visible());
        f->clock.Advance(0.1);
        QVERIFY(!g()->resultBox->visible());
        QVERIFY(g()->btnSubmit->interactable());
        QVERIFY(g()->btnUp->interactable());
        QCOMPARE(f->Sent(QStringLiteral("HiLowGameWinner"), kNsp), 0);
        // The bet left the balance with the join's answer, so a loss changes nothing further.
        QCOMPARE(f->net.user.Chips(), 9000);
    }

    void aRefusedWinLeavesTheResultAndTheChips()
    {
        Join({"5C", "5D"}, 1000, 9000);
        // The win is shown before the server has agreed to pay, so a refusal arrives with "You
        // Win!" already on screen. The text then keeps its form without an amount, and the chips
        // stay at 9000.
        g()->btnUp->tap();
        QVERIFY(f->Fail(QStringLiteral("HiLowGameWinner"), QStringLiteral("No game to pay"), kNsp));
        QVERIFY(f->DialogShows(QStringLiteral("No game to pay")));
        QCOMPARE(g()->txtGameResult->text(), QStringLiteral("You Win!"));
        QCOMPARE(f->net.user.Chips(), 9000);
    }

    void aGuessWithoutAGameAsksForTheBet()
    {
        Show(Bounds(100, 5000));
        // The guess buttons are active while no game runs, so the tap gets through and is answered
        // with the dialog instead of a card.
        g()->btnUp->tap();
        QVERIFY(f->DialogShows(QStringLiteral("You have to enter bet amount first")));
    }

    void aRefusedJoinLeavesTheBetEntry()
    {
        Show(Bounds(100, 5000));
        g()->inputBetAmount->edit(QStringLiteral("300"));
        g()->btnSubmit->tap();
        QVERIFY(f->Fail(QStringLiteral("JoinHiLowGame"), QStringLiteral("Not enough chips"), kNsp));
        QVERIFY(f->DialogShows(QStringLiteral("Not enough chips")));
        QVERIFY(!g()->IsHighLowGameRunning());
        QVERIFY(g()->betPanelBeforeGame->visible());
        // The entered amount stays in the field, so the player can change it or try again without
        // typing it anew.
        QCOMPARE(g()->inputBetAmount->text(), QStringLiteral("300"));
    }

    void closingMidGameAbandonsItAndOpeningAgainStartsIdle()
    {
        Join({"9H", "KS", "2D"}, 1000, 9000);
        g()->btnUp->tap();
        // 1.3 s is in the middle of things: the right card is sliding, which it does from 1.0 to
        // 2.0 s, and the bet chips are still flying.
        f->clock.Advance(1.3);
        g()->btnClose->tap();
        QVERIFY(!g()->IsShown());
        // Lets every due time of the abandoned game pass while the panel is closed.
        f->clock.Advance(3.0);
        QCOMPARE(f->Flying(QStringLiteral("highLowBetChip")), 0);
        // Shown directly and not through the helper, so the idle state can be checked before the
        // new bounds arrive.
        g()->Show();
        QVERIFY(!g()->IsHighLowGameRunning());
        QCOMPARE(g()->GuessCount(), 0);
        QCOMPARE(g()->imgLeftCard->picture(), f->cards.cardBackSprite);
        QCOMPARE(g()->imgRightCard->picture(), f->cards.cardBackSprite);
        QCOMPARE(g()->transformRightCard->position(), g()->positionCardRight);
        QCOMPARE(f->Sent(QStringLiteral("HiLowGame"), kNsp), 2);
        QVERIFY(f->Succeed(QStringLiteral("HiLowGame"), Bounds(200, 8000), kNsp));
        QCOMPARE(g()->MinBetValue(), 200);
        QVERIFY(g()->betPanelBeforeGame->visible());
        QVERIFY(g()->btnUp->interactable());
        // A slide left over from the first game would now put the king on the left card, so the
        // clock runs on once more before the back is checked.
        f->clock.Advance(3.0);
        QCOMPARE(g()->imgLeftCard->picture(), f->cards.cardBackSprite);
        QCOMPARE(f->Sent(QStringLiteral("HiLowGameWinner"), kNsp), 0);
    }

    void theChooserOpensTheGameOverTheLobby()
    {
        f->lobby->OnMiniGameButtonTap();
        f->lobby->miniGamesPanel->btnMiniGameHighLow->tap();
        QVERIFY(g()->IsShown());
        // The chooser closes, but the lobby stays shown beneath the game. Joining a table, in
        // contrast, hides the lobby.
        QVERIFY(f->lobby->IsShown());
        QVERIFY(!f->lobby->miniGamesPanel->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("HiLowGame"), kNsp), 1);
    }

private:
    HighLowGame* g() const { return f->highLow; }

    // Shows the game and answers its bounds request, checking that the loader is up exactly while
    // the answer is awaited. A failed check in a helper returns from the helper alone; the test is
    // marked failed but its later lines still run.
    void Show(const Json& bounds)
    {
        g()->Show();
        QVERIFY(f->LoaderShown());
        QVERIFY(f->Succeed(QStringLiteral("HiLowGame"), bounds, kNsp));
        QVERIFY(!f->LoaderShown());
    }

    // Starts a game with the given card sequence, the first of which lies on the left. The bet
    // must be within 100 to 5000: outside it the submit would only correct the field, and there
    // would be no join request to answer.
    void Join(const std::vector<std::string>& cards, qint64 bet = 1000, qint64 chipsAfter = 9000)
    {
        Show(Bounds(100, 5000));
        g()->inputBetAmount->edit(QString::number(bet));
        g()->btnSubmit->tap();
        // chipsAfter is simply handed over as the new balance. The default of 9000 fits 10000 less
        // the default bet, so a test that passes another bet should pass its balance too.
        QVERIFY(f->Succeed(QStringLiteral("JoinHiLowGame"),
                           Json{{"BetAmount", bet}, {"chips", chipsAfter}, {"cards", cards}}, kNsp));
    }

    std::unique_ptr<MiniGamesFixture> f;
};

QTEST_MAIN(TstHighLow)
#include "tst_high_low.moc"
