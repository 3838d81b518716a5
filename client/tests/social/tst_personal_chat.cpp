// The personal chat: the stored history, sending, the pushed messages while open, the name rule
// and markup from other players shown as typed.
#include "SocialFixture.h"

#include "core/RichText.h"

#include <QtTest>

#include <memory>

namespace {

// The same four keys serve a stored message and a pushed one, so both ways into the history are
// fed alike. The id matters to the tests that push: it is what RemoveNotification must carry back.
Json Message(const std::string& from, const std::string& name, const std::string& text, const std::string& id = "")
{
    return Json{{"fromPlayerId", from}, {"fromPlayerName", name}, {"message", text}, {"notificationId", id}};
}

} // namespace

// Qt Test runs the private slots that take no arguments and return void, and pairs a slot ending
// in _data with the test of the same name. Open, Push and History have parameters or a return
// value, so they stay plain helpers although they stand among the slots.
class TstPersonalChat : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and again before each data row, so a row starts with a fresh fixture
    // and no history, payload or send count from the row before.
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<SocialFixture>();
    }
    void cleanup() { f.reset(); }

    // Opening sends GetPersonalMessage, and the answer given here fills the history, so after this
    // call the chat with p2 is loaded and listening. A failed QVERIFY returns from this helper
    // alone; the calling test is marked failed but runs on.
    void Open(const Json& messages)
    {
        f->chat->OpenPersonalChatPanel(QStringLiteral("p2"));
        QVERIFY(f->Succeed(QStringLiteral("GetPersonalMessage"), Json{{"messages", messages}}));
    }
    QString History() const { return f->chat->txtChatHistory->plainText(); }
    // The event's arguments travel as an array, so the single message is wrapped in one before it
    // is fired on the root socket.
    void Push(const Json& message) { f->Root()->Fire(QStringLiteral("OnPersonalMessage"), Json::array({message})); }

    void nameRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("8 characters") << "Abcdefgh"
                                      << "Abcdefgh";
        // One character over the limit: the first 8 are kept and two dots follow, so "Abcdefghi"
        // becomes "Abcdefgh..", which is longer than the name itself.
        QTest::newRow("9 characters") << "Abcdefghi"
                                      << "Abcdefgh..";
        QTest::newRow("short") << "Ravi"
                               << "Ravi";
    }
    void nameRule()
    {
        // QFETCH finds a column by the variable's name and type, so both must match the addColumn
        // calls above.
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Open(Json::array({Message("p2", name.toStdString(), "hello")}));
        QCOMPARE(History(), shown + QStringLiteral(" : hello"));
        // plainText() drops the markup, so the bold around the name has to be checked on the raw
        // text.
        QVERIFY(f->chat->txtChatHistory->text().startsWith(QStringLiteral("<b>")));
    }

    void historyAndPushedMessages()
    {
        // Text is left in the field on purpose: opening the panel has to clear it, and that is
        // checked below before the server has answered.
        f->chat->inputChat->SetText(QStringLiteral("left over"));
        f->chat->OpenPersonalChatPanel(QStringLiteral("p2"));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments; the other payload comparisons need them too. The ids also show that p1 is the
        // player using the app.
        QCOMPARE(f->LastPayload(QStringLiteral("GetPersonalMessage")),
                 (Json{{"fromPlayerId", "p1"}, {"toPlayerId", "p2"}}));
        QVERIFY(f->chat->inputChat->text().isEmpty());
        QVERIFY(
            f->Succeed(QStringLiteral("GetPersonalMessage"),
                       Json{{"messages", Json::array({Message("p2", "Meera", "hi"), Message("p1", "Me", "hey")})}}));
        QCOMPARE(History(), QStringLiteral("Meera : hi\nMe : hey"));

        // The own message pushed back removes no notification; another player's does, even a
        // third player's, whose line joins this history.
        Push(Message("p1", "Me", "how are you", "n0"));
        QCOMPARE(f->Sent(QStringLiteral("RemoveNotification")), 0);
        Push(Message("p5", "Stranger", "psst", "n9"));
        // "Stranger" has exactly 8 letters, so it appears uncut. Lines keep the order of arrival,
        // the pushed ones after the stored ones.
        QCOMPARE(History(), QStringLiteral("Meera : hi\nMe : hey\nMe : how are you\nStranger : psst"));
        QCOMPARE(f->LastPayload(QStringLiteral("RemoveNotification")), (Json{{"notificationId", "n9"}}));

        // Closed: nothing is listened to; shown again: loaded afresh.
        f->chat->btnClose->tap();
        Push(Message("p2", "Meera", "later", "n10"));
        // The count is still the 1 from n9, which shows that the push of n10 reached no listener
        // after the close.
        QCOMPARE(f->Sent(QStringLiteral("RemoveNotification")), 1);
        f->chat->OpenPersonalChatPanel(QStringLiteral("p2"));
        // Checked before the answer comes, so the old lines are cleared by the opening itself and
        // a failed load cannot leave them on screen.
        QVERIFY(History().isEmpty());
        QVERIFY(f->Fail(QStringLiteral("GetPersonalMessage"), QStringLiteral("Not buddies")));
        QVERIFY(f->DialogShows(QStringLiteral("Not buddies")));
        QVERIFY(History().isEmpty());
    }

    void sending()
    {
        Open(Json::array());
        // Neither an empty field nor an empty quick text may send; the count after both calls is
        // still 0.
        f->chat->btnSend->tap();
        f->chat->SendQuickChat(QString());
        QCOMPARE(f->Sent(QStringLiteral("SendPersonalMessage")), 0);

        f->chat->inputChat->edit(QStringLiteral("see you at the table"));
        f->chat->btnSend->tap();
        QCOMPARE(f->LastPayload(QStringLiteral("SendPersonalMessage")),
                 (Json{{"fromPlayerId", "p1"}, {"toPlayerId", "p2"}, {"message", "see you at the table"}}));
        // The field is emptied at the send, without waiting for the answer.
        QVERIFY(f->chat->inputChat->text().isEmpty());
        // Shown only once the server pushes it back.
        QVERIFY(History().isEmpty());
        QVERIFY(f->Succeed(QStringLiteral("SendPersonalMessage")));
        QVERIFY(f->chat->IsShown());

        // A quick text goes out under the same event as a typed one. Its refusal closes the panel
        // before the dialog is checked, whereas the success above left it open.
        f->chat->SendQuickChat(f->chat->quickChatTexts.first());
        QCOMPARE(f->LastPayload(QStringLiteral("SendPersonalMessage"))["message"],
                 f->chat->quickChatTexts.first().toStdString());
        QVERIFY(f->Fail(QStringLiteral("SendPersonalMessage"), QStringLiteral("You are blocked")));
        QVERIFY(!f->chat->IsShown());
        QVERIFY(f->DialogShows(QStringLiteral("You are blocked")));
    }

    void hostileMarkupShownAsTyped()
    {
        const std::string name = "<b>Boss</b>";
        const std::string text = "<color=red>free chips</color> <i>now</i> & more";
        // One hostile message comes through the stored history and the other through a push, so
        // both paths have to escape the name and the text.
        Open(Json::array({Message("p2", name, text)}));
        Push(Message("p2", "<color=#ff0000>X", "</b><b>", "n1"));
        const QString markup = f->chat->txtChatHistory->text();
        // The name is cut by its typed characters, tags included: "<b>Boss</b>" keeps "<b>Boss<"
        // and "<color=#ff0000>X" keeps "<color=#", 8 characters each. Escaping first and cutting
        // later would count the escapes and give other results.
        QCOMPARE(RichText::ToPlainText(markup),
                 QStringLiteral("<b>Boss<.. : <color=red>free chips</color> <i>now</i> & more\n<color=#.. : </b><b>"));
        // Only the app's own bold around each name becomes markup.
        QCOMPARE(RichText::ToStyledText(markup).count(QStringLiteral("<b>")), 2);
        QVERIFY(!RichText::ToStyledText(markup).contains(QStringLiteral("<font")));
    }

private:
    // Made in init and destroyed in cleanup, so a pointer taken from it is good for one test run
    // or data row.
    std::unique_ptr<SocialFixture> f;
};

// Supplies main() for this class. The moc include after it is needed because a class with Q_OBJECT
// is defined in a .cpp file.
QTEST_MAIN(TstPersonalChat)
#include "tst_personal_chat.moc"
