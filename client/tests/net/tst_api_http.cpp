// The two HTTP calls of start-up against a small HTTP server run by the test, and the addresses
// they and the picture links use.

#include "ApiFixture.h"

#include "core/DebugLog.h"
#include "support/TinyHttpServer.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

namespace {

// Sends the pre-check and the geolocation request over real HTTP to a server inside the test
// process, then compares both what the server received and what the callback was given. Replies
// arrive through the event loop, so the tests wait with the QTRY macros, and they must do so
// before returning because the callbacks write to their locals. The addresses are state shared by
// the process: init points them at the test server, and the last tests check their defaults, the
// settings file and the picture links. This limit is an upper bound; a wait ends as soon as its
// condition holds.
constexpr int kNetTimeoutMs = 20000;

} // namespace

class TstApiHttp : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        DebugLog::Clear();
        // Defaults first, then the test server's address on top, so nothing set by an earlier test
        // is left in either address.
        Constants::ResetAddresses();
        fixture = std::make_unique<ApiFixture>();
        Constants::ServerDetail::SetBaseURL(Server::Local, server.Url());
        Constants::ThirdPartyURL::SetAPIURL(server.Url() + "/json");
        // The server outlives the single tests, so its record and status are put back here. Its
        // body is not, so a test that expects a reply from it sets one first.
        server.requests.clear();
        server.status = 200;
    }
    void cleanup()
    {
        fixture.reset();
        // Undoes the redirection made in init, as the addresses outlive the fixture.
        Constants::ResetAddresses();
    }

    void preCheckForm();
    void preCheckFormEncoding();
    void preCheckGoesToTheChosenServer();
    void geolocationFillsTheRecord();
    void brokenBodyGivesNoRecord_data();
    void brokenBodyGivesNoRecord();
    void unreachableServiceGivesNoRecord();
    void addresses();
    void addressesFromTheSettingsFile();
    void pictureLinks();

private:
    // One server for the whole class, so its port and Url() stay the same from test to test.
    TinyHttpServer server;
    std::unique_ptr<ApiFixture> fixture;
};

void TstApiHttp::preCheckForm()
{
    server.body = R"({"status":"fail","message":"Please update the game","result":{"android":"2.0","type":"update"}})";
    std::optional<PreCheckAPICallResponse> answer;
    bool called = false;
    bool onUiThread = false;
    fixture->api->PreCheckAPI([&](const std::optional<PreCheckAPICallResponse>& record) {
        called = true;
        // thread() is the thread this test object belongs to, so the comparison tells whether the
        // callback ran there and not on a network thread.
        onUiThread = QThread::currentThread() == thread();
        answer = record;
    });
    QTRY_VERIFY_WITH_TIMEOUT(called, kNetTimeoutMs);
    QVERIFY(onUiThread);
    QCOMPARE(server.requests.size(), 1);
    const TinyHttpServer::Request& request = server.requests.front();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.path, QByteArray("/precheck"));
    QCOMPARE(request.contentType, QByteArray("application/x-www-form-urlencoded"));
    // The form has the ip twice with the same value, and both are expected. The version macro is a
    // string literal that the compiler joins to the text before it.
    QCOMPARE(request.body, QByteArray("ip=203.0.113.7&ip=203.0.113.7&version=" VELMORA_VERSION));

    QVERIFY(answer);
    QCOMPARE(answer->status, QStringLiteral("fail"));
    QCOMPARE(answer->message, QStringLiteral("Please update the game"));
    // The record keeps the type as text; the enum value comes from a lookup by name, which gives
    // an optional, hence the optional on the right.
    QCOMPARE(EnumFromName<PreCheckAPITypes>(answer->result.type), std::optional(PreCheckAPITypes::update));
    QVERIFY(DebugLog::Lines(0).join('\n').contains("PreCheckAPI  : " + server.Url() + "/precheck"));
}

void TstApiHttp::preCheckFormEncoding()
{
    // The characters that separate form fields must be escaped inside a value: "&" becomes %26 and
    // "=" becomes %3D. A space becomes %20, and "+" becomes %2B because a form reader would take a
    // bare plus for a space.
    QCOMPARE(APIManager::PreCheckForm("a b&c=d", "1.0+2"),
             QByteArray("ip=a%20b%26c%3Dd&ip=a%20b%26c%3Dd&version=1.0%2B2"));
    // An empty ip keeps both of its keys, with nothing after the equals sign.
    QCOMPARE(APIManager::PreCheckForm("", "1"), QByteArray("ip=&ip=&version=1"));
}

void TstApiHttp::preCheckGoesToTheChosenServer()
{
    TinyHttpServer live;
    live.body = R"({"status":"success"})";
    // The slash at the end is deliberate: joined with "/precheck" it must still give "/precheck"
    // and not a doubled slash.
    Constants::ServerDetail::SetBaseURL(Server::Live, live.Url() + "/");
    fixture->api->server = Server::Live;
    std::optional<PreCheckAPICallResponse> answer;
    fixture->api->PreCheckAPI([&](const std::optional<PreCheckAPICallResponse>& record) { answer = record; });
    // Waits for a record and not just for the callback, so an empty answer would run into the
    // timeout and fail here.
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), kNetTimeoutMs);
    QCOMPARE(live.requests.size(), 1);
    QCOMPARE(live.requests.front().path, QByteArray("/precheck"));
    // The local server gets no request, so the address follows the server chosen on the manager.
    QVERIFY(server.requests.isEmpty());
    QCOMPARE(answer->status, QStringLiteral("success"));
}

void TstApiHttp::geolocationFillsTheRecord()
{
    server.body = R"({"ip":"198.51.100.4","city":"Pune","region":"Maharashtra","latitude":18.52,"longitude":73.85})";
    std::optional<IpAPICallResponse> answer;
    fixture->api->GetIPAPI([&](const std::optional<IpAPICallResponse>& record) { answer = record; });
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), kNetTimeoutMs);
    QCOMPARE(server.requests.front().method, QByteArray("GET"));
    QCOMPARE(server.requests.front().path, QByteArray("/json"));
    QCOMPARE(answer->ip, QStringLiteral("198.51.100.4"));
    QCOMPARE(answer->city, QStringLiteral("Pune"));
    QCOMPARE(answer->region, QStringLiteral("Maharashtra"));
    // QCOMPARE compares doubles with a small relative tolerance, so the value need not match to
    // the last bit.
    QCOMPARE(answer->latitude, 18.52);
    QCOMPARE(answer->longitude, 73.85);
}

// Four rows have status 200, so the body alone must decide. The truncated row contains a readable
// ip, yet no partly filled record may come out of it.
void TstApiHttp::brokenBodyGivesNoRecord_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::newRow("not JSON") << QByteArray("<html>oops</html>") << 200;
    QTest::newRow("truncated") << QByteArray(R"({"ip":"198.51.100.4","city":)") << 200;
    QTest::newRow("empty") << QByteArray() << 200;
    QTest::newRow("not an object") << QByteArray("[1,2]") << 200;
    QTest::newRow("server error without body") << QByteArray() << 500;
}

void TstApiHttp::brokenBodyGivesNoRecord()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    server.body = body;
    server.status = status;
    int calls = 0;
    bool hadRecord = false;
    fixture->api->GetIPAPI([&](const std::optional<IpAPICallResponse>& record) {
        ++calls;
        hadRecord = record.has_value();
    });
    fixture->api->PreCheckAPI([&](const std::optional<PreCheckAPICallResponse>& record) {
        ++calls;
        hadRecord = hadRecord || record.has_value();
    });
    // The two calls run side by side and may finish in either order. Waiting for the count of 2
    // also keeps the captured locals alive until the second callback is done.
    QTRY_COMPARE_WITH_TIMEOUT(calls, 2, kNetTimeoutMs);
    QVERIFY(!hadRecord);
}

void TstApiHttp::unreachableServiceGivesNoRecord()
{
    // Listening without a port number lets the system pick a free one. Closing the listener again
    // leaves an address where the connection is refused.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost);
    const quint16 port = closed.serverPort();
    closed.close();
    Constants::ThirdPartyURL::SetAPIURL(QStringLiteral("http://127.0.0.1:%1/json").arg(port));
    bool called = false;
    // Starts as true, so the final check passes just if the callback itself reported that there is
    // no record.
    bool hadRecord = true;
    fixture->api->GetIPAPI([&](const std::optional<IpAPICallResponse>& record) {
        called = true;
        hadRecord = record.has_value();
    });
    QTRY_VERIFY_WITH_TIMEOUT(called, kNetTimeoutMs);
    QVERIFY(!hadRecord);
}

void TstApiHttp::addresses()
{
    // init has redirected two of the addresses; this brings back the built-in ones, which are the
    // subject here.
    Constants::ResetAddresses();
    using Constants::ServerDetail;
    QCOMPARE(ServerDetail::BaseURL(Server::Local), QStringLiteral("http://127.0.0.1:5141"));
    const QUrl live(ServerDetail::BaseURL(Server::Live));
    QCOMPARE(live.scheme(), QStringLiteral("https"));
    QCOMPARE(live.port(), 5141);
    QVERIFY(live.host().endsWith(".example.com"));
    QCOMPARE(QUrl(ServerDetail::BaseURL(Server::Staging)).scheme(), QStringLiteral("http"));
    // QUrl returns -1 when the address names no port.
    QCOMPARE(QUrl(ServerDetail::BaseURL(Server::Staging)).port(), -1);
    const QUrl newLive(ServerDetail::BaseURL(Server::NewLive));
    QCOMPARE(newLive.scheme(), QStringLiteral("https"));
    // QHostAddress parses numeric addresses and does no name lookup, so this demands an IP address
    // as the host.
    QVERIFY(!QHostAddress(newLive.host()).isNull());
    QCOMPARE(newLive.port(), 5141);
    for (const Server s : {Server::Live, Server::Staging, Server::Local, Server::NewLive})
        QVERIFY(!ServerDetail::BaseURL(s).endsWith('/'));
    // Any number other than 1 to 3 is the production server.
    QCOMPARE(ServerFromIndex(0), Server::Live);
    QCOMPARE(ServerFromIndex(7), Server::Live);
    QCOMPARE(ServerFromIndex(-1), Server::Live);
    // A value outside the enum must fall back to the live address as well, not to an empty one.
    QCOMPARE(ServerDetail::BaseURL(static_cast<Server>(9)), ServerDetail::BaseURL(Server::Live));
    // The server chosen on the manager also decides what BaseURL() returns without an argument.
    fixture->api->server = Server::Local;
    QCOMPARE(ServerDetail::BaseURL(), ServerDetail::BaseURL(Server::Local));

    QCOMPARE(Constants::APIUrl::PreCheck, QStringLiteral("/precheck"));
    QCOMPARE(Constants::APIUrl::Profile, QStringLiteral("/profile"));
    QCOMPARE(Constants::APIUrl::ProfileBig, QStringLiteral("/profile/big"));
    const QUrl geo(Constants::ThirdPartyURL::APIURL());
    QCOMPARE(geo.scheme(), QStringLiteral("https"));
    QCOMPARE(geo.path(), QStringLiteral("/json"));
    QVERIFY(QUrl(Constants::SubDomains::privacyPolicyFullLink()).path() == "/privacy-policy/");
    QVERIFY(QUrl(Constants::SubDomains::termsOfServiceFullLink()).path() == "/terms-of-service/");

    Server named = Server::Live;
    QVERIFY(ServerFromName("NewLive", &named));
    QCOMPARE(named, Server::NewLive);
    // An unknown name returns false and leaves the output as it was, still NewLive from the call
    // before.
    QVERIFY(!ServerFromName("prod", &named));
    QCOMPARE(named, Server::NewLive);
}

void TstApiHttp::addressesFromTheSettingsFile()
{
    QTemporaryDir dir;
    // Declared after the directory, so the settings are written and closed before the directory is
    // removed.
    QSettings settings(dir.filePath("velmora.ini"), QSettings::IniFormat);
    settings.setValue("Addresses/LiveBaseURL", "https://live.test.example.net:7000/");
    settings.setValue("Addresses/GeoURL", "http://127.0.0.1:5141/json");
    settings.setValue("Addresses/LocalBaseURL", "");
    Constants::ApplyAddressSettings(settings);
    QCOMPARE(Constants::ServerDetail::BaseURL(Server::Live), QStringLiteral("https://live.test.example.net:7000"));
    QCOMPARE(Constants::ThirdPartyURL::APIURL(), QStringLiteral("http://127.0.0.1:5141/json"));
    // The empty LocalBaseURL entry counts as not set, so the local address is still the one from
    // init. The live address above loses its final slash.
    QCOMPARE(Constants::ServerDetail::BaseURL(Server::Local), server.Url());
}

void TstApiHttp::pictureLinks()
{
    // The link is base address, picture path and file name joined with single slashes, and it uses
    // the address in force at the moment of the call.
    QCOMPARE(fixture->utility.GetDownloadImageLink("p12.png"), server.Url() + "/profile/p12.png");
    QCOMPARE(fixture->utility.GetDownloadBigImageLink("p12.png"), server.Url() + "/profile/big/p12.png");
}

QTEST_GUILESS_MAIN(TstApiHttp)
#include "tst_api_http.moc"
