// The table screen drawn offscreen: a seven-seat and a five-seat table in the middle of a round,
// every shown text fitting its box, and the pictures written to <build>/art/table-<n>.png.
#include "TableFixture.h"

#include "app/AppFonts.h"
#include "app/GameArt.h"

#include "support/ViewChecks.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

using ViewChecks::FindItems;
using ViewChecks::OverflowingTexts;

namespace {

void PlayRound(TableFixture& f, int seats)
{
    f.game->Show();
    const QStringList names = {"Asha", "Vikramaditya", "Meera", "Kabir", "Rameshwari", "Dev", "Zoya"};
    Json players = Json::array();
    for (int seat = 0; seat < seats; ++seat) {
        Json player = TableFixture::Player(seat == 2 ? "p1" : QStringLiteral("s%1").arg(seat), seat, "playing");
        player["playerName"] = names.at(seat).toStdString();
        player["chips"] = 1250000 + seat * 37000;
        player["avatarId"] = seat;
        player["packed"] = seat == 4;
        player["lastAction"] = seat == 4 ? "Pack" : seat == 0 ? "Chaal" : seat == 3 ? "Blind" : "";
        player["betAmount"] = 2000;
        players.push_back(player);
    }
    f.PushPlayers(players);
    // The last round's winner keeps the crown.
    f.Push("OnGameFinished", Json{{"roomId", "room9"},
                                  {"winners", Json::array({Json{{"playerId", "s5"}, {"playerName", "Dev"},
                                                                {"playerChips", 1435000}, {"winingType", "Trail"}}})}});
    f.Push("OnPlayerDeck", Json{{"roomId", "room9"}, {"playerCards", Json::array()}, {"dealerId", "s0"}, {"hukum", ""}});
    f.Push("OnCardSeen", Json{{"roomId", "room9"}, {"playerId", "s1"}});
    f.Push("OnPlayerCards", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"playerCards", {"AH", "KH", "QH"}}});
    f.Push("OnPlayerAction", Json{{"roomId", "room9"}, {"playerId", "s0"}, {"action", "chaal"}, {"betAmount", 2000},
                                  {"playerChips", 1248000}, {"potAmount", 18000}, {"lastAction", "Chaal"}});
    f.Push("OnTurnPlayer", Json{{"roomId", "room9"}, {"playerId", "s1"}, {"timer", 15}});
    f.Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s3"}, {"message", "Good luck everyone!"}});
    f.game->SetNotificationCounter(3);
    f.game->SetBuddyOnlineCounter(12);
    f.clock.Advance(10);
}

} // namespace

class TstTableView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppFonts::Apply(); }

    void drawsTheTable_data()
    {
        QTest::addColumn<int>("seats");
        QTest::newRow("seven seats") << 7;
        QTest::newRow("five seats") << 5;
    }
    void drawsTheTable()
    {
        QFETCH(int, seats);
        TableFixture f(seats);
        f.net.table.SetTableNumberString("1207");
        PlayRound(f, seats);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        GameArt::RegisterImageProviders(engine);
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import Velmora
            Window {
                id: window
                required property GamePanel panel
                width: 1920; height: 1080; visible: true; color: "black"
                GamePanelView { panel: window.panel }
            })",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"panel", QVariant::fromValue(f.game)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // The seats drawn are those of the layout in use, each named by its slot.
        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT(!(shot = window->grabWindow()).isNull(), 10000);
        QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
        QVERIFY(shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/table-%1.png").arg(seats)));

        const QList<QQuickItem*> places =
            FindItems(window->contentItem(), QStringLiteral("PlayerPanel/transformPlayerPanel"));
        QCOMPARE(places.size(), seats);
        QQuickItem* own = nullptr;
        for (QQuickItem* slot : places) {
            if (slot->property("slotPanel").value<PlayerPanel*>()->SlotNumber() == 0)
                own = slot;
        }
        QVERIFY(own);
        const QPointF ownCentre = own->mapToScene(QPointF(own->width() / 2, own->height() / 2));
        QVERIFY(ownCentre.y() > 800);
        QVERIFY(qAbs(ownCentre.x() - 960) < 5);

        const QStringList overflowing = OverflowingTexts(window->contentItem());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstTableView)
#include "tst_table_view.moc"
