// The loading screen on the stepped clock: the bar, the lamps, the hand-over, the two start-up
// HTTP answers and their failures, the network check and the staging build's server choice.

#include "StartupFixture.h"

#include "net/APIManager.h"
#include "startup/ChooseServer.h"
#include "state/UserManager.h"

#include <QTest>

namespace {

// One frame at 60 frames per second, in seconds; the bar should move by about 1.7 % in each.
constexpr double kFrame = 1.0 / 60.0;

int LitLamps(const LoadingPanel* panel)
{
    int lit = 0;
    for (const ImageWidget* lamp : panel->imgLights)
        lit += lamp->visible() ? 1 : 0;
    return lit;
}

} // namespace

// Time passes only when a test moves the fixture's clock: Tick makes a single frame of the given
// length, while Advance covers a span in steps. The tests can therefore check limits such as 9.9 s
// against 10.1 s without really waiting.
class TestLoadingPanel : public QObject
{
    Q_OBJECT

private slots:
    void bothAnswersBeforeTheSecondFrameFillTheBarInOneSecond()
    {
        StartupFixture f;
        f.clock()->SetStepSeconds(kFrame);
        f.root->Start();
        LoadingPanel* loading = f.loadingPanel();
        QVERIFY(loading->IsShown());
        QCOMPARE(f.ipRequests, 1);
        QCOMPARE(f.preCheckRequests, 0);
        // The two requests run one after the other: the pre-check count goes from 0 to 1 only once
        // the location request has been answered, even with an empty answer.
        f.ipReply(IpAPICallResponse{});
        QCOMPARE(f.preCheckRequests, 1);
        f.AnswerStartupRequests();

        f.clock()->Advance(0.5);
        // Half of the one-second fill should give about 0.5; the margin of 0.05 on either side
        // allows for roughly three frames.
        QVERIFY(loading->imgLoadingBar->fillAmount() > 0.45 && loading->imgLoadingBar->fillAmount() < 0.55);
        // The label cuts the percentage off instead of rounding it, so a fill of 0.499 reads 49 %.
        QCOMPARE(loading->txtLoadingValue->text(),
                 QStringLiteral("Loading  %1 %").arg(int(loading->imgLoadingBar->fillAmount() * 100)));
        // That makes 1.05 s in all, just past the full second: the bar is full but the panel is
        // still up. The next 0.31 s, 1.36 s in all, must complete the hand-over.
        f.clock()->Advance(0.55);
        QCOMPARE(loading->imgLoadingBar->fillAmount(), 1.0);
        QCOMPARE(loading->txtLoadingValue->text(), QStringLiteral("Loading  100 %"));
        QCOMPARE(LitLamps(loading), 8);
        QVERIFY(loading->panelCeilLights->visible());
        QVERIFY(loading->IsShown());
        f.clock()->Advance(0.31);
        QVERIFY(!loading->IsShown());
        QCOMPARE(f.shown(), QStringList{QStringLiteral("LoginPanel")});
    }

    void aSlowFrameLightsOneLampOnly()
    {
        StartupFixture f;
        f.root->Start();
        f.AnswerStartupRequests();
        LoadingPanel* loading = f.loadingPanel();
        f.clock()->Tick(kFrame);
        QCOMPARE(LitLamps(loading), 0);
        // A single 0.4 s frame takes the bar past several lamp marks, yet only one lamp may light.
        // The next two short frames catch up by one lamp each, to 2 and then 3.
        f.clock()->Tick(0.4);
        QCOMPARE(LitLamps(loading), 1);
        f.clock()->Tick(kFrame);
        QCOMPARE(LitLamps(loading), 2);
        f.clock()->Tick(kFrame);
        QCOMPARE(LitLamps(loading), 3);
        // Past 100 % at once: one more lamp, the rest stay dark.
        f.clock()->Tick(0.9);
        QCOMPARE(loading->imgLoadingBar->fillAmount(), 1.0);
        QCOMPARE(LitLamps(loading), 4);
        // Once the bar is full the catching up ends: this extra frame leaves the count at 4 of the
        // 8 lamps, and the ceiling lights are on regardless.
        f.clock()->Tick(kFrame);
        QCOMPARE(LitLamps(loading), 4);
        QVERIFY(loading->panelCeilLights->visible());
    }

    void theBarWaitsUntilBothAnswersAreIn()
    {
        StartupFixture f;
        f.clock()->SetStepSeconds(kFrame);
        f.root->Start();
        LoadingPanel* loading = f.loadingPanel();
        f.clock()->Advance(5.0);
        const double waiting = loading->imgLoadingBar->fillAmount();
        // After 5 s without answers the bar may have crept forward a little but must not have
        // filled, as its fill time would otherwise be long over.
        QVERIFY(waiting < 0.05);
        f.AnswerStartupRequests();
        QVERIFY(loading->APICallbackBool && loading->APIPreCheckCallbackBool);
        // The sum of the stages: up to 0.5 s until the waiting bar checks again, 1.0 s to fill,
        // 0.31 s for the hand-over and 0.05 s of slack, 1.86 s together.
        f.clock()->Advance(0.5 + 1.0 + 0.31 + 0.05);
        QCOMPARE(f.shown(), QStringList{QStringLiteral("LoginPanel")});
    }

    void afterAnIdleWaitTheBarStillFillsOverItsSecond()
    {
        StartupFixture f;
        f.root->Start();
        LoadingPanel* loading = f.loadingPanel();
        f.clock()->Tick(kFrame);
        f.clock()->Tick(kFrame);
        const double before = loading->imgLoadingBar->fillAmount();
        f.AnswerStartupRequests();
        // No frames while the bar waits: the clock wakes once for the re-check, 0.5 s later.
        f.clock()->Tick(0.5);
        f.clock()->Tick(kFrame);
        // The half second spent waiting must not count as loading time. Two and a half frames are
        // about 0.042, so a bar that added the whole 0.5 s wake-up would fail here.
        QVERIFY2(loading->imgLoadingBar->fillAmount() < before + 2.5 * kFrame,
                 qPrintable(QString::number(loading->imgLoadingBar->fillAmount())));
        f.clock()->SetStepSeconds(kFrame);
        // The bar starts this span below about 0.08, so 0.9 s more leaves it short of full. The
        // further 0.15 s brings the total past one second even if it had started from zero.
        f.clock()->Advance(0.9);
        QVERIFY(loading->imgLoadingBar->fillAmount() < 1.0);
        QVERIFY(!loading->panelCeilLights->visible());
        f.clock()->Advance(0.15);
        QCOMPARE(loading->imgLoadingBar->fillAmount(), 1.0);
        QVERIFY(loading->panelCeilLights->visible());
    }

    void theLocationIsStoredForTheLogins()
    {
        StartupFixture f;
        f.root->Start();
        // City differs from region and latitude from longitude, so two swapped fields would show
        // up in the comparisons below.
        IpAPICallResponse ip;
        ip.ip = QStringLiteral("10.9.8.7");
        ip.city = QStringLiteral("Surat");
        ip.region = QStringLiteral("Gujarat");
        ip.latitude = 21.17;
        ip.longitude = 72.83;
        f.ipReply(ip);
        const UserManager* user = UserManager::Instance();
        QCOMPARE(user->IpAddress(), QStringLiteral("10.9.8.7"));
        QCOMPARE(user->City(), QStringLiteral("Surat"));
        QCOMPARE(user->Region(), QStringLiteral("Gujarat"));
        QCOMPARE(user->Latitude(), 21.17);
        QCOMPARE(user->Longitude(), 72.83);
        QVERIFY(f.loadingPanel()->APICallbackBool);
    }

    void aFailedOrSilentGeolocationStillSendsThePreCheck_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("error or bad body") << false;
        QTest::newRow("no answer in 10 s") << true;
    }
    void aFailedOrSilentGeolocationStillSendsThePreCheck()
    {
        QFETCH(bool, silent);
        StartupFixture f;
        f.root->Start();
        // Keeps the callback of the first request so that it can be called again after the panel
        // has given up on it or already had its answer.
        auto late = f.ipReply;
        if (silent) {
            // 9.9 s and then 10.1 s lie on either side of the 10 s limit: nothing is sent before
            // it, and the pre-check goes out after it.
            f.clock()->Advance(9.9);
            QCOMPARE(f.preCheckRequests, 0);
            f.clock()->Advance(0.2);
        } else {
            f.ipReply(std::nullopt);
        }
        QCOMPARE(f.preCheckRequests, 1);
        QVERIFY(f.loadingPanel()->APICallbackBool);
        QCOMPARE(UserManager::Instance()->IpAddress(), QString());
        // A late answer changes nothing and sends nothing more.
        IpAPICallResponse ip;
        ip.ip = QStringLiteral("10.0.0.1");
        // In the row that is not silent this is a second call of a callback already answered with
        // nullopt, so repeated answers are covered as well as late ones.
        late(ip);
        QCOMPARE(f.preCheckRequests, 1);
        QCOMPARE(UserManager::Instance()->IpAddress(), QString());
    }

    void preCheckRefusals_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<int>("quits");
        QTest::newRow("update") << "update"
                                << "https://store.example/velmora"
                                << "Please update" << QStringList{QStringLiteral("https://store.example/velmora")} << 1;
        // The message and the quit stay the same, but a link with another scheme than the web must
        // not be opened. The blocked row has a proper link and still opens nothing, because only
        // an update leads to the store.
        QTest::newRow("update, not a web link") << "update"
                                                << "javascript:alert(1)"
                                                << "Please update" << QStringList() << 1;
        QTest::newRow("blocked") << "blocked"
                                 << "https://store.example/velmora"
                                 << "You are blocked" << QStringList() << 1;
    }
    void preCheckRefusals()
    {
        QFETCH(QString, type);
        QFETCH(QString, link);
        QFETCH(QString, message);
        QFETCH(QStringList, opened);
        QFETCH(int, quits);
        StartupFixture f;
        f.root->Start();
        f.ipReply(IpAPICallResponse{});
        PreCheckAPICallResponse answer;
        answer.status = QStringLiteral("fail");
        answer.message = message;
        answer.result.type = type;
        answer.result.android = link;
        f.preCheckReply(answer);
        QVERIFY(f.customMessageShown());
        QCOMPARE(f.customMessage(), message);
        // The dialog comes first: the application quits only when OK is tapped, so the player can
        // read the message.
        QCOMPARE(f.quits, 0);
        f.TapCustomOk();
        QCOMPARE(f.opened, opened);
        QCOMPARE(f.quits, quits);
        // A refusal never counts as an answer, so the bar keeps waiting and the panel is still up
        // 5 s later.
        QVERIFY(!f.loadingPanel()->APIPreCheckCallbackBool);
        f.clock()->Advance(5.0);
        QVERIFY(f.loadingPanel()->IsShown());
    }

    void aFailedPreCheckOffersToTryAgain_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("unknown type") << 0;
        QTest::newRow("broken body") << 1;
        QTest::newRow("no answer in 10 s") << 2;
    }
    void aFailedPreCheckOffersToTryAgain()
    {
        QFETCH(int, kind);
        StartupFixture f;
        f.root->Start();
        f.ipReply(IpAPICallResponse{});
        auto first = f.preCheckReply;
        if (kind == 0) {
            PreCheckAPICallResponse answer;
            answer.status = QStringLiteral("fail");
            // A failed status with a type that is neither update nor blocked is treated like a
            // broken answer and offers a retry instead of quitting.
            answer.result.type = QStringLiteral("maintenance");
            f.preCheckReply(answer);
        } else if (kind == 1) {
            f.preCheckReply(std::nullopt);
        } else {
            f.clock()->Advance(9.9);
            QVERIFY(!f.customMessageShown());
            f.clock()->Advance(0.2);
        }
        QVERIFY(f.customMessageShown());
        QCOMPARE(f.customMessage(), Constants::Message::PleaseTryAgainLater);
        // The retry waits for the player: the second request goes out only after the tap on OK.
        QCOMPARE(f.preCheckRequests, 1);
        f.TapCustomOk();
        QCOMPARE(f.preCheckRequests, 2);
        // The answer to the earlier request no longer counts.
        PreCheckAPICallResponse ok;
        ok.status = QStringLiteral("success");
        // Even a success from the first request must be ignored once the second is out; only the
        // newer callback may set the flag.
        first(ok);
        QVERIFY(!f.loadingPanel()->APIPreCheckCallbackBool);
        f.preCheckReply(ok);
        QVERIFY(f.loadingPanel()->APIPreCheckCallbackBool);
        f.clock()->Advance(2.5);
        QCOMPARE(f.shown(), QStringList{QStringLiteral("LoginPanel")});
    }

    void noNetworkRepeatsItsDialogUntilTheNetworkIsBack()
    {
        StartupFixture f;
        f.reachable = false;
        f.root->Start();
        QVERIFY(f.customMessageShown());
        QCOMPARE(f.customMessage(), LoadingPanel::NetworkNotReachable);
        // The location request goes out although the network is unreachable, and the same count at
        // the end shows that the retries do not send it again.
        QCOMPARE(f.ipRequests, 1);
        f.TapCustomOk();
        QVERIFY(f.customMessageShown());
        f.AnswerStartupRequests();
        // Both answers are in, so the unreachable network alone holds the bar, at exactly 0.0.
        f.clock()->Advance(3.0);
        QVERIFY(f.loadingPanel()->IsShown());
        QCOMPARE(f.loadingPanel()->imgLoadingBar->fillAmount(), 0.0);
        f.reachable = true;
        f.TapCustomOk();
        QVERIFY(!f.customMessageShown());
        f.clock()->Advance(1.5);
        QCOMPARE(f.shown(), QStringList{QStringLiteral("LoginPanel")});
        QCOMPARE(f.ipRequests, 1);
    }

    void theFirstStartAsksForTheLanguage()
    {
        // The second argument makes the difference: left at its default, the same steps end on the
        // LoginPanel.
        StartupFixture f(false, false);
        f.root->Start();
        f.AnswerStartupRequests();
        f.clock()->Advance(2.0);
        QCOMPARE(f.shown(), QStringList{QStringLiteral("LanguageSelectionPanel")});
    }

    void aStagingBuildSendsNothingUntilAServerIsChosen()
    {
        StartupFixture f(true);
        f.root->Start();
        // Three seconds would be enough for a normal start to finish, so the zero requests and the
        // null connection show that start-up is held back, not just slow.
        f.clock()->Advance(3.0);
        QCOMPARE(f.shown(), QStringList{QStringLiteral("ChooseServer")});
        QCOMPARE(f.ipRequests, 0);
        QCOMPARE(f.connection, nullptr);
        auto* chooser = f.panel<ChooseServer>(QStringLiteral("chooseServer"));
        QVERIFY(chooser->selServer->visible());
        // The choice is stored in APIManager and also releases the held start-up: the loading
        // panel appears, the location request goes out and the connection is made.
        chooser->serverButtons.at(2)->tap();
        QCOMPARE(APIManager::Instance()->server, Server::Local);
        QVERIFY(!chooser->selServer->visible());
        QVERIFY(f.loadingPanel()->IsShown());
        QCOMPARE(f.ipRequests, 1);
        QVERIFY(f.connection);
    }
};

QTEST_MAIN(TestLoadingPanel)
#include "tst_loading_panel.moc"
