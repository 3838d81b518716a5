// The account panels driven through their handlers: every validation message with nothing sent,
// the sign-up, OTP and password-recovery requests and answers, and the language choice.

#include "StartupFixture.h"

#include "core/LanguageText.h"
#include "startup/AccountChecks.h"
#include "startup/ForgotPasswordPanel.h"
#include "startup/LanguageSelectionPanel.h"
#include "startup/LoginPanel.h"
#include "startup/ManualLoginPanel.h"
#include "startup/OTPVerificationPanel.h"
#include "startup/RecoverAccountPanel.h"
#include "startup/SignupPanel.h"
#include "state/UserManager.h"

#include <QTest>

// Apart from the rule test, each slot builds its own StartupFixture, so no panel text or sent
// event carries over from one row to the next. In the validation tables an empty message means the
// input is accepted and a request must go out; any other message must appear with nothing sent.
class TestAccountPanels : public QObject
{
    Q_OBJECT

private slots:
    void emailOrMobileRule_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << Constants::Message::EmailMobileLengthCanNotBeNull;
        // Text made only of digits is judged as a mobile number and must have exactly the length
        // passed in, here 10. Nine and eleven digits both fail below.
        QTest::newRow("ten digits") << "9876543210"
                                    << "";
        QTest::newRow("nine digits") << "987654321" << Constants::Message::MobileInvalidLength;
        QTest::newRow("eleven digits") << "98765432101" << Constants::Message::MobileInvalidLength;
        // The plus sign means the text is no longer digits only, so it is judged as an e-mail
        // address and gets that message, not the one about length.
        QTest::newRow("plus and country code") << "+919876543210" << Constants::Message::EmailInvalid;
        QTest::newRow("plain address") << "raj@example.com"
                                       << "";
        QTest::newRow("co.in") << "raj.kumar@mail.co.in"
                               << "";
        // Refused although the address is otherwise well formed, while the endings .com and .co.in
        // pass. The test pins this rule, so widening it means changing this row and the sign-up
        // one.
        QTest::newRow("info") << "raj@example.info" << Constants::Message::EmailInvalid;
        // A dot may not touch the @ on either side; this row and the next try one side each.
        QTest::newRow("dot right after @") << "raj@.example.com" << Constants::Message::EmailInvalid;
        QTest::newRow("dot right before @") << "raj.@example.com" << Constants::Message::EmailInvalid;
        QTest::newRow("no @") << "raj.example.com" << Constants::Message::EmailInvalid;
        QTest::newRow("no dot") << "raj@example" << Constants::Message::EmailInvalid;
        QTest::newRow("space inside") << "raj kumar@example.com" << Constants::Message::EmailInvalid;
    }
    void emailOrMobileRule()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(AccountChecks::CheckEmailOrMobile(text, 10), message);
    }

    void userLoginValidation_data()
    {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // Both fields are wrong, but only the user name is reported: it is checked first and the
        // check stops there.
        QTest::newRow("empty user name, short password") << ""
                                                         << "abc" << Constants::Message::UsernameLengthCanNotBeNull;
        // Five characters are refused and six accepted in the next row, which fixes the minimum
        // password length at six.
        QTest::newRow("five characters") << "raj"
                                         << "abcde" << Constants::Message::PasswordInvalidLength;
        QTest::newRow("six characters") << "raj"
                                        << "abcdef"
                                        << "";
        // The login sends the name untouched, spaces included. The sign-up panel, in contrast,
        // changes the name while it is typed; see signUpControls().
        QTest::newRow("user name as typed, spaces too") << " raj "
                                                        << "abcdef"
                                                        << "";
    }
    void userLoginValidation()
    {
        QFETCH(QString, username);
        QFETCH(QString, password);
        QFETCH(QString, message);
        StartupFixture f;
        auto* panel = f.panel<ManualLoginPanel>(QStringLiteral("manualLoginPanel"));
        MyExtension::Open(panel);
        panel->inptUserName->edit(username);
        panel->inptPassword->edit(password);
        panel->btnLogin->tap();
        if (!message.isEmpty()) {
            QVERIFY(f.messageShown());
            QCOMPARE(f.message(), message);
            QCOMPARE(f.Sent(), QStringList());
            return;
        }
        // The whole list is compared, so a second or an extra request would fail too.
        QCOMPARE(f.Sent(), QStringList{QStringLiteral("LoginPlayer")});
        const Json payload = f.LastPayload(QStringLiteral("LoginPlayer"));
        QCOMPARE(QString::fromStdString(payload["username"].get<std::string>()), username);
        // No answer has been given yet, so the loader must still be up.
        QVERIFY(f.ui()->loader()->IsShown());
    }

    void signUpValidation_data()
    {
        QTest::addColumn<QStringList>("fields"); // name, user name, e-mail or mobile, password, referral
        QTest::addColumn<bool>("referral");
        QTest::addColumn<QString>("message");
        const QString ok = QStringLiteral("raj@example.com");
        QTest::newRow("name empty") << QStringList{"", "raj", ok, "secret1", ""} << false
                                    << Constants::Message::NameLengthCanNotBeNull;
        QTest::newRow("user name empty") << QStringList{"Raj", "", ok, "secret1", ""} << false
                                         << SignupPanel::UsernameEmpty;
        // A dot is refused in a user name, while the accepted name "raj_k-1" further down shows
        // that underscore and hyphen are fine.
        QTest::newRow("user name with a dot")
            << QStringList{"Raj", "raj.k", ok, "secret1", ""} << false << Constants::Message::UsernameSpecialCharacter;
        QTest::newRow("contact empty") << QStringList{"Raj", "raj", "", "secret1", ""} << false
                                       << Constants::Message::EmailMobileLengthCanNotBeNull;
        QTest::newRow("nine digits") << QStringList{"Raj", "raj", "987654321", "secret1", ""} << false
                                     << Constants::Message::MobileInvalidLength;
        // The sign-up field follows the same rule as emailOrMobileRule(): with a plus sign the
        // number counts as a bad e-mail address.
        QTest::newRow("plus 91") << QStringList{"Raj", "raj", "+919876543210", "secret1", ""} << false
                                 << Constants::Message::EmailInvalid;
        QTest::newRow("info") << QStringList{"Raj", "raj", "raj@example.info", "secret1", ""} << false
                              << Constants::Message::EmailInvalid;
        QTest::newRow("short password") << QStringList{"Raj", "raj", ok, "abcde", ""} << false
                                        << Constants::Message::PasswordInvalidLength;
        // An empty referral code matters only while its toggle is on; the next row leaves it empty
        // with the toggle off and goes through.
        QTest::newRow("referral on, empty")
            << QStringList{"Raj", "raj", ok, "secret1", ""} << true << SignupPanel::ReferralCodeEmpty;
        QTest::newRow("referral off, empty")
            << QStringList{"Raj", "raj_k-1", "9876543210", "secret1", ""} << false << "";
        QTest::newRow("referral on, given")
            << QStringList{"Raj", "raj", "raj.kumar@mail.co.in", "secret1", "FRIEND"} << true << "";
    }
    void signUpValidation()
    {
        QFETCH(QStringList, fields);
        QFETCH(bool, referral);
        QFETCH(QString, message);
        StartupFixture f;
        auto* panel = f.panel<SignupPanel>(QStringLiteral("signupPanel"));
        MyExtension::Open(panel);
        // The button is off after opening and becomes usable only once toggleButton is tapped,
        // whatever the fields hold. The field checks run on the tap, not before.
        QVERIFY(!panel->btnSignup->interactable());
        panel->inptName->edit(fields[0]);
        panel->inptUserName->edit(fields[1]);
        panel->inptEmailOrPhone->edit(fields[2]);
        panel->inptPassword->edit(fields[3]);
        // The referral field is hidden until its toggle is tapped, so the tap comes before the
        // typing.
        if (referral)
            panel->toggleReferralCode->tap();
        panel->inptReferralCode->edit(fields[4]);
        panel->toggleButton->tap();
        QVERIFY(panel->btnSignup->interactable());
        panel->btnSignup->tap();
        if (!message.isEmpty()) {
            QCOMPARE(f.message(), message);
            QCOMPARE(f.Sent(), QStringList());
            return;
        }
        QCOMPARE(f.Sent(), QStringList{QStringLiteral("RegisterPlayer")});
        const Json payload = f.LastPayload(QStringLiteral("RegisterPlayer"));
        // One key carries either an e-mail address or a mobile number; the server gets the text as
        // typed. The referral code is sent as well, empty when not used.
        QCOMPARE(QString::fromStdString(payload["emailMobile"].get<std::string>()), fields[2]);
        QCOMPARE(QString::fromStdString(payload["referralCode"].get<std::string>()), fields[4]);
    }

    void signUpControls()
    {
        StartupFixture f;
        auto* panel = f.panel<SignupPanel>(QStringLiteral("signupPanel"));
        MyExtension::Open(panel);
        // Typing is normalised at once: capitals become small letters and the space is dropped, so
        // "Raj Kumar" reads back as "rajkumar".
        panel->inptUserName->edit(QStringLiteral("Raj Kumar"));
        QCOMPARE(panel->inptUserName->text(), QStringLiteral("rajkumar"));
        QVERIFY(!panel->inptReferralCode->visible());
        panel->toggleReferralCode->tap();
        QVERIFY(panel->inptReferralCode->visible());
        panel->toggleButton->tap();
        QVERIFY(panel->btnSignup->interactable());
        panel->btnSignup->tap(); // no name: refused, but the state stays
        // A refused attempt keeps the form, but closing and opening again must clear the text,
        // both toggles and what depends on them: the button is off and the referral field hidden.
        MyExtension::Close(panel);
        MyExtension::Open(panel);
        QCOMPARE(panel->inptUserName->text(), QString());
        QVERIFY(!panel->toggleButton->checked() && !panel->toggleReferralCode->checked());
        QVERIFY(!panel->btnSignup->interactable());
        QVERIFY(!panel->inptReferralCode->visible());
    }

    void signUpAnswers_data()
    {
        QTest::addColumn<bool>("success");
        QTest::newRow("registered") << true;
        QTest::newRow("refused") << false;
    }
    void signUpAnswers()
    {
        QFETCH(bool, success);
        StartupFixture f;
        auto* panel = f.panel<SignupPanel>(QStringLiteral("signupPanel"));
        MyExtension::Open(panel);
        panel->inptName->edit(QStringLiteral("Raj"));
        panel->inptUserName->edit(QStringLiteral("raj"));
        panel->inptEmailOrPhone->edit(QStringLiteral("9876543210"));
        panel->inptPassword->edit(QStringLiteral("secret1"));
        panel->toggleButton->tap();
        panel->btnSignup->tap();
        // The loader covers the time between request and answer; it must be gone after either kind
        // of answer.
        QVERIFY(f.ui()->loader()->IsShown());
        f.Answer(QStringLiteral("RegisterPlayer"), success ? Success(Json::object(), QStringLiteral("Registered."))
                                                           : Fail(QStringLiteral("User name taken.")));
        QVERIFY(!f.ui()->loader()->IsShown());
        QCOMPARE(f.message(), success ? QStringLiteral("Registered.") : QStringLiteral("User name taken."));
        // Success swaps the sign-up panel for the manual login. A refusal leaves the form open
        // with its text, so the player can correct it without typing everything again.
        QCOMPARE(panel->IsShown(), !success);
        QCOMPARE(f.panel<ManualLoginPanel>(QStringLiteral("manualLoginPanel"))->IsShown(), success);
        if (!success)
            QCOMPARE(panel->inptUserName->text(), QStringLiteral("raj"));
    }

    // Walks the panel through its two steps: first only the send button shows, then the code field
    // and verify button take its place. A successful verification goes back to the first step and
    // closes the panel after a delay.
    void otpSendAndVerify()
    {
        StartupFixture f;
        // Set before the panel is used, because both requests carry the player id.
        UserManager::Instance()->SetPlayerId(QStringLiteral("p1"));
        auto* panel = f.panel<OTPVerificationPanel>(QStringLiteral("otpVerificationPanel"));
        panel->OpenPanel();
        QVERIFY(panel->btnSend->visible() && !panel->inputOTP->visible() && !panel->btnVerify->visible());
        QVERIFY(!panel->validation->visible());
        panel->btnSend->tap(); // an empty number still goes to the server
        QCOMPARE(f.Sent(), QStringList{QStringLiteral("SendOtp")});
        QVERIFY(f.LastPayload(QStringLiteral("SendOtp")) == (Json{{"playerId", "p1"}, {"Mobile", ""}}));
        // Unlike sign-up and login, this request does not put up the loader.
        QVERIFY(!f.ui()->loader()->IsShown());
        f.Answer(QStringLiteral("SendOtp"), Success(Json::object(), QStringLiteral("OTP sent.")));
        QVERIFY(!panel->btnSend->visible() && panel->inputOTP->visible() && panel->btnVerify->visible());
        QVERIFY(panel->validation->visible());
        QCOMPARE(panel->validation->text(), QStringLiteral("OTP sent."));
        // The message stays for two seconds. The clock is stepped by hand, so 2.01 goes just past
        // that without any real waiting.
        f.clock()->Advance(2.01);
        QVERIFY(!panel->validation->visible());

        panel->inputOTP->edit(QStringLiteral("123456"));
        panel->btnVerify->tap();
        QVERIFY(f.LastPayload(QStringLiteral("OtpVerify")) == (Json{{"playerId", "p1"}, {"otp", "123456"}}));
        f.Answer(QStringLiteral("OtpVerify"), Success(Json::object(), QStringLiteral("Verified.")));
        // The controls return to the first step as soon as the answer is in, while the panel
        // itself stays up to show the message.
        QVERIFY(panel->btnSend->visible() && !panel->inputOTP->visible());
        QCOMPARE(panel->validation->text(), QStringLiteral("Verified."));
        // Brackets the two-second delay: still open at 1.9, closed at 1.9 + 0.2 = 2.1.
        f.clock()->Advance(1.9);
        QVERIFY(panel->IsShown());
        f.clock()->Advance(0.2);
        QVERIFY(!panel->IsShown());
    }

    void otpFailuresShowTheEscapedMessageInRed_data()
    {
        QTest::addColumn<bool>("verify");
        QTest::newRow("send refused") << false;
        QTest::newRow("verify refused") << true;
    }
    // Both requests must treat a refusal alike, so the two rows share all the checks after the
    // answer.
    void otpFailuresShowTheEscapedMessageInRed()
    {
        QFETCH(bool, verify);
        StartupFixture f;
        auto* panel = f.panel<OTPVerificationPanel>(QStringLiteral("otpVerificationPanel"));
        panel->OpenPanel();
        panel->inputMobileNumber->edit(QStringLiteral("9876543210"));
        panel->btnSend->tap();
        // The verify button shows only after a successful send, so that row has to pass the first
        // step before it can be refused at the second.
        if (verify) {
            f.Answer(QStringLiteral("SendOtp"), Success(Json::object(), QStringLiteral("OTP sent.")));
            panel->inputOTP->edit(QStringLiteral("1"));
            panel->btnVerify->tap();
        }
        const QString event = verify ? QStringLiteral("OtpVerify") : QStringLiteral("SendOtp");
        // The server's text contains markup on purpose. It must appear literally, tags and all,
        // while the panel's own colour tag around it still works.
        f.Answer(event, Fail(QStringLiteral("Wrong <b>code</b>")));
        // plainText() gives back the message as the server sent it; text() also holds the colour
        // tag, so the two are checked separately.
        QCOMPARE(panel->validation->plainText(), QStringLiteral("Wrong <b>code</b>"));
        QVERIFY(panel->validation->text().startsWith(QStringLiteral("<color=red>")));
        // A refusal clears the number and the code and returns to the first step, even when it was
        // the code that was wrong.
        QVERIFY(panel->inputMobileNumber->text().isEmpty() && panel->inputOTP->text().isEmpty());
        QVERIFY(panel->btnSend->visible() && !panel->inputOTP->visible() && !panel->btnVerify->visible());
        f.clock()->Advance(2.1);
        QVERIFY(!panel->validation->visible());
        // Only the message goes after two seconds. The panel closes by itself after a successful
        // verification, not after a refusal.
        QVERIFY(panel->IsShown());
    }

    void forgotPasswordValidation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << Constants::Message::EmailMobileLengthCanNotBeNull;
        QTest::newRow("eleven digits") << "98765432101" << Constants::Message::MobileInvalidLength;
        QTest::newRow("bad address") << "raj@.example.com" << Constants::Message::EmailInvalid;
        QTest::newRow("ten digits") << "9876543210"
                                    << "";
    }
    // Expects the same messages as emailOrMobileRule(), this time through the panel, and checks
    // that only accepted text leads to a request.
    void forgotPasswordValidation()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        StartupFixture f;
        auto* panel = f.panel<ForgotPasswordPanel>(QStringLiteral("forgotPasswordPanel"));
        MyExtension::Open(panel);
        panel->inptEmailOrPhone->edit(text);
        panel->btnSubmit->tap();
        if (!message.isEmpty()) {
            QCOMPARE(f.message(), message);
            QCOMPARE(f.Sent(), QStringList());
        } else {
            QCOMPARE(f.Sent(), QStringList{QStringLiteral("ForgotPassword")});
        }
    }

    void recoverValidation_data()
    {
        QTest::addColumn<QString>("otp");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        // The code needs at least six characters: five are refused here, and seven pass in the
        // last row, so six is a minimum and not an exact length.
        QTest::newRow("five-character code") << "12345"
                                             << "secret1" << Constants::Message::OTPInvalidLength;
        QTest::newRow("short password") << "123456"
                                        << "abc" << Constants::Message::PasswordInvalidLength;
        QTest::newRow("seven-character code") << "1234567"
                                              << "secret1"
                                              << "";
    }
    void recoverValidation()
    {
        QFETCH(QString, otp);
        QFETCH(QString, password);
        QFETCH(QString, message);
        StartupFixture f;
        auto* panel = f.panel<RecoverAccountPanel>(QStringLiteral("recoverAccountPanel"));
        MyExtension::Open(panel);
        panel->inptOTP->edit(otp);
        panel->inptNewPassword->edit(password);
        panel->btnSubmit->tap();
        if (!message.isEmpty()) {
            QCOMPARE(f.message(), message);
            QCOMPARE(f.Sent(), QStringList());
        } else {
            QCOMPARE(f.Sent(), QStringList{QStringLiteral("RecoverAccount")});
            // The panel was opened directly, so nobody handed it a player id. The request still
            // goes out, with an empty string in that place.
            QVERIFY(f.LastPayload(QStringLiteral("RecoverAccount"))["playerId"] == Json(""));
        }
    }

    // Follows the id from the server's answer to the next panel. The answer alone only shows a
    // message; the OK button of that message closes the first panel, opens the second and passes
    // the id on.
    void recoveryHandsThePlayerIdOverOnlyThroughOk()
    {
        StartupFixture f;
        auto* forgot = f.panel<ForgotPasswordPanel>(QStringLiteral("forgotPasswordPanel"));
        auto* recover = f.panel<RecoverAccountPanel>(QStringLiteral("recoverAccountPanel"));
        MyExtension::Open(forgot);
        forgot->inptEmailOrPhone->edit(QStringLiteral("raj@example.com"));
        forgot->btnSubmit->tap();
        f.Answer(QStringLiteral("ForgotPassword"), Success(Json{{"playerId", "p42"}}, QStringLiteral("OTP sent.")));
        QCOMPARE(f.message(), QStringLiteral("OTP sent."));
        // The field is cleared when the answer arrives, before OK is tapped, but the panel is
        // still open and the recover panel knows nothing yet.
        QCOMPARE(forgot->inptEmailOrPhone->text(), QString());
        QVERIFY(forgot->IsShown());
        QCOMPARE(recover->PlayerId(), QString());
        QVERIFY(!recover->IsShown());
        // The step to the next panel hangs on this button, so the checks before and after the tap
        // show that nothing moves earlier.
        f.ui()->messagePopupPanel()->btnOK->tap();
        QVERIFY(!forgot->IsShown());
        QVERIFY(recover->IsShown());
        QCOMPARE(recover->PlayerId(), QStringLiteral("p42"));

        recover->inptOTP->edit(QStringLiteral("123456"));
        recover->inptNewPassword->edit(QStringLiteral("newpass"));
        recover->btnSubmit->tap();
        // The id from the first answer must reach this request, in contrast to
        // recoverValidation(), where it is empty.
        QVERIFY(f.LastPayload(QStringLiteral("RecoverAccount"))["playerId"] == Json("p42"));
        f.Answer(QStringLiteral("RecoverAccount"), Fail(QStringLiteral("Wrong OTP.")));
        QCOMPARE(f.message(), QStringLiteral("Wrong OTP."));
        // A refused attempt keeps the typed code, and OK then closes only the message. That is
        // what lets the second submit below work without typing again.
        QCOMPARE(recover->inptOTP->text(), QStringLiteral("123456"));
        f.ui()->messagePopupPanel()->btnOK->tap();
        QVERIFY(recover->IsShown());
        recover->btnSubmit->tap();
        // Two requests of this name have been sent by now. Answer() picks the newest, so the
        // success belongs to the second submit.
        f.Answer(QStringLiteral("RecoverAccount"), Success(Json::object(), QStringLiteral("Password changed.")));
        // As on the first panel, success clears the field at once, while closing and the move to
        // the login wait for OK.
        QCOMPARE(recover->inptOTP->text(), QString());
        f.ui()->messagePopupPanel()->btnOK->tap();
        QVERIFY(!recover->IsShown());
        QVERIFY(f.panel<ManualLoginPanel>(QStringLiteral("manualLoginPanel"))->IsShown());
    }

    void aLanguageButtonSetsTheLanguageAndGoesOnToTheLogin_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("stored");
        // The number is both the button's place in the list below and the value of the language
        // enum; the test compares the two directly, so their order must agree.
        QTest::newRow("English") << 0 << "English";
        QTest::newRow("Hindi") << 1 << "Hindi";
        QTest::newRow("Gujarati") << 2 << "Gujarati";
        QTest::newRow("Marathi") << 3 << "Marathi";
    }
    void aLanguageButtonSetsTheLanguageAndGoesOnToTheLogin()
    {
        QFETCH(int, button);
        QFETCH(QString, stored);
        // Starts with no stored language. With the fixture's default of English, the English row
        // would pass even if the button stored nothing.
        StartupFixture f(false, false);
        auto* panel = f.panel<LanguageSelectionPanel>(QStringLiteral("languageSelectionPanel"));
        MyExtension::Open(panel);
        // The Hindi button's label must come from LanguageText, whichever language is current.
        QCOMPARE(panel->txtHindiBtn->text(), LanguageText::HindiText());
        const QList<ButtonWidget*> buttons = {panel->btnSetEnglishLanguage, panel->btnSetHindiLanguage,
                                              panel->btnSetGujaratiLanguage, panel->btnSetMarathiLanguage};
        buttons.at(button)->tap();
        QCOMPARE(SettingsStore::Instance()->GetString(Constants::SettingsKeys::Language), stored);
        // Both places must change: the stored name, which lasts beyond this run, and the current
        // language that the texts are taken from.
        QCOMPARE(int(LanguageText::currentLanguage), button);
        auto* login = f.panel<LoginPanel>(QStringLiteral("loginPanel"));
        QVERIFY(!panel->IsShown());
        QVERIFY(login->IsShown());
        // The expected texts are looked up after the switch, so they are in the chosen language. A
        // login panel that kept its earlier labels would fail for a language whose texts differ.
        QCOMPARE(login->txtUserLoginBtn->text(), LanguageText::UserLoginText());
        QCOMPARE(login->txtLoginWithFacebookBtn->text(), LanguageText::LoginWithFacebookText());
        QCOMPARE(login->txtGetFreeChips->text(), LanguageText::Get10LacChipsFreeText());
        // The current language is shared by the whole process and not owned by the fixture, so it
        // is set back to English for the tests that follow.
        f.ui()->SetCurrentLanguage(Language::English);
    }
};

// Creates a full application object, unlike the packet tests, because panels and widgets are used
// here.
QTEST_MAIN(TestAccountPanels)
#include "tst_account_panels.moc"
