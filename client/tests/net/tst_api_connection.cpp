// The connection manager against a recording connection whose events the test fires: the
// namespaces and their order, the registration on every connect, the loader rules, the dialog
// after a failed cycle, the staging build, the game namespace, closing, the session token in the
// handshake, and the pushed-event subscriptions.

#include "ApiFixture.h"

#include "core/DebugLog.h"
#include "net/EventSubscriptions.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives the connection manager with no network: the tests fire events on recording sockets,
// answer the requests stored there and compare what the fixture's dialogs, journal and signals
// picked up. A request travels from the manager into a socket's emitted list, and calling its ack
// plays the server's reply, in whatever order a test picks. The fixture connects while it is being
// built, except in its staging form, so most tests start with sockets present but no "connect"
// event yet. This constant is a plain success reply, given as JSON text inside the argument array.
const Json kSuccess = Json::array({R"({"status":"success","message":"","result":""})"});

} // namespace

// Qt Test runs a slot ending in _data to fill the rows for the slot it is named after, and then
// calls that slot once per row, with init and cleanup around each run.
class TstApiConnection : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Several tests read the log back, so it has to be on and empty before the fixture starts
        // writing to it.
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        DebugLog::Clear();
        // The addresses are shared by the whole process. They go back to their defaults before the
        // fixture is built, because building it opens the connection; namespacesInOrder expects
        // the default local address there.
        Constants::ResetAddresses();
        fixture = std::make_unique<ApiFixture>();
    }
    // Runs after a failed check too, so an early return from a test does not leave its connection
    // open for the next one.
    void cleanup() { fixture.reset(); }

    void namespacesInOrder();
    void connectRegistersThePlayer_data();
    void connectRegistersThePlayer();
    void tableRejoinsAfterReconnection();
    void reconnectingLoader_data();
    void reconnectingLoader();
    void disconnectShowsNothing();
    void oneDialogPerFailedCycle();
    void exitGameQuits();
    void stagingBuildWaitsForAServer();
    void gameSocket();
    void closesOnDestructionAndQuit();
    void sessionTokenInTheHandshake();
    void sessionTokenOnlyFromASuccessfulLogin();
    void imeiIsEmptyOnDesktop();
    void requestContextFollowsTheSession();
    void subscriptionsCheckTheRoom();
    void subscriptionsOutliveTheConnection();
    void eachEventLoggedOnce_data();
    void eachEventLoggedOnce();

private:
    // Looks the socket up on each call, so it follows a change of connection. It dereferences
    // without a check and therefore needs a fixture that has a connection.
    RecordingSocket& Root() { return *fixture->Root(); }
    std::unique_ptr<ApiFixture> fixture;
};

void TstApiConnection::namespacesInOrder()
{
    // The list has one entry, so building the fixture asked for a connection once.
    QCOMPARE(fixture->baseUrls, QStringList({"http://127.0.0.1:5141"}));
    // The root namespace comes first, then the three mini games. The table namespace is missing
    // here because it is opened by name later, which is why teenPattiSocket() is still null.
    QCOMPARE(fixture->connection->order, QStringList({"/", "/hi_low", "/lucky_draw", "/scratch_card"}));
    APIManager& api = *fixture->api;
    QCOMPARE(api.defaultSocket(), fixture->Socket("/"));
    QCOMPARE(api.miniGameHighLow(), fixture->Socket("/hi_low"));
    QCOMPARE(api.miniGameLuckyCard(), fixture->Socket("/lucky_draw"));
    QCOMPARE(api.miniScratchCard(), fixture->Socket("/scratch_card"));
    QVERIFY(!api.teenPattiSocket());
    // Exactly one handler per event: a second one on "connect", for example, would send the
    // registration twice for a single connect.
    for (const char* event : {"connect", "connecting", "disconnect", "reconnect", "reconnecting", "reconnect_attempt",
                              "reconnect_failed", "error"})
        QVERIFY2(Root().HandlerCount(event) == 1, event);
    // Having sockets does not count as being connected; the flag waits for the "connect" event.
    QVERIFY(!api.isConnected());
}

// The null string in the first row goes through toStdString() as "", so the registration is
// expected to go out with an empty playerId and not to be held back.
void TstApiConnection::connectRegistersThePlayer_data()
{
    QTest::addColumn<QString>("playerId");
    QTest::newRow("before any login") << QString();
    QTest::newRow("logged in") << QStringLiteral("p77");
}

void TstApiConnection::connectRegistersThePlayer()
{
    QFETCH(QString, playerId);
    fixture->user.SetPlayerId(playerId);
    QSignalSpy connected(fixture->api.get(), &APIManager::connectedChanged);
    Root().Fire("connect");
    QVERIFY(fixture->api->isConnected());
    QCOMPARE(connected.count(), 1);
    // The order matters to the rest of this test and to the two after it: index 0 is
    // "UpdatePlayerSocket" and index 1 is "ReconnectCommon".
    QCOMPARE(Root().EmittedEvents(), QStringList({"UpdatePlayerSocket", "ReconnectCommon"}));
    for (const auto& sent : Root().emitted)
        COMPARE_JSON(sent.args, Json::array({Json{{"playerId", playerId.toStdString()}}}));

    // The "ReconnectCommon" answer hides the loader, even when none was shown.
    QCOMPARE(fixture->dialogs.hideLoaderCalls, 0);
    Root().emitted[0].ack(kSuccess);
    QCOMPARE(fixture->dialogs.hideLoaderCalls, 0);
    // The status is "fail" on purpose: the loader has to go away once the server has replied,
    // whatever it said.
    Root().emitted[1].ack(Json::array({R"({"status":"fail"})"}));
    QCOMPARE(fixture->dialogs.hideLoaderCalls, 1);
}

// The "UpdatePlayerSocket" answer asks the table to re-join; whether the table screen is shown
// is the table's own question (tst_game_panel: a hidden table does not re-join).
void TstApiConnection::tableRejoinsAfterReconnection()
{
    QSignalSpy rejoin(fixture->api.get(), &APIManager::reconnectGameRequested);
    // "reconnect" must not send a request of its own, or the indexes 0 and 1 used below would no
    // longer point at the two registrations.
    Root().Fire("reconnect", Json::array({3}));
    Root().Fire("connect");
    QVERIFY(fixture->api->isConnected());
    // Answered in reverse order, so the count of 0 shows that the "ReconnectCommon" answer alone
    // does not ask for a re-join. The answer to index 0 then raises it to 1.
    Root().emitted[1].ack(kSuccess);
    QCOMPARE(rejoin.count(), 0);
    Root().emitted[0].ack(kSuccess);
    QCOMPARE(rejoin.count(), 1);
    QCOMPARE(fixture->dialogs.hideLoaderCalls, 1);
}

void TstApiConnection::reconnectingLoader_data()
{
    QTest::addColumn<bool>("onLoadingScreen");
    QTest::newRow("during play") << false;
    QTest::newRow("on the loading screen") << true;
}

// Walks one whole outage: connect, drop, attempts, failure, connect again, registration answered.
// During play the loader must be up from the attempts until that last answer; on the loading
// screen it must stay away throughout.
void TstApiConnection::reconnectingLoader()
{
    QFETCH(bool, onLoadingScreen);
    // The loading screen is simulated by listing its panel as shown, before the events that would
    // raise the loader.
    if (onLoadingScreen)
        fixture->dialogs.shownPanels.append(PanelId::loadingPanel);
    Root().Fire("connect");
    Root().Fire("disconnect", Json::array({"transport close"}));
    Root().Fire("reconnect_attempt", Json::array({1}));
    Root().Fire("reconnecting", Json::array({1}));
    QCOMPARE(fixture->dialogs.loaderShown, !onLoadingScreen);
    // last() needs a non-empty list, so the text is read just in the row where a loader is
    // expected.
    if (!onLoadingScreen)
        QCOMPARE(fixture->dialogs.loaderTexts.last(), QStringLiteral("Please wait."));

    // The loader stays through the failed dialog and until the next registration is answered.
    Root().Fire("reconnect_failed");
    QCOMPARE(fixture->dialogs.loaderShown, !onLoadingScreen);
    // Drops the two requests of the first connect. Without this, emitted[1] below would be the old
    // "ReconnectCommon" and not the one sent by the second connect.
    Root().emitted.clear();
    Root().Fire("connect");
    QCOMPARE(fixture->dialogs.loaderShown, !onLoadingScreen);
    Root().emitted[1].ack(kSuccess);
    QVERIFY(!fixture->dialogs.loaderShown);
}

// A drop or an error by itself changes the connected flag and nothing on screen; the loader and
// the dialog belong to the later reconnect events.
void TstApiConnection::disconnectShowsNothing()
{
    Root().Fire("connect");
    Root().Fire("disconnect", Json::array({"transport close"}));
    Root().Fire("error", Json::array({"refused"}));
    QVERIFY(!fixture->api->isConnected());
    QVERIFY(fixture->dialogs.loaderTexts.isEmpty());
    QVERIFY(fixture->dialogs.messages.isEmpty());
    QVERIFY(fixture->dialogs.confirmations.empty());
}

void TstApiConnection::oneDialogPerFailedCycle()
{
    // Two failures with no choice made in between belong to the same cycle, so the second one must
    // not stack another dialog on the first.
    Root().Fire("reconnect_failed");
    Root().Fire("reconnect_failed");
    // A reference to the container, so the size read after the next cycle includes dialogs added
    // later.
    auto& confirmations = fixture->dialogs.confirmations;
    QCOMPARE(int(confirmations.size()), 1);
    QCOMPARE(confirmations[0].message, QStringLiteral("Failed to establish connection with server"));
    QCOMPARE(confirmations[0].positive, QStringLiteral("Re-connect"));
    QCOMPARE(confirmations[0].negative, QStringLiteral("Exit Game"));

    // "Re-connect" leaves the root namespace and opens the connection for a fresh cycle.
    fixture->journal.clear();
    confirmations[0].onPositive();
    // The whole journal is compared, so this fixes the order, leaving before opening, and also
    // that nothing else was recorded in between.
    QCOMPARE(fixture->journal, QStringList({"disconnect /", "open"}));
    QCOMPARE(fixture->quitCalls, 0);

    // The next cycle that fails shows the dialog once more.
    Root().Fire("reconnect_failed");
    Root().Fire("reconnect_failed");
    // The count goes from 1 to 2, not 3: choosing "Re-connect" allows one more dialog, and the
    // second failure of the new pair is swallowed again.
    QCOMPARE(int(confirmations.size()), 2);
}

// The quit request ends in a counter of the fixture, so the test process keeps running. openCalls
// at 0 shows that leaving does not start another connection attempt.
void TstApiConnection::exitGameQuits()
{
    Root().Fire("reconnect_failed");
    QCOMPARE(int(fixture->dialogs.confirmations.size()), 1);
    fixture->dialogs.confirmations[0].onNegative();
    QCOMPARE(fixture->quitCalls, 1);
    QCOMPARE(fixture->connection->openCalls, 0);
}

void TstApiConnection::stagingBuildWaitsForAServer()
{
    // The normal fixture goes first, so that the staging one is alone while its state is checked.
    // The later reset in cleanup then acts on an empty pointer, which does nothing.
    fixture.reset();
    ApiFixture staging(true);
    QVERIFY(!staging.connection);
    QVERIFY(staging.baseUrls.isEmpty());
    QVERIFY(!staging.api->defaultSocket());

    // The server is chosen before connecting, since the address handed to the new connection is
    // that of the chosen server. Index 1 stands for Server::Staging, as the next comparison shows.
    staging.api->server = ServerFromIndex(1);
    staging.api->OnConnectSocket();
    QCOMPARE(staging.baseUrls, QStringList({Constants::ServerDetail::BaseURL(Server::Staging)}));
    QVERIFY(staging.connection);
    QCOMPARE(staging.connection->order.first(), QStringLiteral("/"));
}

// A table namespace can be named with or without its leading slash: "teen_patti_3" becomes
// "/teen_patti_3", while "/hukum_1" stays as it is.
void TstApiConnection::gameSocket()
{
    APIManager& api = *fixture->api;
    api.SetGameSocket("teen_patti_3");
    NamespaceSocket* first = api.teenPattiSocket();
    QVERIFY(first);
    QCOMPARE(first->Namespace(), QStringLiteral("/teen_patti_3"));
    // Asking for the current namespace again must return the same socket, so handlers already
    // registered on it keep working.
    api.SetGameSocket("teen_patti_3");
    QCOMPARE(api.teenPattiSocket(), first);
    // An empty name is ignored and leaves the current table socket in place.
    api.SetGameSocket("");
    QCOMPARE(api.teenPattiSocket(), first);
    api.SetGameSocket("/hukum_1");
    QCOMPARE(api.teenPattiSocket()->Namespace(), QStringLiteral("/hukum_1"));
    // Four namespaces from the start plus "/teen_patti_3" and "/hukum_1" make 6; the repeated and
    // the empty name added none.
    QCOMPARE(fixture->connection->order.size(), 6);
}

void TstApiConnection::closesOnDestructionAndQuit()
{
    // Emits the application's signal by name without ending the process. The direct connection
    // runs it inside this call, so the journal can be read on the next line.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    // Four namespaces are open, yet one "disconnect /" is expected: the root is left by name, and
    // closing the connection ends the rest.
    QCOMPARE(fixture->journal, QStringList({"disconnect /", "close"}));
    QVERIFY(!fixture->api->defaultSocket());
    QVERIFY(DebugLog::Lines(0).join('\n').contains(QStringLiteral("Socket connection closed")));

    // After the quit signal there is no connection left, so one is opened again to give the
    // destructor something to close. The journal is emptied afterwards, so it holds the entries of
    // the destruction alone.
    fixture->api->OnConnectSocket();
    fixture->journal.clear();
    fixture->api.reset();
    QCOMPARE(fixture->journal, QStringList({"disconnect /", "close"}));
}

void TstApiConnection::sessionTokenInTheHandshake()
{
    APIManager& api = *fixture->api;
    QVERIFY(fixture->connection->auth.is_null());
    bool loggedIn = false;
    // The handler writes to a local through a reference, which is valid because the ack below runs
    // it before this function returns.
    api.account().LoginPlayer("asha_1", "secret-pw").OnAnswer(nullptr, [&](const EventResponse<LoginResponse>& answer) {
        loggedIn = answer.IsSuccess() && answer.result.playerId == "p1";
    });
    // This reply is a parsed object, not text as in kSuccess; both forms have to be understood.
    // From it the token should reach the live connection's auth value as {"token":"tok-91"}.
    Root().emitted.back().ack(Json::array(
        {Json{{"status", "success"}, {"message", ""}, {"result", {{"playerId", "p1"}, {"sessionToken", "tok-91"}}}}}));
    QVERIFY(loggedIn);
    QVERIFY(api.HasSessionToken());
    COMPARE_JSON(fixture->connection->auth, (Json{{"token", "tok-91"}}));

    // A new connection carries it from the start; logging out drops it.
    api.OnConnectSocket();
    COMPARE_JSON(fixture->connection->auth, (Json{{"token", "tok-91"}}));
    api.account().LogOut();
    Root().emitted.back().ack(kSuccess);
    QVERIFY(!api.HasSessionToken());
    QVERIFY(fixture->connection->auth.is_null());

    // The request line itself must be in the log while the password and the token are not, so the
    // values are hidden and the line is not simply left out.
    const QString log = DebugLog::Lines(0).join('\n');
    QVERIFY(!log.contains("tok-91"));
    QVERIFY(!log.contains("secret-pw"));
    QVERIFY(log.contains("LoginPlayer  : "));
}

void TstApiConnection::sessionTokenOnlyFromASuccessfulLogin()
{
    APIManager& api = *fixture->api;
    api.account().LoginPlayer("asha_1", "wrong");
    // Two conditions have to hold together. This reply comes from a login but failed; the next one
    // succeeded but belongs to "GetDailyBonus". Neither token may be kept.
    Root().emitted.back().ack(Json::array({R"({"status":"fail","result":{"sessionToken":"tok-x"}})"}));
    api.store().GetDailyBonus();
    Root().emitted.back().ack(Json::array({R"({"status":"success","result":{"sessionToken":"tok-y"}})"}));
    QVERIFY(!api.HasSessionToken());
    QVERIFY(fixture->connection->auth.is_null());

    // Registering logs the player in as well, so a successful answer to it is the second source of
    // a token.
    api.account().RegisterPlayer("Asha", "asha_1", "a@example.com", "pw-123456", "");
    Root().emitted.back().ack(Json::array({R"({"status":"success","result":{"sessionToken":"tok-r"}})"}));
    COMPARE_JSON(fixture->connection->auth, (Json{{"token", "tok-r"}}));
    // Clears the stored token and the connection's auth value at once, with no request or answer
    // involved.
    api.ForgetSessionToken();
    QVERIFY(!api.HasSessionToken());
    QVERIFY(fixture->connection->auth.is_null());
}

void TstApiConnection::imeiIsEmptyOnDesktop()
{
    // The value is read straight after the call, with no wait. The login rows of the request table
    // expect the same empty text under "imeiNumber".
    fixture->api->GetIMEINumber();
    QVERIFY(fixture->api->imeiNum().isEmpty());
}

// The requests read the session through the context the session keeps: a login, a logout, a
// join and the IP lookup reach the next request.
void TstApiConnection::requestContextFollowsTheSession()
{
    APIManager& api = *fixture->api;
    api.SetGameSocket("teen_patti_2");
    RecordingSocket& game = *fixture->Socket("/teen_patti_2");
    LoginFill login;
    login.playerId = QStringLiteral("p-login");
    // The session objects are filled directly and not through server answers, so this checks one
    // link: from the session to the next request.
    fixture->user.FillFromLogin(login, false, QString());
    JoinFill join;
    join.roomId = QStringLiteral("r-joined");
    fixture->table.FillFromJoin(join);
    api.table().LeaveTable();
    COMPARE_JSON(game.emitted.back().args.front(), (Json{{"playerId", "p-login"}, {"roomId", "r-joined"}}));

    fixture->user.SetIpAddress(QStringLiteral("198.51.100.4"));
    fixture->user.SetCity(QStringLiteral("Pune"));
    api.account().RegisterPlayer("Asha", "asha_1", "a@example.com", "pw-123456", "");
    const Json& registration = Root().emitted.back().args.front();
    QCOMPARE(registration.at("ip").get<std::string>(), std::string("198.51.100.4"));
    QCOMPARE(registration.at("city").get<std::string>(), std::string("Pune"));
    // Just the ip and the city were replaced above, so the region still has the value the fixture
    // started with.
    QCOMPARE(registration.at("region").get<std::string>(), std::string("Gujarat"));

    // After a reset the keys are still sent, with empty strings, and the old ids must not
    // reappear.
    fixture->user.ResetData();
    fixture->table.ResetData();
    api.table().LeaveTable();
    COMPARE_JSON(game.emitted.back().args.front(), (Json{{"playerId", ""}, {"roomId", ""}}));
}

void TstApiConnection::subscriptionsCheckTheRoom()
{
    fixture->api->SetGameSocket("teen_patti_1");
    RecordingSocket& game = *fixture->Socket("/teen_patti_1");
    // Declared before the subscriptions, so it is destroyed after the handlers that hold a
    // reference to it.
    QStringList seen;
    EventSubscriptions subscriptions;
    // OnTable compares the room of the event with the current table, "room9" in this fixture,
    // while On delivers an event for whatever room it names.
    subscriptions.OnTable<PlayerLeftResponse>(fixture->api->teenPattiSocket(), "OnPlayerLeft",
                                              [&](const PlayerLeftResponse& left) { seen.append(left.playerId); });
    subscriptions.On<LowChips>(fixture->api->teenPattiSocket(), "LowChipsAction",
                               [&](const LowChips& low) { seen.append(QStringLiteral("low:") + low.message); });
    subscriptions.On(fixture->api->defaultSocket(), "OnMaintenance", [&] { seen.append("maintenance"); });

    // Traced through: "a" names room9 and passes, "b" names another room and is dropped, "c" names
    // no room and passes, and the broken text is dropped. "LowChipsAction" names another room too,
    // but was subscribed with On and passes.
    game.Fire("OnPlayerLeft", Json::array({R"({"playerId":"a","roomId":"room9"})"}));
    game.Fire("OnPlayerLeft", Json::array({R"({"playerId":"b","roomId":"other-room"})"}));
    game.Fire("OnPlayerLeft", Json::array({Json{{"playerId", "c"}}}));
    game.Fire("OnPlayerLeft", Json::array({"{broken"}));
    game.Fire("LowChipsAction", Json::array({R"({"roomId":"other-room","message":"Low chips"})"}));
    Root().Fire("OnMaintenance", Json::array({"{}"}));
    QCOMPARE(seen, QStringList({"a", "c", "low:Low chips", "maintenance"}));

    subscriptions.Clear();
    QCOMPARE(game.HandlerCount("OnPlayerLeft"), 0);
    QCOMPARE(game.HandlerCount("LowChipsAction"), 0);
    QCOMPARE(Root().HandlerCount("OnMaintenance"), 0);
    // Clear() removes just what was added through this object; the manager's own "connect" handler
    // has to survive it.
    QCOMPARE(Root().HandlerCount("connect"), 1);
}

// The owner of a subscription may live longer than the socket it subscribed to. Clearing after the
// close must cope with a socket that is gone and still end up empty.
void TstApiConnection::subscriptionsOutliveTheConnection()
{
    EventSubscriptions subscriptions;
    subscriptions.On(fixture->api->defaultSocket(), "OnNewLogin", [] {});
    fixture->api->CloseConnection();
    subscriptions.Clear();
    QVERIFY(subscriptions.IsEmpty());
}

// "lines" holds the exact log output for one event and "heard" the number of the three handlers
// that run: 3 for the current room, 1 for another room, where just the handler without a room
// check is left, and 0 for text that cannot be parsed.
void TstApiConnection::eachEventLoggedOnce_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("heard");
    QTest::newRow("this table") << R"({"playerId":"a","roomId":"room9"})"
                                << QStringList{R"([Event] OnPlayerLeft  : {"playerId":"a","roomId":"room9"})"} << 3;
    QTest::newRow("another table") << R"({"playerId":"a","roomId":"room3"})"
                                   << QStringList{R"([Event] OnPlayerLeft  : {"playerId":"a","roomId":"room3"})",
                                                  "[Event] OnPlayerLeft dropped: room room3 is not the current table"}
                                   << 1;
    QTest::newRow("not JSON") << "{broken" << QStringList{"[Event] OnPlayerLeft dropped: not JSON"} << 0;
}

// However many owners listen (two table handlers and one for any room), one event is one line.
void TstApiConnection::eachEventLoggedOnce()
{
    QFETCH(QString, message);
    QFETCH(QStringList, lines);
    QFETCH(int, heard);
    fixture->api->SetGameSocket("teen_patti_1");
    NamespaceSocket* socket = fixture->api->teenPattiSocket();
    int calls = 0;
    EventSubscriptions table;
    EventSubscriptions seat;
    EventSubscriptions any;
    table.OnTable<PlayerLeftResponse>(socket, "OnPlayerLeft", [&](const PlayerLeftResponse&) { ++calls; });
    seat.OnTable<PlayerLeftResponse>(socket, "OnPlayerLeft", [&](const PlayerLeftResponse&) { ++calls; });
    any.On<PlayerLeftResponse>(socket, "OnPlayerLeft", [&](const PlayerLeftResponse&) { ++calls; });
    RecordingSocket& game = *fixture->Socket("/teen_patti_1");
    // Three subscriptions share one handler on the socket. That is what keeps the log at one line
    // per event, since the line is written once and not per subscriber.
    QCOMPARE(game.HandlerCount("OnPlayerLeft"), 1);

    // Taken just before the event, so lines from building the fixture or subscribing are left out.
    const qsizetype from = DebugLog::LineCount();
    game.Fire("OnPlayerLeft", Json::array({message.toStdString()}));
    QStringList written;
    for (const QString& line : DebugLog::Lines(from)) {
        if (line.contains(QStringLiteral("OnPlayerLeft")))
            written.append(line);
    }
    QCOMPARE(written, lines);
    QCOMPARE(calls, heard);

    // The socket's one handler goes with the last subscriber.
    table.Clear();
    seat.Clear();
    // One subscriber remains, so the shared handler must still be there; removing it now would
    // silence that owner.
    QCOMPARE(game.HandlerCount("OnPlayerLeft"), 1);
    any.Clear();
    QCOMPARE(game.HandlerCount("OnPlayerLeft"), 0);
}

QTEST_GUILESS_MAIN(TstApiConnection)
#include "tst_api_connection.moc"
