// The no-limit, private and hukum tables: boots loaded once, the private table's choices and pot
// limit text, the request values, and the joins.
#include "LobbyFixture.h"

#include <QtTest>

#include <memory>

namespace {

// The steps grow with the square of their number: boots 100, 400 and 900, maxBet 12800, 51200 and
// 115200, maxPot 102400, 409600 and 921600. A count of 0 gives an empty list, which stands for a
// server without steps.
Json Steps(int count)
{
    Json boot = Json::array();
    for (int i = 0; i < count; ++i) {
        const double b = 100.0 * (i + 1) * (i + 1);
        boot.push_back(Json{{"boot", b}, {"maxBet", b * 128}, {"maxPot", b * 1024}});
    }
    return Json{{"boot", boot}};
}

// Expected texts go through the same formatter as the panel's, so these tests check which amount
// is shown and not how it is written.
QString Amount(double value)
{
    return Utility::GetGameNormalNumberString(value);
}

} // namespace

// OpenPrivate can be called without arguments, but its bool result keeps Qt Test from running it
// as a test of its own.
class TstTableChoice : public QObject
{
    Q_OBJECT

private slots:
    // A new fixture per test also means new panels, so the no-limit boots count as not yet loaded
    // at the start of each case.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<LobbyFixture>();
        f->lobby->Show();
    }
    void cleanup() { f.reset(); }

    // The answer has to be given before the visibility check, and the && keeps that order: the
    // panel shows in reply to the boot steps, not to the tap.
    bool OpenPrivate(int steps = 3)
    {
        f->lobby->btnCreatePrivateTable->tap();
        return f->Succeed(QStringLiteral("GetPrivateTableBoot"), Steps(steps)) && f->privateTable->IsShown();
    }

    // --- No limit ------------------------------------------------------------------------------

    void noLimitBootsAreLoadedOncePerRun()
    {
        f->lobby->btnNoLimitTable->tap();
        // This panel opens at once and waits for its boots while shown, unlike the private table,
        // which stays closed until its steps arrive.
        QVERIFY(f->noLimit->IsShown());
        QVERIFY(f->ui.loader()->IsShown());
        QCOMPARE(f->Sent(QStringLiteral("GetNoLimitBoot")), 1);
        // The last boot, 3000000000, is above the 32-bit limit of 2147483647, so an int anywhere
        // on the way to the button would change it.
        QVERIFY(f->Succeed(QStringLiteral("GetNoLimitBoot"), Json{{"boot", Json::array({1000, 5000, 3000000000LL})}}));
        QVERIFY(!f->ui.loader()->IsShown());
        RowList* buttons = f->noLimit->transformButtonContainer;
        QCOMPARE(buttons->count(), 3);
        QCOMPARE(buttons->AtAs<NoLimitBootButton>(0)->btnBoot->label(),
                 Utility::GetGameNormalNumberString(qint64(1000)));
        QCOMPARE(buttons->AtAs<NoLimitBootButton>(2)->boot, qint64(3000000000LL));

        // Closing and opening again must neither send a second request nor add the buttons twice:
        // the count stays at 1 request and 3 buttons.
        f->noLimit->ClosePanel();
        f->lobby->OnNoLimitTableButtonTap();
        QCOMPARE(f->Sent(QStringLiteral("GetNoLimitBoot")), 1);
        QCOMPARE(buttons->count(), 3);
    }

    void noLimitRefusalLeavesThePanelEmptyForTheRun()
    {
        f->lobby->OnNoLimitTableButtonTap();
        QVERIFY(f->Fail(QStringLiteral("GetNoLimitBoot"), QStringLiteral("Try later.")));
        QVERIFY(f->DialogShows(QStringLiteral("Try later.")));
        QVERIFY(!f->ui.loader()->IsShown());
        f->noLimit->ClosePanel();
        f->lobby->OnNoLimitTableButtonTap();
        // A refusal uses up the one load as well, so the second opening sends nothing and the
        // container stays empty.
        QCOMPARE(f->Sent(QStringLiteral("GetNoLimitBoot")), 1);
        QCOMPARE(f->noLimit->transformButtonContainer->count(), 0);
    }

    void noLimitBootButtonJoins()
    {
        f->lobby->OnNoLimitTableButtonTap();
        QVERIFY(f->Succeed(QStringLiteral("GetNoLimitBoot"), Json{{"boot", Json::array({1000, 3000000000LL})}}));
        f->noLimit->transformButtonContainer->AtAs<NoLimitBootButton>(1)->btnBoot->tap();
        // The boot is stored at the tap, before the namespace is known, because JoinRoom needs it
        // after LobbyAction has been answered.
        QCOMPARE(f->noLimit->selectedBootAmount, qint64(3000000000LL));
        COMPARE_JSON(f->LastPayload(QStringLiteral("LobbyAction")), (Json{{"type", "no_limit"}}));
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_nolimit"}}));
        // The full 64-bit amount must arrive in the request, and it is the boot alone: this join
        // carries no bet or pot limits.
        COMPARE_JSON(f->LastPayload(QStringLiteral("JoinRoom"), QStringLiteral("/teenpatti_nolimit")),
                     (Json{{"playerId", "p1"}, {"bootAmount", 3000000000LL}}));
        QVERIFY(f->Fail(QStringLiteral("JoinRoom"), QStringLiteral("Not enough chips."),
                        QStringLiteral("/teenpatti_nolimit")));
        QVERIFY(f->noLimit->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Not enough chips.")));
        f->Dialog()->btnOK->tap();

        // Another boot is picked after the refusal, so the join that succeeds starts from a new
        // choice and a new LobbyAction.
        f->noLimit->transformButtonContainer->AtAs<NoLimitBootButton>(0)->btnBoot->tap();
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_nolimit"}}));
        QVERIFY(f->Succeed(QStringLiteral("JoinRoom"), LobbyFixture::JoinResult(QStringLiteral("nl1")),
                           QStringLiteral("/teenpatti_nolimit")));
        QCOMPARE(f->net.table.RoomId(), QStringLiteral("nl1"));
        QVERIFY(!f->noLimit->IsShown());
        QVERIFY(!f->lobby->IsShown());
        QVERIFY(f->game->IsShown());
    }

    // --- Private table -------------------------------------------------------------------------

    void privateTableOpensOnlyWithBootSteps_data()
    {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("steps");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused") << true << 3 << "Please log in again.";
        QTest::newRow("no steps") << false << 0 << "Please try again later.";
    }
    void privateTableOpensOnlyWithBootSteps()
    {
        QFETCH(bool, refused);
        QFETCH(int, steps);
        QFETCH(QString, message);
        f->lobby->OnCreatePrivateTableButtonTap();
        QVERIFY(f->ui.loader()->IsShown());
        QVERIFY(refused ? f->Fail(QStringLiteral("GetPrivateTableBoot"), message)
                        : f->Succeed(QStringLiteral("GetPrivateTableBoot"), Steps(steps)));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(message));
        QVERIFY(!f->privateTable->IsShown());
    }

    void privateTableDefaultsAndSlider()
    {
        QVERIFY(OpenPrivate(3));
        CreatePrivateTable* p = f->privateTable;
        // The slider's positions are indexes into the steps, not amounts: three steps give the
        // range 0 to 2.
        QCOMPARE(p->sliderBoot->minimum(), 0.0);
        QCOMPARE(p->sliderBoot->maximum(), 2.0);
        QCOMPARE(p->sliderBoot->value(), 0.0);
        // Both toggles of each pair are checked, so a pair with both on or both off fails.
        QVERIFY(p->toggleTableSpeedSlow->checked() && !p->toggleTableSpeedFast->checked());
        QVERIFY(p->toggleTableBlindNo->checked() && !p->toggleTableBlindYes->checked());
        QVERIFY(p->toggleNoOfPlayer7->checked() && !p->toggleNoOfPlayer5->checked());
        QVERIFY(p->togglePotLimitYes->checked() && !p->togglePotLimitNo->checked());
        QVERIFY(p->toggleTableTypeNormal->checked() && !p->toggleTableTypeHukum->checked());
        QCOMPARE(p->txtInitBootPriceMaxBetValue->text(), Amount(100) + " / " + Amount(12800));

        // Position 2 is the third step: boot 900, maxBet 115200 and maxPot 921600. With 7 seats
        // and the limit on, the pot text shows twice the maxPot, 1843200.
        p->sliderBoot->move(2.0);
        QCOMPARE(p->sliderIndex, 2);
        QCOMPARE(p->txtInitBootPriceMaxBetValue->text(), Amount(900) + " / " + Amount(115200));
        QCOMPARE(p->txtPotLimit->text(), Amount(2 * 921600));
        // A value between steps is cut toward zero.
        p->sliderBoot->move(1.7);
        // 1.7 becomes index 1, the step with boot 400. Rounding would have given index 2 and boot
        // 900.
        QCOMPARE(p->sliderIndex, 1);
        QCOMPARE(p->txtInitBootPriceMaxBetValue->text(), Amount(400) + " / " + Amount(51200));
    }

    void oneBootStepGivesOneSliderPosition()
    {
        QVERIFY(OpenPrivate(1));
        QCOMPARE(f->privateTable->sliderBoot->maximum(), 0.0);
        // The maximum is 0 with a single step, so a move to 3 must end at index 0. Any higher
        // index would point past the list of steps.
        f->privateTable->sliderBoot->move(3);
        QCOMPARE(f->privateTable->sliderIndex, 0);
        QCOMPARE(f->privateTable->txtPotLimit->text(), Amount(2 * 102400));
    }

    void potLimitTextSequence()
    {
        QVERIFY(OpenPrivate(3));
        CreatePrivateTable* p = f->privateTable;
        // The first step, 7 seats, pot limit on: twice the step's maxPot.
        QCOMPARE(p->txtPotLimit->text(), Amount(204800));
        // Five seats show the step's maxPot as it is, 102400; seven seats show it doubled, 204800.
        // The doubling is the seats' part of the text.
        p->toggleNoOfPlayer5->tap();
        QCOMPARE(p->txtPotLimit->text(), Amount(102400));
        p->toggleNoOfPlayer7->tap();
        QCOMPARE(p->txtPotLimit->text(), Amount(204800));
        p->togglePotLimitNo->tap();
        QCOMPARE(p->txtPotLimit->text(), QStringLiteral("-No Limit-"));
        // Without a limit, neither the slider nor the seats bring a number back.
        p->sliderBoot->move(1);
        QCOMPARE(p->txtPotLimit->text(), QStringLiteral("-No Limit-"));
        p->toggleNoOfPlayer5->tap();
        QCOMPARE(p->txtPotLimit->text(), QStringLiteral("-No Limit-"));
        p->toggleNoOfPlayer7->tap();
        // On again: the step's maxPot undoubled until the slider or the seats change.
        p->togglePotLimitYes->tap();
        // Seven seats are chosen, but turning the limit on shows the plain 409600 and not 819200.
        QCOMPARE(p->txtPotLimit->text(), Amount(409600));
        // Moving the slider works the text out again with the seats counted in: the first step's
        // 102400 doubled is 204800.
        p->sliderBoot->move(0);
        QCOMPARE(p->txtPotLimit->text(), Amount(204800));
        p->togglePotLimitNo->tap();
        p->togglePotLimitYes->tap();
        QCOMPARE(p->txtPotLimit->text(), Amount(102400));
        // The detour over five seats ends with seven, and the seat change brings the doubling
        // back: 102400 becomes 204800.
        p->toggleNoOfPlayer5->tap();
        p->toggleNoOfPlayer7->tap();
        QCOMPARE(p->txtPotLimit->text(), Amount(204800));
    }

    // The taps column holds property names of the panel, tapped in the order given. The expected
    // request is kept as JSON text because it mixes numbers, booleans and strings.
    void createTableSendsTheChoices_data()
    {
        QTest::addColumn<QStringList>("taps");
        QTest::addColumn<double>("slider");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing changed")
            << QStringList() << 0.0
            << R"({"playerId":"p1","bootAmount":100.0,"gameType":"normal","maxPlayers":7,"isLimitGame":true,"speed":"slow","blind":false})";
        // One toggle of each of the five pairs is tapped, and slider position 2 selects the boot
        // of 900.
        QTest::newRow("everything changed")
            << QStringList{"toggleTableSpeedFast", "toggleNoOfPlayer5", "toggleTableBlindYes", "togglePotLimitNo",
                           "toggleTableTypeHukum"}
            << 2.0
            << R"({"playerId":"p1","bootAmount":900.0,"gameType":"hukum","maxPlayers":5,"isLimitGame":false,"speed":"fast","blind":true})";
    }
    void createTableSendsTheChoices()
    {
        QFETCH(QStringList, taps);
        QFETCH(double, slider);
        QFETCH(QString, expected);
        QVERIFY(OpenPrivate(3));
        // The toggle is looked up by name as a Qt property. A misspelt name yields an invalid
        // value and so a null pointer, and the tap would then crash instead of failing a check.
        for (const QString& name : taps)
            f->privateTable->property(name.toLatin1()).value<ToggleWidget*>()->tap();
        f->privateTable->sliderBoot->move(slider);
        f->privateTable->btnCreateTable->tap();
        // The first request names the kind of table and nothing else. The choices follow in
        // CreatePrivateRoom on the namespace from the answer.
        COMPARE_JSON(f->LastPayload(QStringLiteral("LobbyAction")), (Json{{"type", "private"}}));
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_private"}}));
        COMPARE_JSON(f->LastPayload(QStringLiteral("CreatePrivateRoom"), QStringLiteral("/teenpatti_private")),
                     Json::parse(expected.toStdString()));
    }

    void everyShowingResetsTheChoices()
    {
        QVERIFY(OpenPrivate(3));
        CreatePrivateTable* p = f->privateTable;
        // Taps the non-default toggle of every pair, so each of the five resets is tested and none
        // passes by having been left alone.
        for (ToggleWidget* t : {p->toggleTableSpeedFast, p->toggleNoOfPlayer5, p->toggleTableBlindYes,
                                p->togglePotLimitNo, p->toggleTableTypeHukum})
            t->tap();
        p->sliderBoot->move(2);
        p->ClosePanel();
        QVERIFY(OpenPrivate(3));
        QCOMPARE(p->sliderBoot->value(), 0.0);
        QCOMPARE(p->sliderIndex, 0);
        QVERIFY(p->toggleTableSpeedSlow->checked() && p->toggleTableBlindNo->checked() &&
                p->toggleNoOfPlayer7->checked() && p->togglePotLimitYes->checked() &&
                p->toggleTableTypeNormal->checked());
        QVERIFY(!p->toggleTableSpeedFast->checked() && !p->toggleTableBlindYes->checked() &&
                !p->toggleNoOfPlayer5->checked() && !p->togglePotLimitNo->checked() &&
                !p->toggleTableTypeHukum->checked());
        // 204800 is the first step's 102400 doubled, so the text too is worked out afresh and no
        // longer shows "-No Limit-".
        QCOMPARE(p->txtPotLimit->text(), Amount(204800));
        // The private table asks for its steps at each opening, whereas the no-limit boots are
        // loaded once.
        QCOMPARE(f->Sent(QStringLiteral("GetPrivateTableBoot")), 2);
    }

    void createTableRefusedOrJoined()
    {
        QVERIFY(OpenPrivate(3));
        // The first of three tries, each stopped one stage later: refused at LobbyAction, refused
        // at CreatePrivateRoom, then joined. The panel must outlast the first two and the loader
        // must not be left up.
        f->privateTable->OnCreateTableButtonTap();
        QVERIFY(f->Fail(QStringLiteral("LobbyAction"), QStringLiteral("Please choose a valid table type.")));
        QVERIFY(f->privateTable->IsShown());
        QVERIFY(!f->ui.loader()->IsShown());
        f->Dialog()->btnOK->tap();

        f->privateTable->OnCreateTableButtonTap();
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_private"}}));
        QVERIFY(f->Fail(QStringLiteral("CreatePrivateRoom"), QStringLiteral("Not enough chips."),
                        QStringLiteral("/teenpatti_private")));
        QVERIFY(f->privateTable->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Not enough chips.")));
        f->Dialog()->btnOK->tap();

        // Each try begins with LobbyAction again, so a namespace has to be answered here a second
        // time.
        f->privateTable->OnCreateTableButtonTap();
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_private"}}));
        QVERIFY(f->Succeed(QStringLiteral("CreatePrivateRoom"), LobbyFixture::JoinResult(QStringLiteral("pv1")),
                           QStringLiteral("/teenpatti_private")));
        QCOMPARE(f->net.table.RoomId(), QStringLiteral("pv1"));
        QCOMPARE(f->net.table.TableLogo(), QStringLiteral("private"));
        QVERIFY(!f->privateTable->IsShown());
        QVERIFY(!f->lobby->IsShown());
        QVERIFY(f->game->IsShown());
        QVERIFY(!f->ui.loader()->IsShown());
    }

    // --- Hukum ---------------------------------------------------------------------------------

    void hukumBlindIsReadAtTheTap_data()
    {
        QTest::addColumn<bool>("blindAtTap");
        QTest::newRow("blind") << true;
        QTest::newRow("not blind") << false;
    }
    void hukumBlindIsReadAtTheTap()
    {
        QFETCH(bool, blindAtTap);
        f->lobby->btnPlayHukum->tap();
        QVERIFY(f->hukum->IsShown());
        f->hukum->toggleBlind->SetChecked(blindAtTap);
        f->hukum->btnPlay->tap();
        // The blind choice is not in this request, so it has to be remembered from the tap until
        // JoinRoom is sent.
        COMPARE_JSON(f->LastPayload(QStringLiteral("LobbyAction")), (Json{{"type", "hukum"}}));
        // Changed after the tap: the tap's state is sent.
        f->hukum->toggleBlind->SetChecked(!blindAtTap);
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_hukum"}}));
        // With the row "blind" the toggle is on at the tap and off by now, and true must be sent.
        COMPARE_JSON(f->LastPayload(QStringLiteral("JoinRoom"), QStringLiteral("/teenpatti_hukum")),
                     (Json{{"playerId", "p1"}, {"gameType", "hukum"}, {"blind", blindAtTap}}));
        QVERIFY(f->Succeed(QStringLiteral("JoinRoom"), LobbyFixture::JoinResult(QStringLiteral("hk1")),
                           QStringLiteral("/teenpatti_hukum")));
        QVERIFY(!f->hukum->IsShown());
        QVERIFY(!f->lobby->IsShown());
        QVERIFY(f->game->IsShown());
        // The blind choice is kept between showings.
        f->hukum->Show();
        // What is kept is the toggle's latest state, the one set after the tap, not the value that
        // went out with the join.
        QCOMPARE(f->hukum->toggleBlind->checked(), !blindAtTap);
    }

    void hukumRefusedKeepsThePanel()
    {
        f->lobby->OnPlayHukumButtonTap();
        f->hukum->OnPlayButtonTap();
        // The namespace is granted and the refusal comes from JoinRoom, so this covers the second
        // stage. The lobby is checked as well, because nothing may be hidden before the join
        // succeeds.
        QVERIFY(f->Succeed(QStringLiteral("LobbyAction"), Json{{"namespaceText", "teenpatti_hukum"}}));
        QVERIFY(f->Fail(QStringLiteral("JoinRoom"), QStringLiteral("Not enough chips."),
                        QStringLiteral("/teenpatti_hukum")));
        QVERIFY(f->hukum->IsShown());
        QVERIFY(f->lobby->IsShown());
        QVERIFY(!f->game->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Not enough chips.")));
    }

private:
    std::unique_ptr<LobbyFixture> f;
};

QTEST_MAIN(TstTableChoice)
#include "tst_table_choice.moc"
