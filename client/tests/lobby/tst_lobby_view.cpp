// The lobby and its panels drawn offscreen with long values: every shown text fits its box, and
// the pictures are written to <build>/art/lobby-<name>.png.
#include "TestPaths.h"

#include "LobbyFixture.h"

#include "art/AppFonts.h"
#include "art/GameArt.h"

#include "support/ViewChecks.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// With a statically linked QML module nothing else refers to the plugin, so without this line the
// linker could drop it and "import Velmora" would fail.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

using ViewChecks::OverflowingTexts;

namespace {

// One entry of the table list. The limits are multiples of the boot: 100 gives a maximum bet of
// 12800 and a pot of 102400. The table number and the player counts travel as strings.
Json Table(int number, double boot, const std::string& players)
{
    return Json{{"roomId", "r"},         {"tableNumber", std::to_string(number)},
                {"bootAmount", boot},    {"maxBet", boot * 128},
                {"maxPot", boot * 1024}, {"gameMode", "normal"},
                {"gameType", "normal"},  {"maxPlayers", "5"},
                {"players", players}};
}

} // namespace

// A row opens one panel through the lobby, feeds it long values, draws it in a real window, saves
// the picture and then looks for text that overflows its box.
class TstLobbyView : public QObject
{
    Q_OBJECT
private slots:
    // Text widths depend on the font, so the fonts are set once before anything is measured.
    void initTestCase() { AppFonts::Apply(); }
    void init()
    {
        DebugLog::SetEnabled(true);
        DebugLog::SetEcho(false);
        f = std::make_unique<LobbyFixture>();
        f->net.user.SetName(QStringLiteral("Rameshwari Venkataraman"));
        f->net.user.SetPlayerAvatarId(3);
        f->net.user.SetPlayerProfilePictureType(ProfilePictureType::avatar);
        // The name and avatar are set before this call; the remaining values come from the reply
        // below, whose chips need more than 32 bits.
        f->lobby->Show();
        QVERIFY(f->Succeed(QStringLiteral("PlayerProfile"), Json{{"chips", 98765432109LL},
                                                                 {"diamonds", 12345},
                                                                 {"xpLevel", 67},
                                                                 {"xpLevelProgress", 0},
                                                                 {"username", "ramesh"},
                                                                 {"isVerify", "false"},
                                                                 {"fbPlayerId", ""},
                                                                 {"flashpopup", "false"}}));
        f->lobby->SetNotificationCounter(128);
        f->lobby->SetBuddyOnlineCounter(7);
    }
    void cleanup() { f.reset(); }

    // The name selects the branch in the test and also becomes part of the picture's file name, so
    // it must be unique.
    void drawsThePanels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("lobby") << "lobby";
        QTest::newRow("mini games") << "minigames";
        QTest::newRow("play on") << "playon";
        QTest::newRow("no limit") << "nolimit";
        QTest::newRow("private table") << "private";
        QTest::newRow("hukum") << "hukum";
    }
    void drawsThePanels()
    {
        QFETCH(QString, name);
        // Stays null for the lobby and the mini-games chooser, which the lobby view draws without
        // a second view.
        Panel* front = nullptr;
        QString view;
        if (name == QLatin1String("minigames")) {
            f->lobby->OnMiniGameButtonTap();
        } else if (name == QLatin1String("playon")) {
            f->lobby->OnPlayOnTableButtonTap();
            // Two replies are needed here, the boot choices first and then the table list.
            QVERIFY(f->Succeed(
                QStringLiteral("GetPlayOnData"),
                Json{{"bootChoice", {{"newbie", true}, {"junior", true}, {"amature", true}, {"senior", true}}}}));
            // The last table is the widest case: a boot of 12345678 makes a pot of 12641974272.
            QVERIFY(f->Succeed(QStringLiteral("GetPlayOnTableList"),
                               Json{{"tableList", Json::array({Table(1, 100, "3/5"), Table(27, 100000, "5/5"),
                                                               Table(1234567, 12345678, "1/5")})}}));
            front = f->playOn;
            view = QStringLiteral("PlayOnTablePanelView");
        } else if (name == QLatin1String("nolimit")) {
            f->lobby->OnNoLimitTableButtonTap();
            QVERIFY(f->Succeed(QStringLiteral("GetNoLimitBoot"),
                               Json{{"boot", Json::array({1000, 5000, 10000, 50000, 100000, 500000000000LL})}}));
            front = f->noLimit;
            view = QStringLiteral("NoLimitTablePanelView");
        } else if (name == QLatin1String("private")) {
            f->lobby->OnCreatePrivateTableButtonTap();
            QVERIFY(f->Succeed(
                QStringLiteral("GetPrivateTableBoot"),
                Json{{"boot",
                      Json::array({Json{{"boot", 100}, {"maxBet", 12800}, {"maxPot", 102400}},
                                   Json{{"boot", 5000000}, {"maxBet", 640000000}, {"maxPot", 5120000000LL}}})}}));
            // Picks the second boot, so the longer limits are the ones drawn.
            f->privateTable->sliderBoot->move(1);
            front = f->privateTable;
            view = QStringLiteral("CreatePrivateTableView");
        } else if (name == QLatin1String("hukum")) {
            f->lobby->OnPlayHukumButtonTap();
            front = f->hukum;
            view = QStringLiteral("PlayHukumPanelView");
        }
        // A loader still up would mean a request was left unanswered and the panel is not filled
        // yet.
        QVERIFY(!f->ui.loader()->IsShown());

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        // Must come before the component is created, because the views ask for their images while
        // loading.
        GameArt::RegisterImageProviders(engine);
        QQmlComponent component(&engine);
        // Gives, for example, "PlayOnTablePanelView { panel: window.front }", or nothing when no
        // second view is needed.
        const QString front_ = view.isEmpty() ? QString() : QStringLiteral("%1 { panel: window.front }").arg(view);
        // The optional view is placed after the lobby view, and later siblings are painted on top.
        component.setData(QStringLiteral(R"(
            import QtQuick
            import Velmora
            Window {
                id: window
                required property LobbyPanel lobby
                required property Panel front
                width: 1920; height: 1080; visible: true; color: "black"
                Item {
                    anchors.fill: parent
                    LobbyPanelView { panel: window.lobby }
                    %1
                }
            })")
                              .arg(front_)
                              .toUtf8(),
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Required properties must be given at creation, so front falls back to the lobby when
        // there is no second panel. The object is declared after the engine and is therefore
        // destroyed before it.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{"lobby", QVariant::fromValue(f->lobby)}, {"front", QVariant::fromValue(front ? front : f->lobby)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        QVERIFY(window);
        // A window that is not yet exposed may have nothing rendered to grab.
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QImage shot;
        // Grabs again until an image arrives, for at most ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!(shot = window->grabWindow()).isNull(), 10000);
        QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
        QVERIFY(shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/lobby-%1.png").arg(name)));

        // Checked after saving, so the picture is there to look at even when this fails.
        const QStringList overflowing = OverflowingTexts(window->contentItem());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
    }

private:
    // Replaced for every row, so one panel's state cannot show up in another's picture.
    std::unique_ptr<LobbyFixture> f;
};

QTEST_MAIN(TstLobbyView)
#include "tst_lobby_view.moc"
