// The scratch card game against a scripted server on the stepped clock: the terms and the play
// button, strokes that leave marks and uncover a card 1.5 seconds after they began, one card
// locking the others, the report and the restart, the series of five and the zero amount.
#include "MiniGamesFixture.h"

#include "minigames/ScratchCardRowObject.h"

#include <QtTest>

#include <memory>

namespace {

// Passed to the fixture's lookups throughout, because ScriptedServer falls back to "/" and would
// then look at the root socket instead of the game's.
const QString kNsp = QStringLiteral("/scratch_card");

} // namespace

// The tests call the cards' pointer handlers directly and move time only through f->clock, so the
// half-open moments, such as 1.45 against 1.5 seconds, can be hit exactly. Server answers arrive
// only when a test gives them, which lets it look at the state between a request and its reply.
class TstScratchCard : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so the series count, the clock and the recorded
    // requests start afresh. The 5000 chips and 40 diamonds are the balances that later checks
    // count from.
    void init()
    {
        f = std::make_unique<MiniGamesFixture>();
        f->net.user.SetChips(5000);
        f->net.user.SetDiamonds(40);
        f->lobby->Show();
    }
    void cleanup() { f.reset(); }

    void showingAsksForTheTermsWithTheCardsCoveredAndLocked()
    {
        Terms(250000, 5);
        // The default of -1 tells a missing key from a real 0; the same trick guards the other
        // payload checks.
        QCOMPARE(f->LastPayload(QStringLiteral("ScratchCardGame"), kNsp).value("scratchCardCount", -1), 0);
        QCOMPARE(g()->txtPrize->text(), QStringLiteral("Scratch to win up to ") +
                                            Utility::GetGameNormalNumberString(qint64(250000)) +
                                            QStringLiteral(" chips"));
        QVERIFY(g()->panelButtonAndSubTitle->visible());
        QCOMPARE(g()->txtButtonPlayText->text(), QStringLiteral("Play For"));
        QCOMPARE(g()->txtGameFeeInDiamonds->text(), QStringLiteral("5"));
        QVERIFY(g()->imgDiamondOnPlayButton->visible());
        QCOMPARE(g()->txtDiamondValue->text(), QStringLiteral("40"));
        for (int i = 0; i < ScratchCardGame::kCardCount; ++i) {
            QVERIFY(Card(i)->IsCovered());
            QVERIFY(!Card(i)->IsTouchAvailable());
        }
    }

    // A fee of 0 changes the button's wording and hides the diamond parts, but the join request is
    // still sent and still carries the fee, as 0.
    void aFeeOfZeroPlaysForFree()
    {
        Terms(1000, 0);
        QCOMPARE(g()->txtButtonPlayText->text(), QStringLiteral("Play For Free"));
        QVERIFY(!g()->imgDiamondOnPlayButton->visible());
        QVERIFY(!g()->txtGameFeeInDiamonds->visible());
        g()->btnPlay->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("JoinScratchCardGame"), kNsp).value("daimonds", -1), 0);
    }

    void playingHidesTheButtonAndPutsTheAmountUnderEveryCard()
    {
        Play(700, 35);
        QCOMPARE(f->LastPayload(QStringLiteral("JoinScratchCardGame"), kNsp).value("daimonds", -1), 5);
        // The balance comes from the join reply's "diamond" field, which Play fills with 35: the
        // starting 40 less the fee of 5.
        QCOMPARE(f->net.user.Diamonds(), 35);
        QCOMPARE(g()->HiddenChips(), 700);
        QVERIFY(!g()->panelButtonAndSubTitle->visible());
        for (int i = 0; i < ScratchCardGame::kCardCount; ++i) {
            QVERIFY(Card(i)->IsTouchAvailable());
            // Every card gets the same amount, so the choice of card does not affect the prize.
            QCOMPARE(Card(i)->Chips(), 700);
            QCOMPARE(Card(i)->txtChips->text(), Utility::GetGameNormalNumberString(qint64(700)));
            QVERIFY(Card(i)->imgChipsIcon->visible());
            QVERIFY(Card(i)->txtBetterLuck->text().isEmpty());
        }
    }

    // The dialog shows the server's own words, and the button stays visible because only a
    // successful join hides it and unlocks the cards.
    void aRefusedJoinKeepsTheCardsLockedAndTheButton()
    {
        Terms(1000, 5);
        g()->btnPlay->tap();
        QVERIFY(f->Fail(QStringLiteral("JoinScratchCardGame"), QStringLiteral("Not enough diamonds"), kNsp));
        QVERIFY(f->DialogShows(QStringLiteral("Not enough diamonds")));
        QVERIFY(g()->panelButtonAndSubTitle->visible());
        QVERIFY(!Card(0)->IsTouchAvailable());
    }

    void aStrokeOnALockedCardDoesNothing()
    {
        Terms(1000, 5);
        Card(1)->OnBeginDrag(QPointF(100, 100));
        Card(1)->OnDrag(QPointF(150, 120));
        QVERIFY(Card(1)->MaskList().isEmpty());
        // Two seconds is past the 1.5 second uncovering delay, so a timer started by the locked
        // card's stroke would show up as an uncovered card or a report.
        f->clock.Advance(2.0);
        QVERIFY(Card(1)->IsCovered());
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardWinner"), kNsp), 0);
    }

    void aStrokeMarksWhereItPassesUntilItLeavesTheCard()
    {
        Play(700);
        ScratchCardRowObject* card = Card(0);
        card->OnBeginDrag(QPointF(50, 200));
        card->OnDrag(QPointF(110, 200));
        // The stroke covers 60 units. Five places make four steps of 15 on average, so the drag
        // must have added places between its two ends.
        QVERIFY(card->MaskList().size() >= 5);
        QCOMPARE(card->MaskList().first(), QPointF(50, 200));
        QCOMPARE(card->MaskList().last(), QPointF(110, 200));
        // The way between two pointer places is filled, so the trail has no gaps.
        for (int i = 1; i < card->MaskList().size(); ++i)
            QVERIFY(QLineF(card->MaskList().at(i - 1), card->MaskList().at(i)).length() <=
                    ScratchCardRowObject::markRadius());
        QCOMPARE(card->marks().size(), card->MaskList().size());
        const qsizetype marked = card->MaskList().size();
        // This place lies outside the card and ends the stroke. Coming back inside at (200, 200)
        // does not resume it, so the mark count stays as it was; a new OnBeginDrag is needed.
        card->OnDrag(QPointF(400, 200));
        QVERIFY(!card->IsStrokeUnderWay());
        card->OnDrag(QPointF(200, 200));
        QCOMPARE(card->MaskList().size(), marked);
        QVERIFY(card->IsCovered());
    }

    void theCardIsUncoveredOneAndAHalfSecondsAfterTheStrokeBegan()
    {
        Play(700);
        ScratchCardRowObject* card = Card(2);
        // The delay runs from here. The later drag and the pointer's exit neither restart nor
        // cancel it: 0.5 + 0.95 = 1.45 seconds leaves the card covered, and 0.05 more reaches 1.5.
        card->OnBeginDrag(QPointF(170, 230));
        f->clock.Advance(0.5);
        card->OnDrag(QPointF(180, 240));
        card->OnPointerExit();
        f->clock.Advance(0.95);
        QVERIFY(card->IsCovered());
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardWinner"), kNsp), 0);
        f->clock.Advance(0.05);
        QVERIFY(!card->IsCovered());
        QVERIFY(!card->imgCard->visible());
        QVERIFY(card->MaskList().isEmpty());
        // Uncovering one card locks all of them, itself included, so a round can produce only one
        // report.
        for (int i = 0; i < ScratchCardGame::kCardCount; ++i)
            QVERIFY(!Card(i)->IsTouchAvailable());
        const Json sent = f->LastPayload(QStringLiteral("ScratchCardWinner"), kNsp);
        QCOMPARE(sent.value("daimonds", -1), 5);
        QCOMPARE(sent.value("scratchCardCount", -1), 1);
        QCOMPARE(sent.value("amount", qint64(-1)), 700);
        // The count has already risen although the report is still unanswered: it goes up on
        // sending, and the payload carries the raised value.
        QCOMPARE(g()->ScratchCardCount(), 1);
    }

    // Press and release without a drag skips the delay. Waiting 1.6 seconds afterwards goes past
    // the moment when the stroke's timer would have fired, and proves that it does not send a
    // second report.
    void aPlainTapUncoversAtOnce()
    {
        Play(700);
        Card(1)->OnBeginDrag(QPointF(170, 230));
        Card(1)->OnPointerUp();
        QVERIFY(!Card(1)->IsCovered());
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardWinner"), kNsp), 1);
        f->clock.Advance(1.6);
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardWinner"), kNsp), 1);
    }

    // The second stroke begins at 0.7 seconds and would be due at 2.2. The first card opens at 1.5
    // and locks the rest, so at 2.3 the second card must still be covered and only one report
    // sent.
    void twoStrokesOnTwoCardsUncoverOnlyTheFirst()
    {
        Play(700);
        Card(0)->OnBeginDrag(QPointF(100, 100));
        f->clock.Advance(0.7);
        Card(1)->OnBeginDrag(QPointF(100, 100));
        Card(1)->OnDrag(QPointF(140, 100));
        f->clock.Advance(0.8);
        QVERIFY(!Card(0)->IsCovered());
        QVERIFY(Card(1)->IsCovered());
        f->clock.Advance(0.8);
        QVERIFY(Card(1)->IsCovered());
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardWinner"), kNsp), 1);
        QCOMPARE(g()->ScratchCardCount(), 1);
    }

    void aWonCardFliesItsChipsAndAnnouncesTheWinThenStartsOver()
    {
        Play(700);
        Card(0)->OnBeginDrag(QPointF(100, 100));
        Card(0)->OnPointerUp();
        // The reply holds the new total, 5000 + 700, not the amount won.
        QVERIFY(f->Succeed(QStringLiteral("ScratchCardWinner"), Json{{"chips", 5700}}, kNsp));
        QCOMPARE(f->net.user.Chips(), 5700);
        // The first chip starts as soon as the reply arrives, from the scratched card's own
        // position.
        QCOMPARE(f->Flying(QStringLiteral("scratchChip")), 1);
        auto* chip = f->ui.flyingLayer()->AtAs<FlyingObject>(0);
        QCOMPARE(chip->node->position(), Card(0)->position);
        f->clock.Advance(1.5);
        // Thirty chips with the last at 1.45 seconds means one every 0.05 (29 * 0.05). None has
        // been removed yet, although the first started 1.5 seconds ago; they stay until the whole
        // flight is over.
        QCOMPARE(f->Flying(QStringLiteral("scratchChip")), 30);
        f->clock.Advance(0.45);
        // The clock stands at 1.95 seconds here: no dialog and no restart yet. The next step
        // brings it to 2.0, when the win is announced.
        QVERIFY(!f->Dialog()->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 1);
        f->clock.Advance(0.05);
        QVERIFY(f->DialogShows(QStringLiteral("You win ") + Utility::GetGameNormalNumberString(qint64(700)) +
                               QStringLiteral(" chips!")));
        // Gone 0.9 seconds after the thirtieth chip started (at 1.45 s).
        f->clock.Advance(0.3);
        // At 2.3 seconds the chips are all still there; the removal is due at 1.45 + 0.9 = 2.35,
        // and the next step goes to 2.4.
        QCOMPARE(f->Flying(QStringLiteral("scratchChip")), 30);
        f->clock.Advance(0.1);
        QCOMPARE(f->Flying(QStringLiteral("scratchChip")), 0);
        // Started over: the cards covered and locked again, the terms asked for once.
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 2);
        QCOMPARE(f->LastPayload(QStringLiteral("ScratchCardGame"), kNsp).value("scratchCardCount", -1), 1);
        for (int i = 0; i < ScratchCardGame::kCardCount; ++i) {
            QVERIFY(Card(i)->IsCovered());
            QVERIFY(!Card(i)->IsTouchAvailable());
        }
        QVERIFY(f->Succeed(QStringLiteral("ScratchCardGame"), Json{{"prize", 1000}, {"daimondsforGamePlay", 5}}, kNsp));
        QVERIFY(g()->panelButtonAndSubTitle->visible());
    }

    // Plays five full rounds. Reports carry the counts 1 to 5, and the count goes back to 0 after
    // the fifth, so the terms request that follows it sends 0 rather than 5.
    void theFifthReportStartsANewSeries()
    {
        Terms(1000, 5);
        for (int turn = 1; turn <= 5; ++turn) {
            g()->btnPlay->tap();
            QVERIFY(f->Succeed(QStringLiteral("JoinScratchCardGame"), Json{{"diamond", 30}, {"amount", 100}}, kNsp));
            // The remainder picks cards 1, 2, 0, 1, 2, so the rounds do not depend on one
            // particular card.
            Card(turn % 3)->OnBeginDrag(QPointF(100, 100));
            Card(turn % 3)->OnPointerUp();
            QCOMPARE(f->LastPayload(QStringLiteral("ScratchCardWinner"), kNsp).value("scratchCardCount", -1), turn);
            QVERIFY(f->Succeed(QStringLiteral("ScratchCardWinner"), Json{{"chips", 6000}}, kNsp));
            f->clock.Advance(2.0);
            f->Dialog()->Hide();
            // One more than the turn, because Terms already asked once before the loop. Five turns
            // therefore end with six requests, and the 5 second wait below checks that no late
            // restart adds a seventh.
            QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), turn + 1);
            QVERIFY(
                f->Succeed(QStringLiteral("ScratchCardGame"), Json{{"prize", 1000}, {"daimondsforGamePlay", 5}}, kNsp));
        }
        QCOMPARE(f->LastPayload(QStringLiteral("ScratchCardGame"), kNsp).value("scratchCardCount", -1), 0);
        QCOMPARE(g()->ScratchCardCount(), 0);
        f->clock.Advance(5.0);
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 6);
    }

    // The report is left unanswered and the panel hidden and shown again; the count of 1 is kept
    // by the game itself and is sent with the new terms request.
    void theSeriesCountOutlivesTheShowing()
    {
        Play(100);
        Card(0)->OnBeginDrag(QPointF(100, 100));
        Card(0)->OnPointerUp();
        g()->Hide();
        g()->Show();
        QCOMPARE(f->LastPayload(QStringLiteral("ScratchCardGame"), kNsp).value("scratchCardCount", -1), 1);
    }

    // A late reply still updates the balance but must not fly chips or schedule a restart for a
    // closed panel. The next showing asks for the terms itself, so a leftover restart would appear
    // as an extra request.
    void aReportAnsweredAfterClosingStartsOverOnTheNextShowing()
    {
        Play(700);
        Card(0)->OnBeginDrag(QPointF(100, 100));
        Card(0)->OnPointerUp();
        g()->btnClose->tap();
        QVERIFY(f->Succeed(QStringLiteral("ScratchCardWinner"), Json{{"chips", 5700}}, kNsp));
        QCOMPARE(f->net.user.Chips(), 5700);
        QCOMPARE(f->Flying(QStringLiteral("scratchChip")), 0);
        f->clock.Advance(1.0);
        g()->Show();
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 2);
        f->clock.Advance(3.0);
        // The two requests are the one from the first Play and the one from this showing.
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 2);
        g()->Hide();
        Play(700);
        Card(1)->OnBeginDrag(QPointF(100, 100));
        Card(1)->OnPointerUp();
        g()->Hide();
        QVERIFY(f->Succeed(QStringLiteral("ScratchCardWinner"), Json{{"chips", 6400}}, kNsp));
        f->clock.Advance(3.0);
        // The second Play added the third request; the reply that came after hiding adds none.
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 3);
        QVERIFY(!f->LoaderShown());
    }

    // With nothing won there are no chips and no dialog, but the report is still sent with amount
    // 0 and the game starts over once it is answered.
    void aZeroAmountIsBetterLuckNextTime()
    {
        Play(0);
        for (int i = 0; i < ScratchCardGame::kCardCount; ++i) {
            QCOMPARE(Card(i)->txtBetterLuck->text(), QStringLiteral("Better luck\nnext time"));
            QVERIFY(Card(i)->txtChips->text().isEmpty());
            QVERIFY(!Card(i)->imgChipsIcon->visible());
        }
        Card(1)->OnBeginDrag(QPointF(100, 100));
        Card(1)->OnPointerUp();
        QCOMPARE(f->LastPayload(QStringLiteral("ScratchCardWinner"), kNsp).value("amount", qint64(-1)), 0);
        QVERIFY(f->Succeed(QStringLiteral("ScratchCardWinner"), Json{{"chips", 5000}}, kNsp));
        QCOMPARE(f->Flying(QStringLiteral("scratchChip")), 0);
        f->clock.Advance(2.5);
        QVERIFY(!f->Dialog()->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 2);
    }

    // A refused win does not start over: only the first terms request exists after 3 seconds, the
    // cards stay locked and the balance stays at 5000.
    void aRefusedReportOfAWinKeepsTheCardsLocked()
    {
        Play(700);
        Card(0)->OnBeginDrag(QPointF(100, 100));
        Card(0)->OnPointerUp();
        QVERIFY(f->Fail(QStringLiteral("ScratchCardWinner"), QStringLiteral("Nothing to credit"), kNsp));
        QVERIFY(f->DialogShows(QStringLiteral("Nothing to credit")));
        f->clock.Advance(3.0);
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 1);
        QVERIFY(!Card(1)->IsTouchAvailable());
        QCOMPARE(f->net.user.Chips(), 5000);
    }

    // The same refusal after a zero amount is treated like a success: no dialog, and the terms are
    // asked for again within 2 seconds.
    void aRefusedReportOfAZeroAmountStartsOverQuietly()
    {
        Play(0);
        Card(0)->OnBeginDrag(QPointF(100, 100));
        Card(0)->OnPointerUp();
        QVERIFY(f->Fail(QStringLiteral("ScratchCardWinner"), QStringLiteral("Nothing to credit"), kNsp));
        QVERIFY(!f->Dialog()->IsShown());
        f->clock.Advance(2.0);
        QCOMPARE(f->Sent(QStringLiteral("ScratchCardGame"), kNsp), 2);
    }

private:
    ScratchCardGame* g() const { return f->scratch; }
    ScratchCardRowObject* Card(int index) const { return g()->Card(index); }

    // Shows the panel and answers its terms request, leaving the cards covered and locked. A
    // failing QVERIFY in here returns only from this helper; the calling test runs on.
    void Terms(qint64 prize, int fee)
    {
        g()->Show();
        QVERIFY(f->LoaderShown());
        QVERIFY(
            f->Succeed(QStringLiteral("ScratchCardGame"), Json{{"prize", prize}, {"daimondsforGamePlay", fee}}, kNsp));
        QVERIFY(!f->LoaderShown());
    }

    // Brings the game to the point where cards can be scratched. It shows the panel itself, so
    // call it while the panel is closed.
    void Play(qint64 amount, int diamondsLeft = 35)
    {
        Terms(250000, 5);
        g()->btnPlay->tap();
        QVERIFY(f->Succeed(QStringLiteral("JoinScratchCardGame"), Json{{"diamond", diamondsLeft}, {"amount", amount}},
                           kNsp));
    }

    // Owns the game that g() and Card() point into, so pointers taken from them must not outlive
    // the test.
    std::unique_ptr<MiniGamesFixture> f;
};

QTEST_MAIN(TstScratchCard)
#include "tst_scratch_card.moc"
