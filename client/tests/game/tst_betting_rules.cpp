// The betting rules without a window: the bet range in its two modes, the buttons a turn offers,
// and the pre-bet choices.
#include "game/BetRange.h"
#include "game/PreBetState.h"
#include "game/TurnOptions.h"

#include <QtTest>

#include <vector>

namespace {

// One tap and what the range shows after it.
struct Step
{
    char tap; // '+', '-', 'r' (a new range: twice the first one) or 0 (the first range)
    qint64 amount;
    bool minus;
    bool plus;
    bool raised;
};

// Sets only whose turn it is; the tests fill in the buttons, the side show and the pre-bets
// themselves.
TurnPlayerResponse Turn(const QString& playerId)
{
    TurnPlayerResponse turn;
    turn.playerId = playerId;
    return turn;
}

// The three numbers are in the order pack, blind, chaal and share one type, so a swapped pair
// would still compile.
TurnPlayerResponse::PreBet PreBet(const QString& playerId, qint32 pack, qint32 blind, qint32 chaal)
{
    TurnPlayerResponse::PreBet entry;
    entry.playerId = playerId;
    entry.isPack = pack;
    entry.isBlind = blind;
    entry.isChaal = chaal;
    return entry;
}

} // namespace

// Lets a test table hold a list of steps as a column. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace and before the first use.
Q_DECLARE_METATYPE(std::vector<Step>)

class TstBettingRules : public QObject
{
    Q_OBJECT

private slots:
    // With noLimit set, plus doubles the amount and minus halves it; without it, the amount only
    // switches between the minimum and the maximum. Each step lists the state expected after its
    // tap.
    void range_data()
    {
        QTest::addColumn<qint64>("minChaal");
        QTest::addColumn<qint64>("maxChaal");
        QTest::addColumn<bool>("noLimit");
        QTest::addColumn<std::vector<Step>>("steps");

        // Plus goes away once the amount has reached the maximum of 800, and minus once it is back
        // at the minimum of 100.
        QTest::newRow("doubling 100..800")
            << qint64(100) << qint64(800) << true
            << std::vector<Step>{{0, 100, false, true, false},  {'+', 200, true, true, true},
                                 {'+', 400, true, true, true},  {'+', 800, true, false, true},
                                 {'-', 400, true, true, true},  {'-', 200, true, true, true},
                                 {'-', 100, false, true, false}};
        // The maximum decides whether plus is offered and does not cap the result: 100 is below
        // 150, so one more doubling is allowed and gives 200, after which plus is hidden.
        QTest::newRow("doubling, maximum below twice the minimum")
            << qint64(100) << qint64(150) << true
            << std::vector<Step>{
                   {0, 100, false, true, false}, {'+', 200, true, false, true}, {'-', 100, false, true, false}};
        // Starts from 75, goes up through 150 to 300 and comes back through the same amounts. The
        // maximum of 600 is not reached, so plus stays shown throughout.
        QTest::newRow("doubling, odd amounts halve toward zero") << qint64(75) << qint64(600) << true
                                                                 << std::vector<Step>{{0, 75, false, true, false},
                                                                                      {'+', 150, true, true, true},
                                                                                      {'+', 300, true, true, true},
                                                                                      {'-', 150, true, true, true},
                                                                                      {'-', 75, false, true, false}};
        // The new range is 200 to 1600. The amount is 200 before and after, but now it is the
        // minimum, so the raise is gone and minus is hidden.
        QTest::newRow("doubling ignores a raise when the range changes")
            << qint64(100) << qint64(800) << true
            << std::vector<Step>{{'+', 200, true, true, true}, {'r', 200, false, true, true}};
        QTest::newRow("two-step with a maximum")
            << qint64(50) << qint64(100) << false
            << std::vector<Step>{
                   {0, 50, false, true, false}, {'+', 100, true, false, true}, {'-', 50, false, true, false}};
        // A maximum of 0 means that there is no second step, so neither button is shown.
        QTest::newRow("two-step without a maximum")
            << qint64(50) << qint64(0) << false << std::vector<Step>{{0, 50, false, false, false}};
        // The new range is 200 to 400. The player had raised, so the amount moves to the new
        // maximum of 400 and still counts as raised.
        QTest::newRow("two-step keeps a raise: the new maximum")
            << qint64(100) << qint64(200) << false
            << std::vector<Step>{{'+', 200, true, false, true}, {'r', 400, true, false, true}};
        // The raise was taken back before the range changed, so the amount follows the new minimum
        // of 200 and not the new maximum of 400.
        QTest::newRow("two-step without a raise: the new minimum")
            << qint64(100) << qint64(200) << false
            << std::vector<Step>{
                   {'+', 200, true, false, true}, {'-', 100, false, true, false}, {'r', 200, false, true, false}};
    }
    // All steps of a row work on one range object, so each expected state depends on the taps
    // before it.
    void range()
    {
        QFETCH(qint64, minChaal);
        QFETCH(qint64, maxChaal);
        QFETCH(bool, noLimit);
        QFETCH(std::vector<Step>, steps);
        BetRange range;
        // The first range is set before any step. A step with tap 0 matches none of the branches
        // below and so checks this starting state.
        range.SetRange(minChaal, maxChaal, noLimit);
        int i = 0;
        for (const Step& step : steps) {
            if (step.tap == '+')
                range.Plus();
            else if (step.tap == '-')
                range.Minus();
            else if (step.tap == 'r')
                range.SetRange(minChaal * 2, maxChaal * 2, noLimit);
            // Names the failing step, counted from 0, because the row name is the same for all
            // steps of a row.
            const QByteArray at = "step " + QByteArray::number(i++);
            QVERIFY2(range.Amount() == step.amount, at);
            QVERIFY2(range.MinusShown() == step.minus, at);
            QVERIFY2(range.PlusShown() == step.plus, at);
            QVERIFY2(range.IsRaised() == step.raised, at);
        }
    }

    void resetStartsTheNextTurnFromItsRange()
    {
        BetRange range;
        range.SetRange(100, 800, true);
        // Raises to 200 so that Reset has an amount and a raise to clear.
        range.Plus();
        range.HideButtons();
        QVERIFY(!range.PlusShown() && !range.MinusShown());
        range.Reset();
        QCOMPARE(range.Amount(), 0);
        QCOMPARE(range.Min(), 0);
        QCOMPARE(range.Max(), 0);
        QVERIFY(!range.IsRaised());
        // Reset also takes back HideButtons; without that the next turn would start with both
        // buttons hidden.
        QVERIFY(range.PlusShown() && range.MinusShown());
        // A turn message with the old range counts as a new range again.
        QVERIFY(range.Differs(100, 800));
        range.SetRange(100, 800, true);
        // The range just set does not count as a change, while a change at either end alone does.
        QVERIFY(!range.Differs(100, 800));
        QVERIFY(range.Differs(100, 900));
        QVERIFY(range.Differs(200, 800));
    }

    void turnButtons_data()
    {
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("askedBySideShow");
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("sideShow");
        QTest::addColumn<bool>("blind");
        QTest::addColumn<bool>("chaal");
        // The words of the offered buttons, in the order in which the test collects them, or
        // "none" when the turn offers no bet panel at all.
        QTest::addColumn<QString>("offered");

        // Both flags are set, but only show is offered next to chaal.
        QTest::newRow("show wins over side show") << "p1"
                                                  << "" << true << true << false << true << "show chaal";
        QTest::newRow("side show") << "p1"
                                   << "" << false << true << false << true << "sideshow chaal";
        // Blind and chaal are alternatives: with both flags set, only blind is offered.
        QTest::newRow("blind wins over chaal") << "p1"
                                               << "" << false << false << true << true << "blind";
        QTest::newRow("chaal not enabled") << "p1"
                                           << "" << false << false << false << false << "";
        QTest::newRow("blind, chaal not enabled") << "p1"
                                                  << "" << false << false << true << false << "blind";
        // Every button flag is set, yet nothing is offered, because the own player is p1 and the
        // turn is p2's.
        QTest::newRow("another player's turn") << "p2"
                                               << "" << true << true << true << true << "none";
        // The own player has asked p3 for a side show and waits for the answer, so the turn offers
        // no bet panel although show and chaal are enabled.
        QTest::newRow("own turn under a side show") << "p1"
                                                    << "p3" << true << false << false << true << "none";
    }
    void turnButtons()
    {
        QFETCH(QString, turn);
        QFETCH(QString, askedBySideShow);
        QFETCH(bool, show);
        QFETCH(bool, sideShow);
        QFETCH(bool, blind);
        QFETCH(bool, chaal);
        QFETCH(QString, offered);
        TurnPlayerResponse record = Turn(turn);
        record.enableShowButton = show;
        record.enableSideShowButton = sideShow;
        record.enableBlindButton = blind;
        record.enableChaalButton = chaal;
        // The player whose turn it is counts as the one asking; rows that name no asked player
        // leave the side show as the record has it by default.
        if (!askedBySideShow.isEmpty()) {
            record.sideshow.fromPlayerId = turn;
            record.sideshow.toPlayerId = askedBySideShow;
        }
        const TurnOptions options = TurnOptions::For(record, QStringLiteral("p1"));
        QStringList shown;
        if (options.show)
            shown << "show";
        if (options.sideShow)
            shown << "sideshow";
        if (options.blind)
            shown << "blind";
        if (options.chaal)
            shown << "chaal";
        QCOMPARE(options.betPanel, offered != QLatin1String("none"));
        // Without a bet panel all four button flags must be off as well, so no button is left on
        // behind a missing panel.
        QCOMPARE(shown.join(' '), options.betPanel ? offered : QString());
    }

    void preBetsOfATurn_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The number of pre-bet entries kept. The record built below holds two for p1 and one for
        // p3, so a row gets both own entries or none.
        QTest::addColumn<int>("entries");

        QTest::newRow("another player's turn") << "p1"
                                               << "p2"
                                               << ""
                                               << "" << 2;
        QTest::newRow("own turn") << "p1"
                                  << "p1"
                                  << ""
                                  << "" << 0;
        // The own player is the one asked, and must answer the side show instead of choosing a
        // pre-bet.
        QTest::newRow("own side show asked") << "p1"
                                             << "p2"
                                             << "p2"
                                             << "p1" << 0;
        // The own player is the one asking; this side of a side show gets no pre-bets either.
        QTest::newRow("own side show request") << "p1"
                                               << "p2"
                                               << "p1"
                                               << "p3" << 0;
        // A side show between two other players leaves the own pre-bets in place.
        QTest::newRow("others' side show") << "p1"
                                           << "p2"
                                           << "p2"
                                           << "p3" << 2;
        QTest::newRow("no own player") << ""
                                       << "p2"
                                       << ""
                                       << "" << 0;
    }
    void preBetsOfATurn()
    {
        QFETCH(QString, own);
        QFETCH(QString, turn);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, entries);
        TurnPlayerResponse record = Turn(turn);
        record.sideshow.fromPlayerId = from;
        record.sideshow.toPlayerId = to;
        // The p3 entry stands between the two own ones, so filtering by player is tested too. The
        // own entries differ in their blind value, 2 and 1, which shows their order.
        record.defaultButtons = {PreBet(QStringLiteral("p1"), 1, 2, -1), PreBet(QStringLiteral("p3"), 0, 0, 0),
                                 PreBet(QStringLiteral("p1"), 0, 1, -1)};
        const TurnOptions options = TurnOptions::For(record, own);
        QCOMPARE(options.preBets.size(), entries);
        // Reading an entry of an empty list below would be out of range.
        if (entries == 0)
            return;
        // The own entries in list order: the last one is what the panel is left with.
        QCOMPARE(options.preBets.at(0).isBlind, 2);
        QCOMPARE(options.preBets.at(1).isBlind, 1);
    }

    // 0 is off, 1 is on for now and 2 is on permanently. Any other value, such as -1 or 7, hides
    // the button.
    void preBetValues_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("permanent");
        QTest::newRow("0") << 0 << true << false << false;
        QTest::newRow("1") << 1 << true << true << false;
        QTest::newRow("2") << 2 << true << true << true;
        QTest::newRow("-1") << -1 << false << true << true;
        QTest::newRow("7") << 7 << false << true << true;
    }
    void preBetValues()
    {
        QFETCH(int, value);
        QFETCH(bool, shown);
        QFETCH(bool, on);
        QFETCH(bool, permanent);
        PreBetState state;
        // A value that is not offered hides the button and leaves the rest as the last one set.
        state.Set(PreBetState::Choice::Blind, 2);
        // Blind was just set to 2, so it is on and permanent. The values 0 and 1 must overwrite
        // that, whereas -1 and 7 must leave both as they are and only hide the button.
        state.Set(PreBetState::Choice::Blind, value);
        const PreBetState::Look& blind = state.Of(PreBetState::Choice::Blind);
        QCOMPARE(blind.shown, shown);
        QCOMPARE(blind.on, on);
        QCOMPARE(blind.clicked, on);
        QCOMPARE(blind.permanent, permanent);

        // Pack follows a different rule: it is shown for every value, and any value but 0 turns it
        // on, so -1 and 7 count as on here.
        state.Set(PreBetState::Choice::Pack, value);
        const PreBetState::Look& pack = state.Of(PreBetState::Choice::Pack);
        QVERIFY(pack.shown);
        QCOMPARE(pack.on, value != 0);
        QCOMPARE(pack.clicked, value != 0);
    }

    // The toggle read by IsOn and the look read by Of are separate: clearing the toggles must not
    // change how a button is drawn.
    void clearingTheTogglesKeepsTheLooks()
    {
        PreBetState state;
        state.Set(PreBetState::Choice::Chaal, 2);
        state.Set(PreBetState::Choice::Blind, PreBetState::kHidden);
        // TurnOn sets the toggle alone and does not mark the button as clicked, unlike Set with a
        // non-zero value.
        state.TurnOn(PreBetState::Choice::Pack);
        QVERIFY(state.IsOn(PreBetState::Choice::Pack));
        QVERIFY(!state.Of(PreBetState::Choice::Pack).clicked);
        state.ClearToggles();
        for (PreBetState::Choice choice :
             {PreBetState::Choice::Pack, PreBetState::Choice::Blind, PreBetState::Choice::Chaal})
            QVERIFY(!state.IsOn(choice));
        // Chaal was set to 2 before the clearing, and its look still says clicked and permanent.
        QVERIFY(state.Of(PreBetState::Choice::Chaal).clicked);
        QVERIFY(state.Of(PreBetState::Choice::Chaal).permanent);
        // A button hidden before the clearing must not come back through it.
        QVERIFY(!state.Of(PreBetState::Choice::Blind).shown);
    }
};

// The rules are plain objects without a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TstBettingRules)
#include "tst_betting_rules.moc"
