// Free chips: the two pages, the Facebook share and its reward (reported 5 seconds later as
// "InAppPurchase" with an empty receipt), the Facebook app request, the WhatsApp text and the
// way to the mobile verification while the account is not verified.
#include "RewardsFixture.h"

#include "net/Addresses.h"
#include "startup/OTPVerificationPanel.h"

#include <QtTest>

#include <memory>

// Each test starts with the free chips panel already open over the lobby. A tap records a share or
// request in the scripted Facebook, and the test then calls the stored callback with a raw result
// string, which decides whether a reward is claimed. A claim waits on the fixture's clock before
// it goes to the server, and the totals change only with the server's answer. Raw results are also
// checked in the log, which is why logging is switched on before each test.
class TstFreeChips : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<RewardsFixture>();
        // This id is the referral code in the shared texts. It is separate from the playerId "p1"
        // that the requests carry.
        f->net.user.SetUserId(QStringLiteral("4821"));
        f->lobby->Show();
        f->lobby->btnFreeChips->tap();
    }
    void cleanup() { f.reset(); }

    void pages()
    {
        QVERIFY(f->freeChips->IsShown());
        QVERIFY(f->freeChips->FreeChipSubPanel->visible());
        QVERIFY(!f->freeChips->EarnChipSubPanel->visible());
        f->freeChips->btnEarnChips->tap();
        QVERIFY(!f->freeChips->FreeChipSubPanel->visible());
        QVERIFY(f->freeChips->EarnChipSubPanel->visible());
        f->freeChips->btnClose->tap();
        QVERIFY(!f->freeChips->IsShown());
        f->lobby->btnFreeChips->tap();
        // The panel was closed on the earn page, yet it opens on the first page again: the page is
        // reset with each opening.
        QVERIFY(f->freeChips->FreeChipSubPanel->visible());
    }

    // An unverified account reaches the mobile verification from the lobby's mark and from this
    // panel; once verified, neither offers it any more.
    void theMobileVerificationWhileUnverified()
    {
        // Registered before either of the buttons that lead to it is tapped.
        auto* otp = new OTPVerificationPanel();
        f->ui.Register(PanelId::otpVerificationPanel, otp, QStringLiteral("startup/OTPVerificationPanelView.qml"));
        f->freeChips->btnClose->tap();
        f->lobby->Show();
        // The profile carries isVerify as a string, not as a JSON boolean; "false" is what brings
        // up the lobby's mark.
        QVERIFY(f->Succeed(QStringLiteral("PlayerProfile"), Json{{"chips", 1000}, {"isVerify", "false"}}));
        QVERIFY(f->lobby->free1crChips->visible());

        f->lobby->free1crChips->tap();
        QVERIFY(otp->IsShown());
        // Being shown says nothing about the stacking order, so z is compared as well. The second
        // check below matters because the free chips panel itself lies over the lobby.
        QVERIFY2(otp->z() > f->lobby->z(), "the verification opens in front of the lobby");
        otp->btnClosePanel->tap();
        f->lobby->btnFreeChips->tap();
        QVERIFY(f->freeChips->btnVerifyMobile->visible());
        f->freeChips->btnVerifyMobile->tap();
        QVERIFY(otp->IsShown());
        QVERIFY2(otp->z() > f->freeChips->z(), "the verification opens in front of the free-chips panel");

        otp->inputMobileNumber->SetText(QStringLiteral("9812345612"));
        otp->btnSend->tap();
        QVERIFY(f->Succeed(QStringLiteral("SendOtp")));
        otp->inputOTP->SetText(QStringLiteral("123456"));
        otp->btnVerify->tap();
        // A wrong code changes nothing: the account stays unverified and both ways to the
        // verification stay visible.
        QVERIFY(f->Fail(QStringLiteral("OtpVerify"), QStringLiteral("Invalid OTP.")));
        QVERIFY(f->lobby->free1crChips->visible());
        QVERIFY(f->freeChips->btnVerifyMobile->visible());
        // After the refusal the test goes through the whole sequence again, number, new code,
        // verification, rather than only entering another code.
        otp->inputMobileNumber->SetText(QStringLiteral("9812345612"));
        otp->btnSend->tap();
        QVERIFY(f->Succeed(QStringLiteral("SendOtp")));
        otp->inputOTP->SetText(QStringLiteral("654321"));
        otp->btnVerify->tap();
        QVERIFY(f->Succeed(QStringLiteral("OtpVerify")));
        // Both offers vanish on the "OtpVerify" success alone; no new "PlayerProfile" answer is
        // given in between.
        QVERIFY(!f->lobby->free1crChips->visible());
        QVERIFY(!f->freeChips->btnVerifyMobile->visible());
    }

    void shareIsRewarded()
    {
        f->net.user.SetChips(1000);
        f->freeChips->btnShareOnFacebook->tap();
        QCOMPARE(f->facebook->shares.size(), 1);
        // A reference into the recorded list: it holds only while no further share is appended.
        const ScriptedFacebook::Share& share = f->facebook->shares.front();
        QCOMPARE(share.link, QUrl(Constants::SubDomains::storePageLink()));
        QCOMPARE(share.name, QStringLiteral("Velmora - Play Store Link"));
        QCOMPARE(share.caption, QStringLiteral("Use my referral code & register: 4821"));
        QCOMPARE(share.description, QStringLiteral("Let's play Velmora"));

        // The postId marks a share that was really posted; the results without one in
        // shareWithoutPostIsNotRewarded_data earn nothing.
        share.done(QStringLiteral(R"({"postId":"100000000000001_1","callback_id":"1"})"));
        QVERIFY(DebugLog::Lines().contains(
            QStringLiteral(R"(callback.RawResult: {"postId":"100000000000001_1","callback_id":"1"})")));
        // The loader covers the whole wait, from the share's result until the server has answered
        // the claim.
        QVERIFY(f->ui.loader()->IsShown());
        // 4.9 s is just short of the 5 s delay; the 0.2 s further down brings it to 5.1 s and the
        // request goes out.
        f->clock.Advance(4.9);
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 0);
        // Closing the panel meanwhile does not lose the reward.
        f->freeChips->OnCloseButtonTap();
        f->clock.Advance(0.2);
        // The claim names the 10000 chips itself and leaves the receipt empty, as no store
        // purchase stands behind it.
        QCOMPARE(f->LastPayload(QStringLiteral("InAppPurchase")), (Json{{"playerId", "p1"},
                                                                        {"chips", 10000},
                                                                        {"diamonds", 0},
                                                                        {"isPurchaseType", "chips"},
                                                                        {"purchaseReceipt", ""}}));
        QVERIFY(f->ui.loader()->IsShown());
        // Answer gives the whole reply, because the dialog shows the message of a successful one.
        // The result holds totals: 1000 + 10000 = 11000 chips, and the 3 diamonds come from the
        // answer alone.
        QVERIFY(f->Answer(QStringLiteral("InAppPurchase"),
                          Json{{"status", "success"},
                               {"message", "You got 10,000 free chips for sharing."},
                               {"result", {{"playerId", "p1"}, {"chips", 11000}, {"diamonds", 3}}}}));
        QVERIFY(!f->ui.loader()->IsShown());
        QCOMPARE(f->net.user.Chips(), qint64(11000));
        QCOMPARE(f->net.user.Diamonds(), 3);
        QVERIFY(f->DialogShows(QStringLiteral("You got 10,000 free chips for sharing.")));
    }

    void refusedRewardKeepsTheTotals()
    {
        f->net.user.SetChips(1000);
        f->freeChips->OnShareOnFacebookButtonTap();
        // Any result with a postId starts the claim; the other fields of the earlier test's result
        // are not needed.
        f->facebook->shares.front().done(QStringLiteral(R"({"postId":"7_2"})"));
        f->clock.Advance(5.1);
        QVERIFY(f->Fail(QStringLiteral("InAppPurchase"), QStringLiteral("The share reward is given once a day.")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("The share reward is given once a day.")));
        // The chips are not added ahead of the answer, so a refusal has nothing to take back.
        QCOMPARE(f->net.user.Chips(), qint64(1000));
    }

    void shareWithoutPostIsNotRewarded_data()
    {
        // Two results are valid JSON without a postId, and one cannot be parsed at all; all three
        // have to end the same way.
        QTest::addColumn<QString>("raw");
        QTest::newRow("cancelled") << QStringLiteral(R"({"cancelled":"true"})");
        QTest::newRow("error") << QStringLiteral(R"({"error":"Network error"})");
        QTest::newRow("not JSON") << QStringLiteral("oops");
    }
    void shareWithoutPostIsNotRewarded()
    {
        QFETCH(QString, raw);
        f->freeChips->OnShareOnFacebookButtonTap();
        f->facebook->shares.front().done(raw);
        // The raw result is logged whether or not it can be parsed.
        QVERIFY(DebugLog::Lines().contains(QStringLiteral("callback.RawResult: ") + raw));
        QVERIFY(!f->ui.loader()->IsShown());
        // Past the 5 s delay, so a claim that was wrongly scheduled would have been sent by now.
        f->clock.Advance(6);
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 0);
    }

    void invites()
    {
        f->freeChips->btnInviteFromFacebook->tap();
        QCOMPARE(f->facebook->requests.size(), 1);
        QCOMPARE(f->facebook->requests.front().message, QStringLiteral("Let's play Velmora"));
        QCOMPARE(f->facebook->requests.front().title, QStringLiteral("Let's Play"));
        QCOMPARE(f->facebook->requests.front().maxRecipients, 50);
        // The result of an app request is logged but earns nothing, as the last check of this test
        // shows.
        f->facebook->requests.front().done(QStringLiteral(R"({"request":"1","to":[]})"));
        QVERIFY(DebugLog::Lines().contains(QStringLiteral(R"(callback.RawResult: {"request":"1","to":[]})")));

        f->freeChips->btnInviteFromWhatsApp->tap();
        // Comparing the whole list also proves that the tap shared exactly one text. The referral
        // code is the user id set in init.
        QCOMPARE(f->sharedTexts,
                 QStringList{QStringLiteral("Let's play Velmora!\nUse my referral code & register: 4821\n") +
                             Constants::SubDomains::storePageLink()});
        QCOMPARE(f->Sent(QStringLiteral("InAppPurchase")), 0);
    }

private:
    std::unique_ptr<RewardsFixture> f;
};

QTEST_MAIN(TstFreeChips)
#include "tst_free_chips.moc"
