// The round's panels drawn offscreen over a seven-seat table: the own bet panel on the own turn,
// the pre-bet panel during another player's turn and the side-show request of the asked player;
// every shown text fits its box. The pictures go to <build>/art/round-<case>.png.
#include "RoundFixture.h"

#include "art/AppFonts.h"

#include "support/TableWindow.h"
#include "support/ViewChecks.h"

#include <QQmlExtensionPlugin>
#include <QtTest>

// Each data row sends one turn record through the fixture into a table already filled by
// SeatPlayers, then opens a window on the result, photographs it and measures the item tree. The
// fixture comes first and the window last, so the window shows a finished state. The checks run
// from coarse to fine: the panel is visible, no text in the whole window overflows, and the
// panel's own texts lie inside its outline. The import above all this links in the QML module's
// static plugin.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

using ViewChecks::OverflowingTexts;

namespace {

// Searches depth first and does not descend below a hidden item, so a named item under a hidden
// parent does not count as visible. The item passed in must not be null.
bool HasVisibleItem(QQuickItem* item, const QString& name)
{
    if (!item->isVisible())
        return false;
    if (item->objectName() == name)
        return true;
    for (QQuickItem* child : item->childItems()) {
        if (HasVisibleItem(child, name))
            return true;
    }
    return false;
}

// Brings the table to the middle of a round: the players are pushed first, then the deck and the
// cards that refer to them by id. Seat 0 is "p1", the own player; the other seats are "s1" to
// "s6", the ids the turn records use.
void SeatPlayers(RoundFixture& f)
{
    f.ui.txtCurrentAppVersion->SetText(QStringLiteral("v" VELMORA_VERSION));
    f.game->Show();
    f.game->SetDealerSprite(f.ui.dealerStoreDataList.first().sprite);
    const QStringList names = {"Asha", "Vikramaditya", "Meera", "Kabir", "Rameshwari", "Dev", "Zoya"};
    Json players = Json::array();
    for (int seat = 0; seat < 7; ++seat) {
        Json player = TableFixture::Player(seat == 0 ? "p1" : QStringLiteral("s%1").arg(seat), seat, "playing");
        player["playerName"] = names.at(seat).toStdString();
        // The amounts differ by seat, from 1250000 at seat 0 to 1250000 + 6 * 37000 = 1472000 at
        // seat 6.
        player["chips"] = 1250000 + seat * 37000;
        // The stock avatars alternate man and woman; the names alternate woman and man.
        player["avatarId"] = seat ^ 1;
        players.push_back(player);
    }
    f.PushPlayers(players);
    f.Push("OnPlayerDeck",
           Json{{"roomId", "room9"}, {"playerCards", Json::array()}, {"dealerId", "s3"}, {"hukum", ""}});
    f.Push("OnPlayerCards", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"playerCards", {"AH", "KH", "QH"}}});
    f.game->SetPotAmount(128000);
}

} // namespace

class TstRoundView : public QObject
{
    Q_OBJECT
private slots:
    // The fonts must be set before anything is laid out, because the overflow checks depend on the
    // measured width of the texts.
    void initTestCase() { AppFonts::Apply(); }

    void drawsThePanels_data()
    {
        // The name goes into the picture's file name and also selects the extra tap for the "bet"
        // row.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QByteArray>("turn");

        QTest::newRow("bet") << "bet"
                             << "BetPanel"
                             << QByteArray(R"({"roomId":"room9","playerId":"p1","timer":15,"enableShowButton":false,
                                "enableSideShowButton":true,"enableChaalButton":true,"minChaal":16000,
                                "maxChaal":1024000,"noChaalLimit":true})");
        // A fifteen-digit amount widens the amount's box and the panel; nothing is cut.
        QTest::newRow("large bet") << "bet-large"
                                   << "BetPanel"
                                   << QByteArray(
                                          R"({"roomId":"room9","playerId":"p1","timer":15,"enableShowButton":true,
                                      "enableChaalButton":true,"minChaal":123456789012345,"maxChaal":999999999999999,
                                      "noChaalLimit":false})");
        // The turn belongs to "s2", while the entry in defaultButtons is for "p1".
        QTest::newRow("pre-bet") << "prebet"
                                 << "PreBetPanel"
                                 << QByteArray(R"({"roomId":"room9","playerId":"s2","timer":15,"defaultButtons":
                                    [{"playerId":"p1","isPack":0,"isBlind":2,"isChaal":0}]})");
        // The turn stays with the requester "s1"; the record's sideshow pair names "p1" as the one
        // asked.
        QTest::newRow("side show") << "sideshow"
                                   << "SideShowRequestPanel"
                                   << QByteArray(R"({"roomId":"room9","playerId":"s1","timer":15,"sideshow":
                                      {"fromPlayerId":"s1","toPlayerId":"p1"}})");
    }
    void drawsThePanels()
    {
        QFETCH(QString, name);
        QFETCH(QString, panel);
        QFETCH(QByteArray, turn);
        RoundFixture f;
        SeatPlayers(f);
        f.Push("OnTurnPlayer", Json::parse(turn.toStdString()));
        // The comparison is exact, so "bet-large" gets no tap and keeps the amount its record
        // opens with.
        if (name == "bet")
            f.game->betPanel->btnPlusChaal->tap();
        // The clock moves on by 3, less than the timer of 15 in every row, before the window is
        // opened.
        f.clock.Advance(3);

        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The picture is taken before the checks below, so a row that fails them still leaves one
        // to look at.
        QVERIFY(!w.Shoot(QStringLiteral("round-") + name).isNull());

        QVERIFY(HasVisibleItem(w.window->contentItem(), panel));
        const QStringList overflowing = OverflowingTexts(w.window->contentItem());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));

        // Every shown text of the panel lies inside the panel.
        QQuickItem* drawnPanel = ViewChecks::FindItems(w.window->contentItem(), panel).value(0);
        QVERIFY(drawnPanel);
        // Both rectangles are mapped to the canvas, because sizes in an item's own coordinates
        // cannot be compared once a parent moves or scales it.
        const QRectF outline =
            drawnPanel->mapRectToItem(w.canvas, QRectF(0, 0, drawnPanel->width(), drawnPanel->height()));
        // The texts are named "<panel>/<text>". A panel without one of them gives an empty list,
        // and the inner loop then checks nothing.
        for (const QString& text : {QStringLiteral("txtChaalValue"), QStringLiteral("txtSideShowMessage")}) {
            for (QQuickItem* item : ViewChecks::FindItems(drawnPanel, panel + QLatin1Char('/') + text)) {
                const QRectF box = item->mapRectToItem(w.canvas, QRectF(0, 0, item->width(), item->height()));
                QVERIFY2(outline.contains(box), qPrintable(text));
            }
        }
    }
};

QTEST_MAIN(TstRoundView)
#include "tst_round_view.moc"
