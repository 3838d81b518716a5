/*
 * Drives the settings panel with taps on its widgets, while a recording socket stands in for the
 * server. Each test, and each data row, gets a new ShellFixture in init and gives it up in
 * cleanup; in between it sets the login, sound or stored values it needs and opens the panel. A
 * logout runs in two halves: the tap makes the client send "LogOut", then AnswerLogOut passes the
 * server's reply to the ack kept with that message. Tapped links are gathered in a list instead of
 * reaching a browser.
 */
#include "ShellFixture.h"

#include "core/Constants.h"
#include "net/Addresses.h"
#include "services/FaceBookScript.h"
#include "services/SoundManager.h"
#include "settings/SettingPanel.h"
#include "state/SettingsStore.h"
#include "state/UserManager.h"

#include <QtTest>

namespace {

// A Facebook service that only counts logouts.
class RecordingFacebook : public Facebook
{
public:
    explicit RecordingFacebook(int* logouts)
        : m_logouts(logouts)
    { }
    void Init() override { }
    bool IsLoggedIn() const override { return false; }
    QString AccessToken() const override { return {}; }
    void LogInWithReadPermissions(const QStringList&, Done) override { }
    void LogOut() override { ++*m_logouts; }
    void GraphGet(const QString&, GraphDone) override { }
    void FeedShare(const QUrl&, const QString&, const QString&, const QString&, ResultDone) override { }
    void AppRequest(const QString&, const QString&, int, ResultDone) override { }

private:
    // Points at a counter of the test, because the service itself is moved into the FaceBookScript
    // and the test keeps no handle on it. The counter has to outlive the script.
    int* m_logouts;
};

} // namespace

// The settings panel: what showing it sets, its switches and links, logout and the hidden
// back-key switch.
class TestSettingPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { f.reset(); }

    void showingSetsLogoutButtonAndSwitches_data();
    void showingSetsLogoutButtonAndSwitches();
    void switchTapFlipsPictureAndStoredValue_data();
    void switchTapFlipsPictureAndStoredValue();
    void linksOpenInTheBrowser();
    void customerCareOpensOverSettings();
    void closeHides();
    void logoutSuccessReturnsToLogin_data();
    void logoutSuccessReturnsToLogin();
    void logoutFailureKeepsPlayerLoggedIn();
    void backKeyPressesToggleHiddenPicture();

private:
    // Looked up at each call instead of being kept, so no pointer from an earlier fixture is
    // carried into the next test. It needs a live fixture.
    SettingPanel* panel() const { return Navigator::Find<SettingPanel>(PanelId::settingPanel); }
    // Sets all three login flags, whichever way the test logs in, so that a logout has to clear
    // each of them to pass.
    void StoreLoggedIn()
    {
        SettingsStore* settings = SettingsStore::Instance();
        settings->SetInt(Constants::SettingsKeys::IsManualLoggedIn, 1);
        settings->SetInt(Constants::SettingsKeys::IsFBLoggedIn, 1);
        settings->SetInt(Constants::SettingsKeys::IsGuestLoggedIn, 1);
    }
    // Answers the last "LogOut" the client sent.
    void AnswerLogOut(const std::string& status, const std::string& message)
    {
        // "LogOut" must be the latest message on the default socket, so call this straight after
        // the tap. A failed check here leaves only this helper: the test is marked as failed, but
        // the caller's next lines still run.
        RecordingSocket* socket = f->defaultSocket();
        QVERIFY(socket);
        QVERIFY(!socket->emitted.empty());
        // A copy, so it stays valid if the answer makes the client send something more.
        const RecordingSocket::Emitted sent = socket->emitted.back();
        QCOMPARE(sent.event, QStringLiteral("LogOut"));
        QVERIFY(sent.ack);
        // The reply is an array holding one object, with the status, the message and an empty
        // result.
        sent.ack(Json::array({{{"status", status}, {"message", message}, {"result", ""}}}));
    }

    std::unique_ptr<ShellFixture> f;
    QList<QUrl> opened;
};

void TestSettingPanel::init()
{
    f = std::make_unique<ShellFixture>();
    opened.clear();
    // Replaces the panel's way of opening a link. Returning true reports that the link was opened.
    panel()->openUrl = [this](const QUrl& url) {
        opened.append(url);
        return true;
    };
}

void TestSettingPanel::showingSetsLogoutButtonAndSwitches_data()
{
    QTest::addColumn<bool>("facebook");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<bool>("notification");
    QTest::addColumn<bool>("vibration");
    QTest::newRow("manual, all on") << false << true << true << true;
    QTest::newRow("facebook, sound off") << true << false << true << true;
    QTest::newRow("manual, vibration off") << false << true << true << false;
    QTest::newRow("facebook, all off") << true << false << false << false;
}

void TestSettingPanel::showingSetsLogoutButtonAndSwitches()
{
    QFETCH(bool, facebook);
    QFETCH(bool, sound);
    QFETCH(bool, notification);
    QFETCH(bool, vibration);
    // Set before the panel is opened, since the checks below are about what showing it picks up.
    UserManager::Instance()->SetIsFacebookLogin(facebook);
    SoundManager::Instance()->SetSoundEnable(sound);
    SoundManager::Instance()->SetNotificationSoundEnable(notification);
    SoundManager::Instance()->SetVibrationEnable(vibration);
    // Leaves the marks of an earlier visit, a visible picture and a count of 7, so the checks
    // after opening fail unless showing the panel resets both.
    panel()->imgSample->setVisible(true);
    panel()->counter = 7;

    MyExtension::Open(panel());
    QVERIFY(!panel()->imgSample->visible());
    QCOMPARE(panel()->counter, 0);
    // Exactly one of the two logout buttons shows, chosen by the kind of login.
    QCOMPARE(panel()->btnFacebookLogout->visible(), facebook);
    QCOMPARE(panel()->btnSimpleLogout->visible(), !facebook);
    QCOMPARE(panel()->btnSound->IsOn(), sound);
    QCOMPARE(panel()->btnSound->imgOn->visible(), sound);
    QCOMPARE(panel()->btnSound->imgOff->visible(), !sound);
    QCOMPARE(panel()->btnNotification->IsOn(), notification);
    QCOMPARE(panel()->btnVibration->IsOn(), vibration);
}

void TestSettingPanel::switchTapFlipsPictureAndStoredValue_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("sound") << "SOUND";
    QTest::newRow("notification sound") << "NOTIFICATION_SOUND";
    QTest::newRow("vibration") << "VIBRATION";
}

void TestSettingPanel::switchTapFlipsPictureAndStoredValue()
{
    QFETCH(QString, key);
    // NOTIFICATION_SOUND takes the last branch, and so would any key not named here; a new row
    // needs a branch of its own.
    SettingToggleButton* toggle = key == QLatin1String("SOUND")       ? panel()->btnSound
                                  : key == QLatin1String("VIBRATION") ? panel()->btnVibration
                                                                      : panel()->btnNotification;
    SettingsStore* settings = SettingsStore::Instance();
    MyExtension::Open(panel());
    // The test counts on the switch being on at first: the first tap must store 0 and the second
    // 1.
    QVERIFY(toggle->IsOn());
    toggle->tap();
    QVERIFY(!toggle->IsOn());
    QVERIFY(toggle->imgOff->visible());
    QVERIFY(!toggle->imgOn->visible());
    // The fallback of -1 tells a key that was never stored from a stored 0.
    QCOMPARE(settings->GetInt(key, -1), 0);
    toggle->tap();
    QVERIFY(toggle->IsOn());
    QCOMPARE(settings->GetInt(key, -1), 1);
    // The other switches are untouched.
    for (const QString& other :
         {QStringLiteral("SOUND"), QStringLiteral("NOTIFICATION_SOUND"), QStringLiteral("VIBRATION")}) {
        // A switch that was never tapped may have no stored value at all, which counts as
        // untouched just like a stored 1.
        if (other != key)
            QVERIFY(!settings->HasKey(other) || settings->GetInt(other) == 1);
    }
}

void TestSettingPanel::linksOpenInTheBrowser()
{
    MyExtension::Open(panel());
    panel()->btnPrivacyPolicy->tap();
    panel()->btnTermsOfService->tap();
    QCOMPARE(opened, (QList<QUrl>{QUrl(Constants::SubDomains::privacyPolicyFullLink()),
                                  QUrl(Constants::SubDomains::termsOfServiceFullLink())}));
    // Opening a link leaves the settings on screen.
    QVERIFY(panel()->IsShown());
}

void TestSettingPanel::customerCareOpensOverSettings()
{
    MyExtension::Open(panel());
    panel()->btnCustomerCare->tap();
    QVERIFY(f->ui()->GetPanel(PanelId::customerCarePanel)->IsShown());
    QVERIFY(panel()->IsShown());
}

void TestSettingPanel::closeHides()
{
    MyExtension::Open(panel());
    panel()->btnCloseSettings->tap();
    QVERIFY(!panel()->IsShown());
}

void TestSettingPanel::logoutSuccessReturnsToLogin_data()
{
    QTest::addColumn<bool>("facebook");
    QTest::newRow("manual login") << false;
    QTest::newRow("Facebook login") << true;
}

void TestSettingPanel::logoutSuccessReturnsToLogin()
{
    QFETCH(bool, facebook);
    // Declared before the script that holds a pointer to it, so it is destroyed after it.
    int facebookLogouts = 0;
    FaceBookScript facebookScript(std::make_unique<RecordingFacebook>(&facebookLogouts));
    StoreLoggedIn();
    UserManager::Instance()->SetIsFacebookLogin(facebook);
    UserManager::Instance()->SetChips(5000);
    MyExtension::Open(f->ui()->GetPanel(PanelId::lobbyPanel));
    MyExtension::Open(panel());
    (facebook ? panel()->btnFacebookLogout : panel()->btnSimpleLogout)->tap();
    // The tap alone must not log out of Facebook; that waits for the server's success, checked
    // further down.
    QCOMPARE(facebookLogouts, 0);

    // Between the tap and the answer the panel is already hidden and the loader covers the wait.
    QVERIFY(!panel()->IsShown());
    QVERIFY(f->ui()->loader()->IsShown());
    QCOMPARE(f->ui()->loader()->txtMessage->plainText(), QStringLiteral("Please wait."));
    AnswerLogOut("success", "");

    QVERIFY(!f->ui()->loader()->IsShown());
    SettingsStore* settings = SettingsStore::Instance();
    for (const QString& key : {Constants::SettingsKeys::IsFBLoggedIn, Constants::SettingsKeys::IsManualLoggedIn,
                               Constants::SettingsKeys::IsGuestLoggedIn})
        QCOMPARE(settings->GetInt(key, -1), 0);
    // The 5000 chips set above are gone, so the next player to log in does not start with them.
    QCOMPARE(UserManager::Instance()->Chips(), 0);
    QVERIFY(!f->ui()->GetPanel(PanelId::lobbyPanel)->IsShown());
    QVERIFY(f->ui()->GetPanel(PanelId::loginPanel)->IsShown());
    QVERIFY(!f->ui()->messagePopupPanel()->IsShown());
    // The Facebook service is called once after a Facebook login and not at all after a manual
    // one.
    QCOMPARE(facebookLogouts, facebook ? 1 : 0);
    QVERIFY(!UserManager::Instance()->IsFacebookLogin());
}

void TestSettingPanel::logoutFailureKeepsPlayerLoggedIn()
{
    StoreLoggedIn();
    MyExtension::Open(f->ui()->GetPanel(PanelId::lobbyPanel));
    MyExtension::Open(panel());
    panel()->btnSimpleLogout->tap();
    // The angle brackets check that the server's message reaches the popup as typed.
    AnswerLogOut("fail", "Session expired <try again>");

    QVERIFY(!f->ui()->loader()->IsShown());
    // The panel stays closed after a failed logout; the player is back in the lobby with the
    // stored login kept.
    QVERIFY(!panel()->IsShown());
    QVERIFY(f->ui()->messagePopupPanel()->IsShown());
    QCOMPARE(f->ui()->messagePopupPanel()->txtMessage->plainText(), QStringLiteral("Session expired <try again>"));
    QCOMPARE(SettingsStore::Instance()->GetInt(Constants::SettingsKeys::IsManualLoggedIn), 1);
    QVERIFY(f->ui()->GetPanel(PanelId::lobbyPanel)->IsShown());
    QVERIFY(!f->ui()->GetPanel(PanelId::loginPanel)->IsShown());
}

void TestSettingPanel::backKeyPressesToggleHiddenPicture()
{
    MyExtension::Open(panel());
    QList<bool> seen;
    for (int press = 1; press <= 21; ++press) {
        f->ui()->BackKeyReleased();
        seen.append(panel()->imgSample->visible());
    }
    // The picture shows at press 10, is hidden from 11 to 20 and shows again at 21. Press 15, for
    // example, passes the first two conditions but is neither below 12 nor at least 21, so it must
    // be hidden.
    for (int press = 1; press <= 21; ++press)
        QCOMPARE(seen.at(press - 1), press >= 10 && press != 11 && (press < 12 || press >= 21));
    // Showing the panel again resets the count.
    MyExtension::Close(panel());
    // Press 21 left the picture visible, so finding it hidden after nine more presses shows that
    // opening hid it. The tenth press shows it again, so the count started from zero.
    MyExtension::Open(panel());
    for (int press = 1; press <= 9; ++press)
        f->ui()->BackKeyReleased();
    QVERIFY(!panel()->imgSample->visible());
    f->ui()->BackKeyReleased();
    QVERIFY(panel()->imgSample->visible());
}

QTEST_MAIN(TestSettingPanel)
#include "tst_setting_panel.moc"
