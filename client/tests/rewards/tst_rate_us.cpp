// The rating: stars and faces, the comment only below five stars, five stars to the store page
// with nothing sent, fewer with a comment as "Feedback".
#include "RewardsFixture.h"

#include "net/Addresses.h"

#include <QtTest>

#include <memory>

// Each test drives the lobby and the rating panel through their widgets, then reads back panel
// state, recorded "Feedback" requests, dialogs and opened addresses from the fixture. init()
// builds a new fixture and shows the lobby, whose like button is the way in. The request tests
// answer by hand through Fail and Succeed, so the waiting state can be checked in between.
class TstRateUs : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<RewardsFixture>();
        f->lobby->Show();
    }
    // Resetting here ends the old fixture before init() makes the next; assignment alone would
    // build the new one while the old still lived.
    void cleanup() { f.reset(); }

    // QtTest runs only slots that return void, so this one is a helper and not a test.
    int StarsShown() const
    {
        int shown = 0;
        for (const ImageWidget* star : f->rateUs->imgStarList)
            shown += star->visible() ? 1 : 0;
        return shown;
    }

    // The like button opens it at five stars with an empty comment, every time.
    void showsFiveStars()
    {
        f->lobby->btnLikeButton->tap();
        QVERIFY(f->rateUs->IsShown());
        // The second star and some text leave the panel changed, so the second opening proves a
        // reset and not just the starting state.
        f->rateUs->btnStarList[1]->tap();
        f->rateUs->inputMessage->edit(QStringLiteral("meh"));
        f->rateUs->ClosePanel();
        f->lobby->btnLikeButton->tap();
        QCOMPARE(f->rateUs->ratingValue, 5);
        QCOMPARE(StarsShown(), 5);
        QCOMPARE(f->rateUs->imgMainSmily->picture(), f->rateUs->spriteSmilyList[4]);
        QVERIFY(f->rateUs->inputMessage->text().isEmpty());
        QVERIFY(!f->rateUs->inputMessage->visible());
    }

    void starsChooseFaceAndComment()
    {
        f->lobby->btnLikeButton->tap();
        for (int value = 1; value <= 5; ++value) {
            f->rateUs->btnStarList[value - 1]->tap();
            QCOMPARE(f->rateUs->ratingValue, value);
            QCOMPARE(StarsShown(), value);
            // The count alone would not tell which stars are lit: for value 3, places 0 to 2 must
            // show and 3 and 4 must not.
            for (int i = 0; i < 5; ++i)
                QCOMPARE(f->rateUs->imgStarList[i]->visible(), i < value);
            QCOMPARE(f->rateUs->imgMainSmily->picture(), f->rateUs->spriteSmilyList[value - 1]);
            QCOMPARE(f->rateUs->inputMessage->visible(), value < 5);
        }
        // A set drops duplicates, so size 5 means five different faces; one shared picture would
        // pass the checks above.
        QCOMPARE(QSet<QString>(f->rateUs->spriteSmilyList.begin(), f->rateUs->spriteSmilyList.end()).size(), 5);
    }

    void fiveStarsGoToTheStoreAndSendNothing()
    {
        f->lobby->btnLikeButton->tap();
        f->rateUs->btnSubmit->tap();
        QVERIFY(f->DialogShows(RateUsPanel::GoToStoreMessage));
        // Nothing may open before the player confirms the dialog with OK.
        QVERIFY(f->openedUrls.isEmpty());
        f->Dialog()->btnOK->tap();
        QVERIFY(!f->rateUs->IsShown());
        QCOMPARE(f->openedUrls, QList<QUrl>{QUrl(Constants::SubDomains::storePageLink())});
        QCOMPARE(f->Sent(QStringLiteral("Feedback")), 0);
    }

    void emptyCommentSendsNothing_data()
    {
        QTest::addColumn<QString>("comment");
        QTest::newRow("empty") << QString();
        // Spaces count as no comment, though the string is not empty.
        QTest::newRow("blank") << QStringLiteral("   ");
    }
    void emptyCommentSendsNothing()
    {
        QFETCH(QString, comment);
        f->lobby->btnLikeButton->tap();
        f->rateUs->TapOnStar(4);
        f->rateUs->inputMessage->edit(comment);
        f->rateUs->btnSubmit->tap();
        QVERIFY(f->DialogShows(RateUsPanel::EnterTextMessage));
        QCOMPARE(f->Sent(QStringLiteral("Feedback")), 0);
        QVERIFY(f->rateUs->IsShown());
    }

    void commentIsSentWithTheRating()
    {
        f->lobby->btnLikeButton->tap();
        // TapOnStar takes the rating, not a list index: 3 here gives rating 3 in the payload, the
        // same as btnStarList[2].
        f->rateUs->TapOnStar(3);
        f->rateUs->inputMessage->edit(QStringLiteral("More private tables"));
        f->rateUs->btnSubmit->tap();
        QVERIFY(f->ui.loader()->IsShown());
        QCOMPARE(f->LastPayload(QStringLiteral("Feedback")),
                 (Json{{"playerId", "p1"}, {"rating", 3}, {"message", "More private tables"}}));
        // A refusal keeps the panel with what was typed.
        QVERIFY(f->Fail(QStringLiteral("Feedback"), QStringLiteral("Try again later.")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("Try again later.")));
        QVERIFY(f->rateUs->IsShown());
        QCOMPARE(f->rateUs->inputMessage->text(), QStringLiteral("More private tables"));
        f->Dialog()->btnOK->tap();

        // The text survived the refusal, so a second tap sends it again without typing.
        f->rateUs->btnSubmit->tap();
        QVERIFY(f->Succeed(QStringLiteral("Feedback"), Json("")));
        QVERIFY(!f->ui.loader()->IsShown());
        QVERIFY(!f->rateUs->IsShown());
        QVERIFY(f->openedUrls.isEmpty());
    }

private:
    std::unique_ptr<RewardsFixture> f;
};

QTEST_MAIN(TstRateUs)
#include "tst_rate_us.moc"
