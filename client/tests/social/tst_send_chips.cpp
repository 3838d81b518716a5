// Sending chips to a buddy: opened from a buddy row, the digits-only amount and its preview, the
// minimum put back without a word, the send and the new balance that follows it.
#include "Social2Fixture.h"

#include "social/BuddiesPanel.h"
#include "social/BuddyRowObject.h"

#include <QtTest>

#include <memory>

// The tests share one flow: the panel is opened for a buddy with the minimum filled in, typing is
// cleaned and previewed, and btnSend either puts the minimum back or sends a request. The server's
// answer then decides whether the panel closes and the balance is loaded.
class TstSendChips : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<Social2Fixture>();
    }
    void cleanup() { f.reset(); }

    void aBuddyRowOpensItForThatBuddy()
    {
        BuddiesPanel* buddies = new BuddiesPanel();
        // The panel has to be registered under its id before the Navigator can open it by that id
        // on the next line.
        f->ui.Register(PanelId::buddiesPanel, buddies, QStringLiteral("social/BuddiesPanelView.qml"));
        Navigator::Open(PanelId::buddiesPanel);
        const Json buddy{{"playerId", "p7"},
                         {"name", "Seven"},
                         {"xpLevel", 3},
                         {"chips", 5000},
                         {"buddyType", "normal"},
                         {"status", "online"},
                         {"fbPlayerId", ""},
                         {"profilePictureType", "avatar"},
                         {"profilePictureUrl", ""},
                         {"avatarId", 0},
                         {"isAlreadyBuddy", "true"},
                         {"room", {{"roomId", ""}}}};
        QVERIFY(f->Succeed(QStringLiteral("GetBuddiesList"), Json{{"buddies", Json::array({buddy})}}));
        // A leftover amount is planted so that the 1000 checked below must have been set by the
        // opening, not found there from an earlier state.
        f->sendChips->inputChips->SetText(QStringLiteral("55555"));
        // Row 0 is the one buddy in the answer above, so the panel must receive "p7" from the
        // row's own data.
        buddies->buddyList->AtAs<BuddyRowObject>(0)->btnSendChipsButton->tap();
        QVERIFY(f->sendChips->IsShown());
        QCOMPARE(f->sendChips->toPlayerId, QStringLiteral("p7"));
        QCOMPARE(f->sendChips->inputChips->text(), QStringLiteral("1000"));
    }

    void theFieldKeepsDigitsAndPreviewsTheShortForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("preview");
        QTest::newRow("short stays") << "12000"
                                     << "12000"
                                     << "12000";
        // One lakh is 100,000, so 250000 is 2.5 L. One crore is 10,000,000, so the next row's
        // 123456789 is 12.3 Cr with one decimal. The short form is for the preview; the field
        // keeps the full digits.
        QTest::newRow("lakh") << "250000"
                              << "250000"
                              << "2.5 L";
        QTest::newRow("crore") << "123456789"
                               << "123456789"
                               << "12.3 Cr";
        // The sign, comma, letter and point fall out and the remaining digits close up: 1, 5, 0, 0
        // and 0 give 15000. The point is not read as a decimal point, so the zero after it counts
        // as a digit.
        QTest::newRow("signs and letters dropped") << "-1,5a00.0"
                                                   << "15000"
                                                   << "15000";
        // The field holds 15 digits at most and drops the rest from the end. The preview is made
        // from the cut number: 123456789012345 divided by 10,000,000 gives 12345678.9 Cr.
        QTest::newRow("too many digits cut") << "12345678901234567890"
                                             << "123456789012345"
                                             << "12345678.9 Cr";
    }
    void theFieldKeepsDigitsAndPreviewsTheShortForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, preview);
        f->sendChips->OpenSendChipsPanel(QStringLiteral("p7"));
        f->sendChips->inputChips->edit(typed);
        QCOMPARE(f->sendChips->inputChips->text(), field);
        QCOMPARE(f->sendChips->formattedText->text(), preview);
    }

    // The rows cover one below the minimum of 1000, no digits at all, and a zero.
    void belowTheMinimumIsPutBackWithoutSending_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("999") << "999";
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
    }
    void belowTheMinimumIsPutBackWithoutSending()
    {
        QFETCH(QString, typed);
        f->sendChips->OpenSendChipsPanel(QStringLiteral("p7"));
        f->sendChips->inputChips->edit(typed);
        f->sendChips->btnSend->tap();
        // The tap corrects the amount and stops there. Sending the corrected 1000 in the same tap
        // would move an amount the player had not typed, so a second tap is needed.
        QCOMPARE(f->Sent(QStringLiteral("SendChips")), 0);
        QCOMPARE(f->sendChips->inputChips->text(), QStringLiteral("1000"));
        QVERIFY(!f->Dialog()->IsShown());
        QVERIFY(f->sendChips->IsShown());
    }

    void exactlyTheMinimumIsSentAndTheBalanceFollows()
    {
        f->sendChips->OpenSendChipsPanel(QStringLiteral("p7"));
        // Nothing is typed: the panel opens with 1000, so this send is also the boundary case that
        // must pass. In the payload the amount is a number and not the field's text.
        f->sendChips->btnSend->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("SendChips")),
                 (Json{{"fromPlayerId", "p1"}, {"toPlayerId", "p7"}, {"chips", 1000}}));
        QVERIFY(f->LoaderShows());
        QVERIFY(f->Answer(QStringLiteral("SendChips"),
                          Json{{"status", "success"}, {"message", "Chips sent"}, {"result", ""}}));
        QVERIFY(!f->sendChips->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Chips sent")));
        // The answer to SendChips carries no balance, so its success has to set off a separate
        // PlayerProfile request for the own player.
        QCOMPARE(f->LastPayload(QStringLiteral("PlayerProfile")), (Json{{"playerId", "p1"}}));
        QVERIFY(f->Succeed(QStringLiteral("PlayerProfile"), Json{{"chips", 49000}, {"diamonds", 6}, {"xpLevel", 9}}));
        // The values are taken over from the server's answer, not worked out by subtracting the
        // 1000 that was sent.
        QCOMPARE(f->net.user.Chips(), 49000);
        QCOMPARE(f->net.user.Diamonds(), 6);
        QCOMPARE(f->net.user.XPLevel(), 9);
    }

    void aRefusalKeepsThePanelForAnotherTry()
    {
        f->sendChips->OpenSendChipsPanel(QStringLiteral("p7"));
        // Nine digits are under the 15-digit limit, so the amount reaches the request uncut and
        // the refusal comes from the server.
        f->sendChips->inputChips->edit(QStringLiteral("900000000"));
        f->sendChips->btnSend->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("SendChips"))["chips"], 900000000);
        QVERIFY(f->Fail(QStringLiteral("SendChips"), QStringLiteral("Not enough chips")));
        QVERIFY(f->sendChips->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Not enough chips")));
        // A refused send must not load the balance again, so the request count stays 0.
        QCOMPARE(f->Sent(QStringLiteral("PlayerProfile")), 0);
    }

private:
    // Rebuilt for each test and each data row, so the counts compared with 0 above start from
    // nothing.
    std::unique_ptr<Social2Fixture> f;
};

QTEST_MAIN(TstSendChips)
#include "tst_send_chips.moc"
