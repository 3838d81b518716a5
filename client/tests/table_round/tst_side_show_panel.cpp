// The side-show request panel: who sees it and its buttons, the timer text, and the answers.
#include "RoundFixture.h"

#include <QtTest>

#include <memory>

class TstSideShowPanel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        f = std::make_unique<RoundFixture>();
        f->game->Show();
        panel = new SideShowRequestPanel(f->game);
    }
    void cleanup() { f.reset(); }

    void whoSeesThePanelAndItsButtons_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("buttons");
        QTest::addColumn<QString>("message");

        QTest::newRow("asked") << "p2" << "p1" << true << true << "Side show request from Asha";
        QTest::newRow("requester") << "p1" << "p2" << true << false << "Asha has send sideshow request to Ravi";
        QTest::newRow("third player") << "p2" << "p3" << false << false << "Asha has send sideshow request to Ravi";
    }
    void whoSeesThePanelAndItsButtons()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, shown);
        QFETCH(bool, buttons);
        QFETCH(QString, message);
        panel->OpenSideShowRequestPanel(QStringLiteral("Asha"), QStringLiteral("Ravi"), from, to, 15);
        QCOMPARE(panel->IsShown(), shown);
        QCOMPARE(panel->panelButtons->visible(), buttons);
        QCOMPARE(panel->btnAccept->visible(), buttons);
        QCOMPARE(panel->btnDenied->visible(), buttons);
        QCOMPARE(panel->txtSideShowMessage->text(), message);
        QCOMPARE(panel->FromPlayerId(), from);
        QCOMPARE(panel->ToPlayerId(), to);
    }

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
    void answersNameTheRequesterAndTheAskedPlayer()
    {
        QFETCH(bool, accept);
        panel->OpenSideShowRequestPanel(QStringLiteral("Asha"), QStringLiteral("Ravi"), QStringLiteral("p2"),
                                        QStringLiteral("p1"), 15);
        (accept ? panel->btnAccept : panel->btnDenied)->tap();
        const Json payload = f->LastSent(QStringLiteral("SideShowResponce")).at(0);
        QCOMPARE(payload.at("toPlayerId").get<std::string>(), "p2");
        QCOMPARE(payload.at("formPlayerId").get<std::string>(), "p1");
        QCOMPARE(payload.at("responce").get<bool>(), accept);
        QCOMPARE(payload.at("roomId").get<std::string>(), "room9");
        // The buttons do not close the panel; the server's messages do.
        QVERIFY(panel->IsShown());
    }

private:
    std::unique_ptr<RoundFixture> f;
    SideShowRequestPanel* panel = nullptr;
};

QTEST_MAIN(TstSideShowPanel)
#include "tst_side_show_panel.moc"
