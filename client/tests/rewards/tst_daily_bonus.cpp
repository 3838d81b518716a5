// The daily bonus: the seven tiles after the position rewrite (claimed days dimmed, today marked,
// zero amounts hidden), the claim with its animations on the clock, the totals, and a refused
// claim.
#include "RewardsFixture.h"

#include "store/DailyBonusDayObject.h"

#include <QtTest>

#include <memory>

namespace {

// The seven days as the server sends them, numbered from `first`.
Json Days(int first)
{
    // The two arrays run in parallel. Index 0 has chips alone, index 2 diamonds alone and index 4
    // both; zeroAmountsHideTheirLines picks its tiles by these positions, so changing an amount
    // here can break it.
    const qint64 chips[] = {1000, 2000, 0, 5000, 7500, 10000, 25000};
    const int diamonds[] = {0, 0, 1, 0, 2, 0, 5};
    Json list = Json::array();
    for (int i = 0; i < 7; ++i)
        list.push_back(Json{{"bonusDayNumber", first + i},
                            {"bonusChips", chips[i]},
                            {"bonusDiamonds", diamonds[i]},
                            {"isSurprise", i == 6}});
    return list;
}

// `today` uses the server's numbering, so it has to lie between `first` and `first + 6`. The
// amounts are those of the claim and need not match the day's tile: Bonus(5, 5000, 0) claims 5000
// chips while tile 5 lists 7500 and 2 diamonds.
Json Bonus(int today, qint64 chips, int diamonds, bool surprise = false, int first = 1)
{
    return Json{{"bonusDayNumber", today},
                {"bonusChips", chips},
                {"bonusDiamonds", diamonds},
                {"isSurprise", surprise},
                {"dayList", Days(first)}};
}

} // namespace

// Only tilesOfToday goes through the lobby, whose dailyBonusDue signal is connected to SetData;
// the other tests parse a Bonus record and call SetData themselves. Animations move only when a
// test advances the fixture's clock, so seconds of play cost no real waiting.
class TstDailyBonus : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row as well. Each row needs a panel that was never shown, since marks
    // on the tiles can outlive a showing.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<RewardsFixture>();
    }
    void cleanup() { f.reset(); }

    // The lobby's "GetDailyBonus" answer opens the panel, on any day of the cycle, whatever
    // numbers the server gives its days.
    void tilesOfToday_data()
    {
        // The expected position is today - first + 1: for the cycle numbered from 8, day 11 gives
        // 11 - 8 + 1 = 4.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("today");
        QTest::addColumn<int>("position");
        QTest::newRow("first day") << 1 << 1 << 1;
        QTest::newRow("seventh day") << 1 << 7 << 7;
        QTest::newRow("fourth of a cycle numbered from 8") << 8 << 11 << 4;
    }
    void tilesOfToday()
    {
        QFETCH(int, first);
        QFETCH(int, today);
        QFETCH(int, position);
        // Showing the lobby is what sends the "GetDailyBonus" request answered on the next line.
        f->lobby->Show();
        QVERIFY(f->Succeed(QStringLiteral("GetDailyBonus"), Bonus(today, 5000, 0, false, first)));
        QVERIFY(f->dailyBonus->IsShown());
        // SetData replaces the server's number with the position in the week, so the third row
        // holds 4 here, not 11.
        QCOMPARE(f->dailyBonus->data.bonusDayNumber, position);
        for (int i = 0; i < 7; ++i) {
            const DailyBonusDayObject* day = f->dailyBonus->Day(i);
            // Labels keep the server's numbers while the marks go by position. In the third row
            // the tiles read Day 8 to Day 14, indexes 0 to 2 are dimmed and index 3, Day 11, is
            // marked.
            QCOMPARE(day->txtDay->text(), QStringLiteral("Day %1").arg(first + i));
            QCOMPARE(day->imgBlurPanel->visible(), i < position - 1);
            QCOMPARE(day->imgIconAnimation->visible(), i == position - 1);
        }
        // The headline amount comes from the answer's own bonusChips, not from the tile of today.
        QCOMPARE(f->dailyBonus->textChips->text(), Utility::GetGameNormalNumberString(qint64(5000)));
        QVERIFY(f->dailyBonus->btnClaim->visible());
        QVERIFY(f->dailyBonus->btnClose->visible());
    }

    void zeroAmountsHideTheirLines()
    {
        f->dailyBonus->SetData(FromJson<GetDailyBonusResponse>(Bonus(1, 1000, 0)));
        // From Days: index 0 is 1000 chips and no diamonds, index 2 no chips and 1 diamond, index
        // 4 7500 chips and 2 diamonds.
        const DailyBonusDayObject* chipsOnly = f->dailyBonus->Day(0);
        const DailyBonusDayObject* diamondsOnly = f->dailyBonus->Day(2);
        const DailyBonusDayObject* both = f->dailyBonus->Day(4);
        QVERIFY(chipsOnly->txtChips->visible());
        QVERIFY(!chipsOnly->txtDiamond->visible());
        QVERIFY(!diamondsOnly->txtChips->visible());
        QVERIFY(diamondsOnly->txtDiamond->visible());
        QCOMPARE(diamondsOnly->txtDiamond->text(), QStringLiteral("1"));
        QVERIFY(both->txtChips->visible());
        QCOMPARE(both->txtChips->text(), Utility::GetGameNormalNumberString(qint64(7500)));
        QCOMPARE(both->txtDiamond->text(), QStringLiteral("2"));
    }

    // Later showings set the claimed days and the days to come again, but today's mark of an
    // earlier showing and today's dimming stay as they were.
    void laterShowingKeepsEarlierMarks()
    {
        f->dailyBonus->SetData(FromJson<GetDailyBonusResponse>(Bonus(2, 2000, 0)));
        f->dailyBonus->ClosePanle();
        QVERIFY(!f->dailyBonus->IsShown());
        // The same panel is shown again for day 3. Index 1, today of the first showing, becomes a
        // claimed day and is dimmed.
        f->dailyBonus->SetData(FromJson<GetDailyBonusResponse>(Bonus(3, 0, 1)));
        QVERIFY(f->dailyBonus->Day(0)->imgBlurPanel->visible());
        QVERIFY(f->dailyBonus->Day(1)->imgBlurPanel->visible());
        // This mark is left from the first showing: two tiles are marked now, index 1 and index 2.
        QVERIFY(f->dailyBonus->Day(1)->imgIconAnimation->visible());
        QVERIFY(f->dailyBonus->Day(2)->imgIconAnimation->visible());
        QVERIFY(!f->dailyBonus->Day(2)->imgBlurPanel->visible());
    }

    // From the answer to the closing of the panel: 3.2 s with chips and diamonds, 2.4 s chips
    // alone, 0.8 s diamonds alone, at once with neither; the totals come from the answer.
    void claimPlaysItsAnimations_data()
    {
        QTest::addColumn<qint64>("chips");
        QTest::addColumn<int>("diamonds");
        QTest::addColumn<double>("seconds");
        // The two parts run one after the other, chips first: 2.4 s + 0.8 s = 3.2 s.
        QTest::newRow("chips and diamonds") << qint64(7500) << 2 << 3.2;
        QTest::newRow("chips alone") << qint64(5000) << 0 << 2.4;
        QTest::newRow("diamonds alone") << qint64(0) << 1 << 0.8;
        QTest::newRow("neither") << qint64(0) << 0 << 0.0;
    }
    void claimPlaysItsAnimations()
    {
        QFETCH(qint64, chips);
        QFETCH(int, diamonds);
        QFETCH(double, seconds);
        f->dailyBonus->SetData(FromJson<GetDailyBonusResponse>(Bonus(5, chips, diamonds)));
        f->dailyBonus->btnClaim->tap();
        QVERIFY(f->ui.loader()->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("AddDailyBonus")), 1);
        QCOMPARE(f->LastPayload(QStringLiteral("AddDailyBonus")), (Json{{"playerId", "p1"}}));
        // The answer carries new totals, not amounts to add: the user ends with exactly 257500
        // chips and 14 diamonds in each row, whatever the bonus was.
        QVERIFY(f->Succeed(QStringLiteral("AddDailyBonus"), Json{{"chips", 257500}, {"diamond", 14}}));
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(f->net.user.Chips(), qint64(257500));
        QCOMPARE(f->net.user.Diamonds(), 14);
        // With nothing to animate the panel closes while the answer is handled, so the clock is
        // not needed.
        if (seconds == 0) {
            QVERIFY(!f->dailyBonus->IsShown());
            return;
        }
        QVERIFY(f->dailyBonus->IsShown());
        QVERIFY(!f->dailyBonus->btnClaim->visible());
        QVERIFY(!f->dailyBonus->btnClose->visible());
        double now = 0;
        // Takes a time counted from the answer and advances the clock by the difference, so calls
        // must come in rising order. For chips alone it goes to 1.48, 2.35 and 2.45 s.
        const auto advanceTo = [&](double when) {
            f->clock.Advance(when - now);
            now = when;
        };
        if (chips > 0) {
            // All thirty chips are out after 1.45 s.
            advanceTo(1.48);
            // Every piece is still alive at this moment, both in the panel's own list and on the
            // layer it flies on.
            QCOMPARE(f->dailyBonus->Pieces().size(), DailyBonusPanel::kChipPieces);
            QCOMPARE(f->ui.flyingLayer()->count(), DailyBonusPanel::kChipPieces);
        }
        if (diamonds > 0) {
            // The diamond flight is the last part, so it starts kDiamondFlight before the end;
            // 0.05 s into it the chips are gone and a single piece carries the whole amount as its
            // label.
            advanceTo(seconds - DailyBonusPanel::kDiamondFlight + 0.05);
            QCOMPARE(f->dailyBonus->Pieces().size(), 1);
            QCOMPARE(f->dailyBonus->Pieces().front()->label(), QString::number(diamonds));
        }
        // Checking 0.05 s before and after the expected end pins the closing time from both sides.
        advanceTo(seconds - 0.05);
        QVERIFY(f->dailyBonus->IsShown());
        advanceTo(seconds + 0.05);
        QVERIFY(!f->dailyBonus->IsShown());
        // The pieces have to leave the shared layer too, not just the panel's list.
        QCOMPARE(f->ui.flyingLayer()->count(), 0);
    }

    // A surprise's amount stays hidden until its chips fly; without chips it never shows.
    void surpriseAmount()
    {
        f->dailyBonus->SetData(FromJson<GetDailyBonusResponse>(Bonus(7, 0, 5, true)));
        // Before the claim the text is visible even for a surprise; the answer to the claim is
        // what hides it.
        QVERIFY(f->dailyBonus->textChips->visible());
        f->dailyBonus->OnClaimButtonTap();
        QVERIFY(f->Succeed(QStringLiteral("AddDailyBonus"), Json{{"chips", 1000}, {"diamond", 5}}));
        QVERIFY(!f->dailyBonus->textChips->visible());
        // Half a second is inside the 0.8 s of the diamonds, so this looks at the text during the
        // flight.
        f->clock.Advance(0.5);
        QVERIFY(!f->dailyBonus->textChips->visible());

        // 1.5 s in total is past the 0.8 s, so the panel has closed and can be shown again for the
        // second half.
        f->clock.Advance(1);
        QVERIFY(!f->dailyBonus->IsShown());
        f->dailyBonus->SetData(FromJson<GetDailyBonusResponse>(Bonus(7, 25000, 5, true)));
        f->dailyBonus->OnClaimButtonTap();
        QVERIFY(f->Succeed(QStringLiteral("AddDailyBonus"), Json{{"chips", 26000}, {"diamond", 10}}));
        // The clock was not advanced since the answer: the chips start at once and bring back the
        // text hidden in the first half.
        QVERIFY(f->dailyBonus->textChips->visible());
        QCOMPARE(f->dailyBonus->textChips->text(), Utility::GetGameNormalNumberString(qint64(25000)));
    }

    void refusedClaimKeepsThePanel()
    {
        // A known total, so that a change by the refused claim would show.
        f->net.user.SetChips(500);
        f->dailyBonus->SetData(FromJson<GetDailyBonusResponse>(Bonus(2, 2000, 0)));
        f->dailyBonus->OnClaimButtonTap();
        QVERIFY(f->Fail(QStringLiteral("AddDailyBonus"), QStringLiteral("Come back tomorrow for your next bonus.")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Come back tomorrow for your next bonus.")));
        QVERIFY(f->dailyBonus->IsShown());
        QVERIFY(f->dailyBonus->btnClaim->visible());
        QVERIFY(f->dailyBonus->btnClose->visible());
        QCOMPARE(f->net.user.Chips(), qint64(500));
        // Longer than the longest animation of 3.2 s, so a closing left scheduled by the refusal
        // would have happened by now.
        f->clock.Advance(5);
        QVERIFY(f->dailyBonus->IsShown());
    }

    void closeHidesWithoutClaiming()
    {
        f->dailyBonus->SetData(FromJson<GetDailyBonusResponse>(Bonus(1, 1000, 0)));
        f->dailyBonus->btnClose->tap();
        QVERIFY(!f->dailyBonus->IsShown());
        // Closing sends no claim to the server.
        QCOMPARE(f->Sent(QStringLiteral("AddDailyBonus")), 0);
    }

private:
    std::unique_ptr<RewardsFixture> f;
};

QTEST_MAIN(TstDailyBonus)
#include "tst_daily_bonus.moc"
