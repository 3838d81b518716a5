// The Facebook login and friends on a scripted Facebook service and a scripted game server, and
// the push token delivered from a thread of its own.

#include "StartupFixture.h"

#include "services/FaceBookScript.h"
#include "services/FirebaseManager.h"
#include "startup/LoginPanel.h"
#include "state/UserManager.h"

#include <QTest>

#include <thread>

namespace {

// A Facebook service whose answers the test gives.
class ScriptedFacebook : public Facebook
{
public:
    void Init() override { ++inits; }
    bool IsLoggedIn() const override { return loggedIn; }
    QString AccessToken() const override { return accessToken; }
    // The callback is kept instead of run, so the login stays pending until the test calls
    // loginDone and decides how it ends.
    void LogInWithReadPermissions(const QStringList& permissions, Done done) override
    {
        askedPermissions = permissions;
        loginDone = std::move(done);
    }
    void LogOut() override { ++logouts; }
    void GraphGet(const QString& path, GraphDone done) override
    {
        // Each path is kept in the list, but graphDone holds only the newest callback: a second
        // request replaces the first, so a test answers one request before it triggers the next.
        paths.append(path);
        graphDone = std::move(done);
    }
    // Shares and app requests are swallowed without calling back, so code waiting for their
    // ResultDone would wait forever here.
    void FeedShare(const QUrl&, const QString&, const QString&, const QString&, ResultDone) override { }
    void AppRequest(const QString&, const QString&, int, ResultDone) override { }

    int inits = 0;
    int logouts = 0;
    bool loggedIn = false;
    QString accessToken = QStringLiteral("fb-token-55");
    QStringList askedPermissions;
    QStringList paths;
    // Both callbacks are empty until the script has asked for a login or a Graph path, so a test
    // must trigger the request before it calls them.
    Done loginDone;
    GraphDone graphDone;
};

// The answer to LoginPlayer. A test chooses only the room id; the namespace is fixed at game_2,
// which is why the reconnect is later looked up under "/game_2".
Json FacebookLogin(const QString& roomId = {})
{
    return Json{{"playerId", "p8"},
                {"userId", "u8"},
                {"username", ""},
                {"name", "Asha"},
                {"chips", 1000},
                {"diamonds", 1},
                {"xpLevel", 1},
                {"profilePictureType", "fb"},
                {"profilePictureUrl", ""},
                {"avatarId", 0},
                {"room", {{"roomId", roomId.toStdString()}, {"namespaceString", "game_2"}}}};
}

// A push service whose token arrives from another thread.
class ThreadedPush : public PushMessaging
{
public:
    explicit ThreadedPush(bool available)
        : m_available(available)
    { }
    // A std::thread destroyed while still joinable ends the process. The threads also read
    // m_available through the captured this, so they are joined here, before the members go.
    ~ThreadedPush() override
    {
        for (std::thread& t : m_threads)
            t.join();
    }
    void CheckDependencies(std::function<void(Dependency)> done) override
    {
        // done is copied into the thread, since the parameter is gone once this method returns.
        // The answer therefore runs on the new thread, not on the caller's.
        m_threads.emplace_back([this, done] { done(m_available ? Dependency::Available : Dependency::Missing); });
    }
    void OnTokenReceived(std::function<void(const QString&)> handler) override
    {
        // The token is delivered within the call, on whichever thread registers the handler.
        // Registered from inside the dependency answer, it arrives on the worker thread.
        handler(QStringLiteral("push-token-1"));
    }
    void OnMessageReceived(std::function<void(const QString&)>) override { }

private:
    bool m_available;
    std::vector<std::thread> m_threads;
};

} // namespace

// Each test moves its service into the script and keeps a raw pointer to steer it; moving the
// unique_ptr leaves the object at the same address. The fixture is declared first in each test, so
// it is destroyed after the script that works against it.
class TestFacebook : public QObject
{
    Q_OBJECT

private slots:
    void aLoggedInUserIsLoggedInAtOnce()
    {
        StartupFixture f;
        auto service = std::make_unique<ScriptedFacebook>();
        // Must be set before the script is built, because the profile request is expected straight
        // after construction, with no tap in between.
        service->loggedIn = true;
        ScriptedFacebook* fb = service.get();
        FaceBookScript script(std::move(service));
        QCOMPARE(fb->inits, 1);
        QCOMPARE(fb->paths, QStringList{QStringLiteral("/me?fields=id,name,email")});
        // graphDone is never called here, so the profile request is still open and the loader has
        // to stay up.
        QVERIFY(f.ui()->loader()->IsShown());
    }

    void theLoginAsksForTheReadPermissionsFirst()
    {
        StartupFixture f;
        auto service = std::make_unique<ScriptedFacebook>();
        ScriptedFacebook* fb = service.get();
        FaceBookScript script(std::move(service));
        QVERIFY(fb->paths.isEmpty());
        MyExtension::Open(f.panel<LoginPanel>(PanelId::loginPanel));
        f.panel<LoginPanel>(PanelId::loginPanel)->btnLoginWithFacebook->tap();
        QCOMPARE(fb->askedPermissions, (QStringList{QStringLiteral("public_profile"), QStringLiteral("email"),
                                                    QStringLiteral("user_friends")}));
        QVERIFY(f.ui()->loader()->IsShown());
        // A cancelled login must take the loader down again and stop there: the empty path list
        // below shows that no profile is requested after a refusal.
        fb->loginDone(false, QStringLiteral("cancelled"));
        QVERIFY(!f.ui()->loader()->IsShown());
        QCOMPARE(f.message(), Constants::Message::PleaseTryAgainLater);
        QVERIFY(fb->paths.isEmpty());
    }

    void aFacebookLoginFillsTheSessionAndRejoinsOnlyOnSuccess_data()
    {
        QTest::addColumn<bool>("rejoined");
        QTest::newRow("re-joined") << true;
        QTest::newRow("re-join refused") << false;
    }
    void aFacebookLoginFillsTheSessionAndRejoinsOnlyOnSuccess()
    {
        QFETCH(bool, rejoined);
        StartupFixture f;
        auto service = std::make_unique<ScriptedFacebook>();
        ScriptedFacebook* fb = service.get();
        FaceBookScript script(std::move(service));
        auto* login = f.panel<LoginPanel>(PanelId::loginPanel);
        MyExtension::Open(login);
        login->OnLoginWithFacebookButtonTap();
        // A granted login makes the script ask for the profile, and that request is what fills
        // graphDone for the next step.
        fb->loginDone(true, QString());
        // No e-mail in the answer: the earlier one (none yet) is sent.
        fb->graphDone(true, QStringLiteral(R"({"id":"fb-55","name":"Asha"})"));
        const Json payload = f.LastPayload(QStringLiteral("LoginPlayer"));
        QVERIFY(payload["isFbLogin"] == Json(true));
        QVERIFY(payload["fbPlayerId"] == Json("fb-55"));
        QVERIFY(payload["name"] == Json("Asha"));
        QVERIFY(payload["emailMobile"] == Json(""));
        // The service's access token goes last, for the server to check whose id it is.
        QCOMPARE(QString::fromStdString(std::prev(payload.end()).key()), QStringLiteral("fbAccessToken"));
        QVERIFY(payload["fbAccessToken"] == Json("fb-token-55"));
        f.Answer(QStringLiteral("LoginPlayer"), Success(FacebookLogin(QStringLiteral("r3"))));
        const UserManager* user = UserManager::Instance();
        QVERIFY(user->IsFacebookLogin());
        QCOMPARE(user->FbPlayerId(), QStringLiteral("fb-55"));
        QCOMPARE(user->PlayerId(), QStringLiteral("p8"));
        QCOMPARE(SettingsStore::Instance()->GetInt(Constants::SettingsKeys::IsFBLoggedIn), 1);
        QVERIFY(!login->IsShown());
        QVERIFY(!f.ui()->loader()->IsShown());
        // The lobby is already up while the reconnect is unanswered; the game panel depends on
        // that answer alone.
        QVERIFY(f.IsShown(PanelId::lobbyPanel));
        QVERIFY(f.LastPayload(QStringLiteral("ReconnectGame"), QStringLiteral("/game_2")) ==
                (Json{{"playerId", "p8"}, {"roomId", "r3"}}));
        f.Answer(QStringLiteral("ReconnectGame"),
                 rejoined ? Success(Json{{"roomId", "r3"}}) : Fail(QStringLiteral("gone")), QStringLiteral("/game_2"));
        // One comparison serves both rows: after Success the game panel must be shown, and after
        // Fail it must not be.
        QCOMPARE(f.IsShown(PanelId::gamePanel), rejoined);
    }

    void aRefusedFacebookLoginForgetsIt()
    {
        StartupFixture f;
        // Starting from 1 makes the final 0 meaningful: the refusal has to clear the stored flag,
        // not merely leave it unset.
        SettingsStore::Instance()->SetInt(Constants::SettingsKeys::IsFBLoggedIn, 1);
        auto service = std::make_unique<ScriptedFacebook>();
        service->loggedIn = true;
        ScriptedFacebook* fb = service.get();
        FaceBookScript script(std::move(service));
        fb->graphDone(true, QStringLiteral(R"({"id":"fb-1","name":"A","email":"a@example.com"})"));
        QVERIFY(f.LastPayload(QStringLiteral("LoginPlayer"))["emailMobile"] == Json("a@example.com"));
        f.Answer(QStringLiteral("LoginPlayer"), Fail(QStringLiteral("Account suspended.")));
        QCOMPARE(SettingsStore::Instance()->GetInt(Constants::SettingsKeys::IsFBLoggedIn), 0);
        QCOMPARE(f.message(), QStringLiteral("Account suspended."));
        QVERIFY(!f.ui()->loader()->IsShown());
    }

    void aBrokenProfileAnswerEndsInTryAgain_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("body");
        // The three rows fail at different points: the request itself, a body that parses but is
        // an array, and a body that does not parse at all.
        QTest::newRow("error") << false << "";
        QTest::newRow("not an object") << true << "[1,2]";
        QTest::newRow("not JSON") << true << "<html>";
    }
    void aBrokenProfileAnswerEndsInTryAgain()
    {
        QFETCH(bool, ok);
        QFETCH(QString, body);
        StartupFixture f;
        auto service = std::make_unique<ScriptedFacebook>();
        service->loggedIn = true;
        ScriptedFacebook* fb = service.get();
        FaceBookScript script(std::move(service));
        fb->graphDone(ok, body);
        QCOMPARE(f.message(), Constants::Message::PleaseTryAgainLater);
        QVERIFY(!f.ui()->loader()->IsShown());
        // The failure must stay on the client: no LoginPlayer may go out with an empty or
        // half-read profile.
        QCOMPARE(f.Sent(), QStringList());
    }

    void theFriendListGoesToTheServerInItsOrder()
    {
        StartupFixture f;
        UserManager::Instance()->SetPlayerId(QStringLiteral("p8"));
        auto service = std::make_unique<ScriptedFacebook>();
        ScriptedFacebook* fb = service.get();
        FaceBookScript script(std::move(service));
        // Without a Facebook login the call does nothing, so the path list stays empty until
        // loggedIn is switched on below.
        script.GetFbFriendList();
        QVERIFY(fb->paths.isEmpty());
        fb->loggedIn = true;
        script.GetFbFriendList();
        QCOMPARE(fb->paths, QStringList{QStringLiteral("/me/friends?limit=100")});
        // f2 comes before f1 on purpose: neither sorting by id nor sorting by name would give this
        // order, so only an untouched list passes.
        fb->graphDone(true, QStringLiteral(R"({"data":[{"name":"B","id":"f2"},{"name":"A","id":"f1"}]})"));
        const Json payload = f.LastPayload(QStringLiteral("FbBuddy"));
        QVERIFY(payload["myPlayerId"] == Json("p8"));
        // fbAppIds is a string that contains JSON text, not a nested object, and the comparison is
        // with that exact text.
        QVERIFY(payload["fbAppIds"] == Json(R"({"userId":["f2","f1"]})"));
        script.GetFbFriendList();
        fb->graphDone(false, QString());
        QCOMPARE(f.message(), FaceBookScript::FriendsError);
    }

    void logoutReachesFacebookOnlyForAFacebookSession()
    {
        StartupFixture f;
        auto service = std::make_unique<ScriptedFacebook>();
        ScriptedFacebook* fb = service.get();
        FaceBookScript script(std::move(service));
        script.LogOut();
        QCOMPARE(fb->logouts, 0);
        // The session flag in UserManager decides, not the service: fb->loggedIn stays false
        // throughout, yet the second LogOut reaches the service.
        UserManager::Instance()->SetIsFacebookLogin(true);
        script.LogOut();
        QCOMPARE(fb->logouts, 1);
    }

    void thePushTokenArrivesFromItsOwnThread_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("service available") << true;
        QTest::newRow("service missing") << false;
    }
    void thePushTokenArrivesFromItsOwnThread()
    {
        QFETCH(bool, available);
        StartupFixture f;
        FirebaseManager firebase(std::make_unique<ThreadedPush>(available));
        firebase.Start();
        // The answer comes from another thread, so a plain comparison right after Start could run
        // too early; the QTRY macros keep the event loop running and retry for up to 10 s. With
        // the service absent no token ever comes, so the log line is the sign that the thread has
        // answered. Checking only for an empty token would pass before it had run.
        if (available)
            QTRY_COMPARE_WITH_TIMEOUT(firebase.FCMToken(), QStringLiteral("push-token-1"), 10000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(DebugLog::Lines()
                                         .join(QLatin1Char('\n'))
                                         .contains(QStringLiteral("Could not resolve all Firebase dependencies")),
                                     10000);
        QCOMPARE(firebase.FCMToken().isEmpty(), !available);
    }
};

QTEST_MAIN(TestFacebook)
#include "tst_facebook.moc"
