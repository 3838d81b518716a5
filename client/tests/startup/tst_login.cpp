// Logging in against a scripted server: the session fill, the lobby, the re-join of a running
// table, the remembered account, the time-out, and what never reaches the debug log.

#include "StartupFixture.h"

#include "startup/LoginPanel.h"
#include "startup/LoginSession.h"
#include "startup/ManualLoginPanel.h"
#include "state/CredentialStore.h"
#include "state/TableManager.h"
#include "state/UserManager.h"

#include <QFile>
#include <QTest>

namespace {

// Builds the server's answer to a login, shared by the tests here. The room entry is part of every
// answer, and an empty roomId (the default) stands for a player with no table to return to. With
// profileType left at "avatar" the avatarId of 2 counts; theAvatarIdIsTakenOnlyForAvatarPictures
// passes other types.
Json LoginResult(const QString& roomId = {}, const QString& profileType = QStringLiteral("avatar"))
{
    // The values are distinctive so that later checks can tell them from defaults: the session
    // token is searched for in the debug log, and the chips need more than 32 bits.
    return Json{{"playerId", "p7"},
                {"userId", "u7"},
                {"username", "raj"},
                {"name", "Raj"},
                {"chips", 5000000000LL},
                {"diamonds", 12},
                {"xpLevel", 3},
                {"profilePictureType", profileType.toStdString()},
                {"profilePictureUrl", "pic.png"},
                {"avatarId", 2},
                {"room", {{"roomId", roomId.toStdString()}, {"namespaceString", "game_4"}}},
                {"sessionToken", "tok-SECRET-123"}};
}

// The answer to ReconnectGame. Its roomId is the same "r9" that the tests put into LoginResult,
// and the boot amount, pot limit and table number are compared with TableManager after a
// successful re-join.
Json JoinResult()
{
    return Json{{"roomId", "r9"},      {"bootAmount", 100},     {"chaalLimit", 12800}, {"potLimit", 102400},
                {"maxBlind", 4},       {"dealerPic", 2},        {"minBlind", 1},       {"tableSpeed", "fast"},
                {"noOfPlayers", 5},    {"tableType", "public"}, {"tableLogo", "1"},    {"typeOfTable", "normal"},
                {"tableNumber", "T-9"}};
}

// Finds out whether this machine can store a password by really storing a probe account. A
// time-out counts as no storage, just like a status other than Ok. The probe stays remembered
// until a later Remember replaces it, so call this before the account under test is stored.
bool KeychainWorks(StartupFixture& f)
{
    bool done = false;
    CredentialStore::Status status = CredentialStore::Status::Unavailable;
    CredentialStore::Instance()->Remember(QStringLiteral("probe"), QStringLiteral("probe-pass"), f.ui(),
                                          [&](CredentialStore::Status s) {
                                              status = s;
                                              done = true;
                                          });
    // qWaitFor runs the event loop while it waits, which lets the storage's callback arrive; a
    // plain sleep would block it. The limit is 20 seconds.
    if (!QTest::qWaitFor([&] { return done; }, 20000))
        return false;
    return status == CredentialStore::Status::Ok;
}

} // namespace

// Each test builds its own StartupFixture, starts a login through a panel, and then plays the
// server with f.Answer(), naming the request it answers. Between those two steps the request is
// pending, which is where the loader and the time-out are checked. Results are read from the
// singletons UserManager, TableManager and SettingsStore.
class TestLogin : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so a search of the log sees
    // only lines written by the current test.
    void init() { DebugLog::Clear(); }

    // Goes through a whole login from the manual panel: typed fields, the server's answer, the
    // filled session, the switch to the lobby, and finally where the password and token may and
    // may not be found.
    void aUserLoginFillsTheSessionRemembersTheAccountAndIgnoresTheRoom()
    {
        StartupFixture f;
        // Probed before the login, because the probe writes to the same credential store and would
        // otherwise replace the account that the login remembers.
        const bool keychain = KeychainWorks(f);
        auto* panel = f.panel<ManualLoginPanel>(QStringLiteral("manualLoginPanel"));
        MyExtension::Open(panel);
        panel->inptUserName->edit(QStringLiteral("raj"));
        panel->inptPassword->edit(QStringLiteral("pass-XYZ-987"));
        panel->btnLogin->tap();
        // The answer names a running table, r9, on purpose: without a room in it, the check that
        // nothing connects to /game_4 would prove nothing.
        f.Answer(QStringLiteral("LoginPlayer"), Success(LoginResult(QStringLiteral("r9"))));
        const UserManager* user = UserManager::Instance();
        QCOMPARE(user->PlayerId(), QStringLiteral("p7"));
        QCOMPARE(user->UserId(), QStringLiteral("u7"));
        QCOMPARE(user->Username(), QStringLiteral("raj"));
        QCOMPARE(user->Name(), QStringLiteral("Raj"));
        // 5000000000 is above 4294967296, so a balance cut to 32 bits would show up here as
        // 705032704.
        QCOMPARE(user->Chips(), qint64(5000000000));
        QCOMPARE(user->Diamonds(), 12);
        QCOMPARE(user->XPLevel(), 3);
        // The id 2 is taken over because the answer's picture type is "avatar".
        QCOMPARE(user->PlayerAvatarId(), 2);
        QVERIFY(!user->IsFacebookLogin());
        QVERIFY(APIManager::Instance()->HasSessionToken());
        QVERIFY(!f.ui()->loader()->IsShown());
        QVERIFY(!panel->IsShown());
        QVERIFY(f.IsShown(QStringLiteral("lobbyPanel")));
        // The user-login path does not re-join.
        QCOMPARE(f.connection->Get(QStringLiteral("/game_4")), nullptr);
        QVERIFY(!f.IsShown(QStringLiteral("gamePanel")));

        // The session checks above hold on any machine; remembering the account can be checked
        // only where the probe was stored.
        if (keychain) {
            // Remembering ends in a callback from the storage, so the flag is polled instead of
            // read once. The user name and the password are looked at only after it has turned 1.
            QTRY_COMPARE_WITH_TIMEOUT(SettingsStore::Instance()->GetInt(Constants::SettingsKeys::IsManualLoggedIn), 1,
                                      20000);
            QCOMPARE(SettingsStore::Instance()->GetString(Constants::SettingsKeys::Username), QStringLiteral("raj"));
            CredentialStore::Credential recalled;
            bool done = false;
            CredentialStore::Instance()->Recall(f.ui(), [&](const CredentialStore::Credential& c) {
                recalled = c;
                done = true;
            });
            QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
            QCOMPARE(recalled.password, QStringLiteral("pass-XYZ-987"));
        }
        // A settings file that was never written passes. If there is one, its whole content is
        // read and must not hold the typed password, whichever key it might have been stored
        // under.
        QVERIFY(!QFile::exists(SettingsStore::Instance()->FilePath()) ||
                !QString::fromUtf8([&] {
                     QFile file(SettingsStore::Instance()->FilePath());
                     file.open(QIODevice::ReadOnly);
                     return file.readAll();
                 }())
                     .contains(QStringLiteral("pass-XYZ-987")));
        const QString logText = DebugLog::Lines().join(QLatin1Char('\n'));
        // Shows that the login was logged at all; with an empty log the two checks after it would
        // pass without testing anything.
        QVERIFY(logText.contains(QStringLiteral("LoginPlayer")));
        QVERIFY(!logText.contains(QStringLiteral("pass-XYZ-987")));
        QVERIFY(!logText.contains(QStringLiteral("tok-SECRET-123")));
    }

    // A refusal must change nothing but the message: the panel stays open with the typed name, the
    // session stays empty, and the flag for the remembered account is left on.
    void aRefusedLoginKeepsTheFieldsAndTheRememberedAccount()
    {
        StartupFixture f;
        // Set before the login so that a refusal which cleared the flag would be noticed; at 0 the
        // check at the end could not tell the difference.
        SettingsStore::Instance()->SetInt(Constants::SettingsKeys::IsManualLoggedIn, 1);
        auto* panel = f.panel<ManualLoginPanel>(QStringLiteral("manualLoginPanel"));
        MyExtension::Open(panel);
        panel->inptUserName->edit(QStringLiteral("raj"));
        panel->inptPassword->edit(QStringLiteral("wrongpass"));
        panel->btnLogin->tap();
        f.Answer(QStringLiteral("LoginPlayer"), Fail(QStringLiteral("Wrong password.")));
        QCOMPARE(f.message(), QStringLiteral("Wrong password."));
        QVERIFY(panel->IsShown());
        QCOMPARE(panel->inptUserName->text(), QStringLiteral("raj"));
        QCOMPARE(UserManager::Instance()->PlayerId(), QString());
        QCOMPARE(SettingsStore::Instance()->GetInt(Constants::SettingsKeys::IsManualLoggedIn), 1);
        QVERIFY(!f.IsShown(QStringLiteral("lobbyPanel")));
    }

    // Opening the login panel is the only action here: the remembered account has to be recalled
    // and sent without a tap. The server then refuses it, which must leave the player on the login
    // panel with the account still marked as remembered.
    void theRememberedAccountLogsInByItself()
    {
        StartupFixture f;
        if (!KeychainWorks(f))
            QSKIP("no protected credential storage on this machine");
        bool done = false;
        CredentialStore::Instance()->Remember(QStringLiteral("raj"), QStringLiteral("secret-77"), f.ui(),
                                              [&](CredentialStore::Status) { done = true; });
        // The account must be in the storage before the panel opens, since the panel's automatic
        // login depends on finding it there.
        QTRY_VERIFY_WITH_TIMEOUT(done, 20000);
        SettingsStore::Instance()->SetInt(Constants::SettingsKeys::IsManualLoggedIn, 1);
        // Both flags are on, so the panel has to choose. The payload checks below expect the
        // manual account to win, with isFbLogin false.
        SettingsStore::Instance()->SetInt(Constants::SettingsKeys::IsFBLoggedIn, 1);
        auto* login = f.panel<LoginPanel>(QStringLiteral("loginPanel"));
        MyExtension::Open(login);
        // The recall answers later, hence the polling. Comparing the whole list also shows that
        // exactly one request went out, with no second login beside it.
        QTRY_COMPARE_WITH_TIMEOUT(f.Sent(), QStringList{QStringLiteral("LoginPlayer")}, 20000);
        const Json payload = f.LastPayload(QStringLiteral("LoginPlayer"));
        QVERIFY(payload["username"] == Json("raj"));
        QVERIFY(payload["password"] == Json("secret-77"));
        QVERIFY(payload["isFbLogin"] == Json(false));
        QVERIFY(f.ui()->loader()->IsShown());
        f.Answer(QStringLiteral("LoginPlayer"), Fail(QStringLiteral("Password changed elsewhere.")));
        QCOMPARE(f.message(), QStringLiteral("Password changed elsewhere."));
        QVERIFY(login->IsShown());
        QCOMPARE(SettingsStore::Instance()->GetInt(Constants::SettingsKeys::IsManualLoggedIn), 1);
    }

    // The single column is both the server's reply to the re-join and the expected outcome, so one
    // test body covers both cases.
    void aLoginFromTheLoginPanelRejoinsTheTableOnlyOnSuccess_data()
    {
        QTest::addColumn<bool>("rejoined");
        QTest::newRow("table re-joined") << true;
        QTest::newRow("re-join refused") << false;
    }
    // Unlike the manual panel's own login, a login through LoginPanel goes on to re-join the table
    // named in the answer. The lobby comes up first and gives way to the game panel only once the
    // re-join has succeeded.
    void aLoginFromTheLoginPanelRejoinsTheTableOnlyOnSuccess()
    {
        QFETCH(bool, rejoined);
        StartupFixture f;
        auto* login = f.panel<LoginPanel>(QStringLiteral("loginPanel"));
        // Calls the panel's handler directly with the name and password, so no stored account or
        // typed field is involved.
        login->OnManualoginButtonTap(QStringLiteral("raj"), QStringLiteral("secret1"));
        f.Answer(QStringLiteral("LoginPlayer"), Success(LoginResult(QStringLiteral("r9"))));
        QVERIFY(f.IsShown(QStringLiteral("lobbyPanel")));
        // The connection's name comes from the answer's namespaceString: "game_4" becomes
        // "/game_4".
        QCOMPARE(f.Sent(QStringLiteral("/game_4")), QStringList{QStringLiteral("ReconnectGame")});
        // Both ids are taken from the login answer, playerId p7 and roomId r9; the comparison also
        // fails if the payload carries any further key.
        QVERIFY(f.LastPayload(QStringLiteral("ReconnectGame"), QStringLiteral("/game_4")) ==
                (Json{{"playerId", "p7"}, {"roomId", "r9"}}));
        f.Answer(QStringLiteral("ReconnectGame"), rejoined ? Success(JoinResult()) : Fail(QStringLiteral("Gone")),
                 QStringLiteral("/game_4"));
        // Just one of the two panels may be showing. After a refusal the player simply remains in
        // the lobby, and no message is shown in either case.
        QCOMPARE(f.IsShown(QStringLiteral("gamePanel")), rejoined);
        QCOMPARE(f.IsShown(QStringLiteral("lobbyPanel")), !rejoined);
        QVERIFY(!f.messageShown());
        if (rejoined) {
            const TableManager* table = TableManager::Instance();
            QCOMPARE(table->RoomId(), QStringLiteral("r9"));
            QCOMPARE(table->BootAmount(), qint64(100));
            QCOMPARE(table->PotLimit(), qint64(102400));
            QCOMPARE(table->TableNumberString(), QStringLiteral("T-9"));
        }
    }

    // Drives the time-out with the fixture's clock instead of real waiting, checking just before
    // and just after the limit, and then sends an answer that comes too late.
    void aLoginWithoutAnAnswerTimesOut()
    {
        StartupFixture f;
        auto* panel = f.panel<ManualLoginPanel>(QStringLiteral("manualLoginPanel"));
        MyExtension::Open(panel);
        panel->inptUserName->edit(QStringLiteral("raj"));
        panel->inptPassword->edit(QStringLiteral("secret1"));
        panel->btnLogin->tap();
        // Stops 0.1 seconds short of the limit, where the request must still be pending. The next
        // step of 0.2 seconds ends 0.1 seconds past it, so rounding at the exact limit cannot
        // affect the result.
        f.clock()->Advance(LoginRequestGuard::kTimeoutSeconds - 0.1);
        QVERIFY(f.ui()->loader()->IsShown());
        QVERIFY(!f.messageShown());
        f.clock()->Advance(0.2);
        QVERIFY(!f.ui()->loader()->IsShown());
        QCOMPARE(f.message(), Constants::Message::PleaseTryAgainLater);
        // The late answer is ignored.
        f.Answer(QStringLiteral("LoginPlayer"), Success(LoginResult()));
        QCOMPARE(UserManager::Instance()->PlayerId(), QString());
        QVERIFY(panel->IsShown());
        QVERIFY(!f.IsShown(QStringLiteral("lobbyPanel")));
    }

    // The answer carries avatarId 2 in every row. An expected 0 therefore means that the id was
    // passed over and the session kept its initial value, while 2 means that it was taken.
    void theAvatarIdIsTakenOnlyForAvatarPictures_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("avatar");
        QTest::newRow("manual") << "manual" << 0;
        QTest::newRow("fb") << "fb" << 0;
        QTest::newRow("empty counts as avatar") << "" << 2;
    }
    void theAvatarIdIsTakenOnlyForAvatarPictures()
    {
        QFETCH(QString, type);
        QFETCH(int, avatar);
        StartupFixture f;
        f.panel<LoginPanel>(QStringLiteral("loginPanel"))
            ->OnManualoginButtonTap(QStringLiteral("raj"), QStringLiteral("secret1"));
        // Only the picture type differs between rows; the room id is empty, so there is no table
        // to return to.
        f.Answer(QStringLiteral("LoginPlayer"), Success(LoginResult({}, type)));
        QCOMPARE(UserManager::Instance()->PlayerAvatarId(), avatar);
    }
};

QTEST_MAIN(TestLogin)
#include "tst_login.moc"
