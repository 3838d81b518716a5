// The pending answer of a request (settles once, receivers that die, abandoning) and the helper
// that gives a waited-for request its loader, its failure message and its success handler.

#include "core/Clock.h"
#include "core/DebugLog.h"
#include "net/PendingAnswer.h"
#include "services/AwaitAnswer.h"
#include "ui/UIManager.h"
#include "ui/Widgets.h"

#include <QTest>

#include <memory>

namespace {

// Drives pending answers by hand, without a network: a test adds handlers, settles or abandons the
// answer, and checks which handlers ran. They run inside Settle(), so the outcome is read on the
// next line with no waiting. The AwaitAnswer tests also look at the loader and the message popup
// of the UIManager that init() makes anew for each test. Answer() builds the value to settle with;
// its result is fixed, so tests tell answers apart by status and message.
EventResponse<QString> Answer(const char* status, const char* message)
{
    EventResponse<QString> answer;
    answer.status = QString::fromLatin1(status);
    answer.message = QString::fromLatin1(message);
    answer.result = QStringLiteral("r");
    return answer;
}

} // namespace

class TstPendingAnswer : public QObject
{
    Q_OBJECT

private slots:
    // AwaitAnswer is not handed the UIManager, yet it shows that object's loader, so ui must exist
    // before a test calls it.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        clock = std::make_unique<Clock>();
        ui = std::make_unique<UIManager>();
        ui->SetBuildFlags(true, false);
    }
    void cleanup()
    {
        ui.reset();
        clock.reset();
    }

    void settlesOnce()
    {
        const PlainPendingAnswer answer;
        QStringList seen;
        answer.OnAnswer(nullptr, [&](const PlainEventResponse& r) { seen.append("first:" + r.status); });
        answer.OnAnswer(nullptr, [&](const PlainEventResponse& r) { seen.append("second:" + r.message); });
        QVERIFY(answer.IsWaiting());
        // A copy shares its state with the original: settling the copy runs the handlers added to
        // answer, and the second Settle(), made through the original, is ignored. Both handlers
        // therefore report "one" and neither sees "two".
        const PlainPendingAnswer copy = answer;
        copy.Settle(Answer("success", "one"));
        answer.Settle(Answer("fail", "two"));
        QCOMPARE(seen, QStringList({"first:success", "second:one"}));
        QVERIFY(answer.IsSettled());
        QVERIFY(!answer.IsWaiting());

        // A handler added afterwards hears the one answer at once.
        answer.OnAnswer(nullptr, [&](const PlainEventResponse& r) { seen.append("late:" + r.message); });
        QCOMPARE(seen.last(), QStringLiteral("late:one"));
    }

    // The receiver serves as a lifetime guard: once it is destroyed its handler is skipped, while
    // the handlers of other receivers still run. A nullptr receiver, as in the other tests, ties
    // the handler to no object.
    void receiverThatDiedIsLeftAlone()
    {
        const PlainPendingAnswer answer;
        auto gone = std::make_unique<QObject>();
        QObject stays;
        QStringList seen;
        answer.OnAnswer(gone.get(), [&](const PlainEventResponse&) { seen.append("gone"); });
        answer.OnAnswer(&stays, [&](const PlainEventResponse&) { seen.append("stays"); });
        gone.reset();
        answer.Settle(Answer("success", ""));
        QCOMPARE(seen, QStringList({"stays"}));
    }

    // Abandoning is final and is not a kind of settling: a later Settle() reaches nobody, a
    // handler added afterwards stays silent, and IsWaiting() and IsSettled() are both false.
    void abandoned()
    {
        const PlainPendingAnswer answer;
        int runs = 0;
        answer.OnAnswer(nullptr, [&](const PlainEventResponse&) { ++runs; });
        answer.Abandon();
        answer.Settle(Answer("success", ""));
        answer.OnAnswer(nullptr, [&](const PlainEventResponse&) { ++runs; });
        QCOMPARE(runs, 0);
        QVERIFY(!answer.IsWaiting());
        QVERIFY(!answer.IsSettled());

        // Abandoned by one of its own handlers: the later ones do not run.
        const PlainPendingAnswer other;
        other.OnAnswer(nullptr, [&](const PlainEventResponse&) {
            ++runs;
            other.Abandon();
        });
        other.OnAnswer(nullptr, [&](const PlainEventResponse&) { ++runs; });
        // runs is still 0 here. The first handler raises it to 1 and abandons the answer, which
        // has to take effect within this same call to keep the second handler from making it 2.
        other.Settle(Answer("success", ""));
        QCOMPARE(runs, 1);
    }

    // An empty message means that no popup may appear. The "Success" row fixes the comparison as
    // case-sensitive, so that status counts as a failure. With the receiver gone neither handler
    // nor popup is expected, but the loader must still be hidden.
    void awaitAnswer_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("receiverLives");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << "success" << true << QStringList({"success:ok"}) << QString();
        QTest::newRow("failure") << "fail" << true << QStringList({"failure:refused"}) << "refused";
        QTest::newRow("status other than success") << "Success" << true << QStringList({"failure:refused"})
                                                   << "refused";
        QTest::newRow("receiver gone, success") << "success" << false << QStringList() << QString();
        QTest::newRow("receiver gone, failure") << "fail" << false << QStringList() << QString();
    }
    // For the "failure" row, "fail" is settled with the text "refused", so seen becomes
    // {"failure:refused"} and the popup shows "refused".
    void awaitAnswer()
    {
        QFETCH(QString, status);
        QFETCH(bool, receiverLives);
        QFETCH(QStringList, calls);
        QFETCH(QString, message);
        const PlainPendingAnswer answer;
        auto receiver = std::make_unique<QObject>();
        QStringList seen;
        // Each handler sees the loader already hidden; onFailure sees the message shown.
        AwaitAnswer(
            receiver.get(), answer,
            [&](const PlainEventResponse& r) {
                // A failed QVERIFY returns from this lambda alone, before the append, so the
                // comparison of seen would fail as well.
                QVERIFY(!ui->loader()->IsShown());
                seen.append("success:" + r.message);
            },
            [&](const PlainEventResponse& r) {
                QVERIFY(!ui->loader()->IsShown());
                QVERIFY(ui->messagePopupPanel()->IsShown());
                seen.append("failure:" + r.message);
            });
        QVERIFY(ui->loader()->IsShown());
        QCOMPARE(ui->loader()->txtMessage->plainText(), QStringLiteral("Please wait."));
        // Destroyed only after the loader is up, which proves that hiding it does not depend on
        // the receiver being alive.
        if (!receiverLives)
            receiver.reset();
        answer.Settle(Answer(status.toLatin1().constData(), status == "success" ? "ok" : "refused"));
        QVERIFY(!ui->loader()->IsShown());
        QCOMPARE(seen, calls);
        QCOMPARE(ui->messagePopupPanel()->IsShown(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(ui->messagePopupPanel()->txtMessage->plainText(), message);
    }

    // An answer that never comes leaves the loader to the connection's handling.
    void awaitAnswerThatNeverComes()
    {
        const PlainPendingAnswer answer;
        QObject receiver;
        // No failure handler is passed here, so the call also covers AwaitAnswer with a success
        // handler alone.
        AwaitAnswer(&receiver, answer, [](const PlainEventResponse&) { QFAIL("no answer came"); });
        answer.Abandon();
        // Ignored after Abandon(), so nothing hides the loader that AwaitAnswer showed.
        answer.Settle(Answer("success", ""));
        QVERIFY(ui->loader()->IsShown());
    }

private:
    std::unique_ptr<Clock> clock;
    std::unique_ptr<UIManager> ui;
};

QTEST_MAIN(TstPendingAnswer)
#include "tst_pending_answer.moc"
