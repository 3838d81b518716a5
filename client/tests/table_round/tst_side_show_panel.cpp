// The side-show request panel: who sees it and its buttons, the timer text, the answers, and the
// asked player's question closing once the side show is over.
#include "RoundFixture.h"

#include <QtTest>

#include <memory>

// The tests work on two levels. The first three open a SideShowRequestPanel directly and read its
// state or the answer it sends; the last two push server events through the fixture and watch the
// shared message dialog instead. In both, "p1" is the own player. init builds a new fixture and
// panel for every data row and cleanup drops the fixture, so no row sees ids, texts or sent
// messages of another. The event tests seat the players before they push the question.
class TstSideShowPanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every data row. The game is shown first, then the panel is made
    // over it.
    void init()
    {
        f = std::make_unique<RoundFixture>();
        f->game->Show();
        panel = new SideShowRequestPanel(f->game);
    }
    // The fixture goes right after each row, the last one included, and not only when the next
    // init replaces it.
    void cleanup() { f.reset(); }

    void whoSeesThePanelAndItsButtons_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("message");

        // Only the asked player gets the buttons, and the message then names just the requester.
        QTest::newRow("asked") << "p2"
                               << "p1" << true << true << "Side show request from Asha";
        QTest::newRow("requester") << "p1"
                                   << "p2" << true << false << "Asha has send sideshow request to Ravi";
        // For a player outside the side show the panel stays hidden, yet its message and both ids
        // are still set.
        QTest::newRow("third player") << "p2"
                                      << "p3" << false << false << "Asha has send sideshow request to Ravi";
    }
    void whoSeesThePanelAndItsButtons()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, shown);
        QFETCH(bool, buttons);
        QFETCH(QString, message);
        // The names are the same in every row while the ids change, so the message follows the
        // names passed in and the visibility follows the ids.
        panel->OpenSideShowRequestPanel(QStringLiteral("Asha"), QStringLiteral("Ravi"), from, to, 15);
        QCOMPARE(panel->IsShown(), shown);
        QCOMPARE(panel->panelButtons->visible(), buttons);
        QCOMPARE(panel->btnAccept->visible(), buttons);
        QCOMPARE(panel->btnDenied->visible(), buttons);
        QCOMPARE(panel->txtSideShowMessage->text(), message);
        QCOMPARE(panel->FromPlayerId(), from);
        QCOMPARE(panel->ToPlayerId(), to);
    }

    // The timer is a double: 15.0 must read "15" and not "15.0", while 12.5 keeps its fraction.
    void timerTextHasNoFractionForWholeSeconds_data()
    {
        QTest::addColumn<double>("timer");
        QTest::addColumn<QString>("text");
        QTest::newRow("15") << 15.0 << "15";
        QTest::newRow("0") << 0.0 << "0";
        QTest::newRow("12.5") << 12.5 << "12.5";
    }
    void timerTextHasNoFractionForWholeSeconds()
    {
        QFETCH(double, timer);
        QFETCH(QString, text);
        panel->OpenSideShowRequestPanel(QStringLiteral("Asha"), QStringLiteral("Ravi"), QStringLiteral("p2"),
                                        QStringLiteral("p1"), timer);
        QCOMPARE(panel->txtTimer->text(), text);
    }

    void answersNameTheRequesterAndTheAskedPlayer_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accept") << true;
        QTest::newRow("deny") << false;
    }
    // The answer reverses the direction of the request. The request went from "p2" to "p1", so the
    // answer carries the requester "p2" in toPlayerId and the answering "p1" in formPlayerId. The
    // keys "formPlayerId" and "responce" are checked in exactly this spelling.
    void answersNameTheRequesterAndTheAskedPlayer()
    {
        QFETCH(bool, accept);
        panel->OpenSideShowRequestPanel(QStringLiteral("Asha"), QStringLiteral("Ravi"), QStringLiteral("p2"),
                                        QStringLiteral("p1"), 15);
        (accept ? panel->btnAccept : panel->btnDenied)->tap();
        // LastSent gives the arguments of the last message with that name, and the payload is the
        // first of them.
        const Json payload = f->LastSent(QStringLiteral("SideShowResponce")).at(0);
        QCOMPARE(payload.at("toPlayerId").get<std::string>(), "p2");
        QCOMPARE(payload.at("formPlayerId").get<std::string>(), "p1");
        QCOMPARE(payload.at("responce").get<bool>(), accept);
        QCOMPARE(payload.at("roomId").get<std::string>(), "room9");
        // The buttons do not close the panel; the server's messages do.
        QVERIFY(panel->IsShown());
    }

    // The asked player's question of "OnSideShowRequest" goes once the side show is decided or
    // called off, without sending an answer; a turn that still waits for the answer keeps it.
    void questionClosesWhenTheSideShowIsOver_data()
    {
        QTest::addColumn<QString>("event");
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("closes");
        // The record points the same way as an answer does: toPlayerId is the requester "p2" and
        // formPlayerId the asked "p1".
        QTest::newRow("answer timed out")
            << "OnSideShowActionNotification"
            << R"({"roomId":"room9","toPlayerId":"p2","formPlayerId":"p1","action":false,"isTimeOut":true})" << true;
        QTest::newRow("turn without a side show") << "OnTurnPlayer"
                                                  << R"({"roomId":"room9","playerId":"p3","timer":15})" << true;
        // The difference from the row above that matters is the sideshow pair, which matches the
        // open question; it keeps the dialog up.
        QTest::newRow("turn still waiting for the answer")
            << "OnTurnPlayer"
            << R"({"roomId":"room9","playerId":"p1","timer":9,"sideshow":{"fromPlayerId":"p2","toPlayerId":"p1"}})"
            << false;
        QTest::newRow("reset") << "OnGameReset"
                               << R"({"roomId":"room9"})" << true;
    }
    void questionClosesWhenTheSideShowIsOver()
    {
        QFETCH(QString, event);
        QFETCH(QString, record);
        QFETCH(bool, closes);
        SeatThree();
        f->Push(QStringLiteral("OnSideShowRequest"), Question());
        // Without this check the closing rows would pass even if the question had never appeared.
        QVERIFY(f->Dialog()->IsShown());
        f->Push(event, Json::parse(record.toStdString()));
        QCOMPARE(f->Dialog()->IsShown(), !closes);
        // Holds for every row: closing the question must not count as a denial, and keeping it
        // must not send anything either.
        QVERIFY(f->LastSent(QStringLiteral("SideShowResponce")).is_null());
    }

    // The message dialog is shared: a message shown over the question stays when the side show ends.
    void messageShownOverTheQuestionStays()
    {
        SeatThree();
        f->Push(QStringLiteral("OnSideShowRequest"), Question());
        f->ui.DisplayMessagePanel(QStringLiteral("Connection is slow"));
        f->Push(QStringLiteral("OnGameReset"), Json{{"roomId", "room9"}});
        QVERIFY(f->Dialog()->IsShown());
        // The dialog being shown is not enough, since it could be showing the question; the text
        // proves that the later message survived.
        QCOMPARE(f->Dialog()->txtMessage->text(), QStringLiteral("Connection is slow"));
    }

private:
    // Seats every player id that the events of these tests name.
    void SeatThree()
    {
        f->PushPlayers(Json::array({TableFixture::Player("p1", 0, "playing"), TableFixture::Player("p2", 1, "playing"),
                                    TableFixture::Player("p3", 2, "playing")}));
    }
    // "p2" asks "p1", so the question is addressed to the own player.
    static Json Question()
    {
        return Json{{"roomId", "room9"}, {"fromPlayerId", "p2"}, {"toPlayerId", "p1"}, {"timer", 10}};
    }

    std::unique_ptr<RoundFixture> f;
    // Set anew by init over the game of the current fixture; use it only between init and cleanup.
    SideShowRequestPanel* panel = nullptr;
};

QTEST_MAIN(TstSideShowPanel)
#include "tst_side_show_panel.moc"
