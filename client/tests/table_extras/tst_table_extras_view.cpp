// The table's pop-ups drawn offscreen over a seated table: every shown text fits its box, and
// the pictures are written to <build>/art/extras-<panel>.png.
#include "ExtrasFixture.h"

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

using ViewChecks::OverflowingTexts;

class TstTableExtrasView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppFonts::Apply(); }

    void drawsThePanels_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<QString>("view");
        for (const char* name : {"ChangeDealerPanel", "ChatPanel", "GiftStorePanel", "TableInfoPanel", "GameSettingPanel",
                                 "MenuPanel", "TableHelpPanel"})
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(name) + QStringLiteral("View");
    }
    void drawsThePanels()
    {
        QFETCH(QString, panel);
        QFETCH(QString, view);
        ExtrasFixture f;
        f.net.table.SetTableType(QStringLiteral("private"));
        f.net.table.SetBootAmount(5000);
        f.net.table.SetChaalLimit(0);
        f.net.table.SetPotLimit(640000);
        f.net.table.SetMaxBlind(4);
        f.net.table.SetMinBlind(1);
        f.net.table.SetTableSpeed(QStringLiteral("slow"));
        f.net.table.SetTypeOfTableString(QStringLiteral("no limit"));
        f.SeatPlayers({1, 2, 3, 5});
        f.Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s1"}, {"message", "Good luck everyone!"}});
        f.Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s3"}, {"message", "<b>not bold</b> & friends"}});
        f.Push("OnPrivateChat", Json{{"roomId", "room9"}, {"fromPlayerId", "s2"}, {"toPlayerId", "p1"}, {"message", "Nice hand"}});
        Panel* shown = nullptr;
        for (Panel* candidate : f.ui.AllPanels()) {
            if (candidate->ClassName() == panel)
                shown = candidate;
        }
        QVERIFY(shown);
        shown->Show();
        if (panel == QLatin1String("ChatPanel"))
            f.chat->inputChat->edit(QStringLiteral("Well played"));
        f.clock.Advance(1);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        GameArt::RegisterImageProviders(engine);
        QQmlComponent component(&engine);
        component.setData(QStringLiteral(R"(
            import QtQuick
            import Velmora
            Window {
                id: window
                required property GamePanel table
                required property QtObject extra
                width: 1920; height: 1080; visible: true; color: "black"
                GamePanelView { panel: window.table }
                %1 { panel: window.extra }
            })")
                              .arg(view)
                              .toUtf8(),
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{"table", QVariant::fromValue(f.game)}, {"extra", QVariant::fromValue<QObject*>(shown)}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QImage shot;
        QTRY_VERIFY_WITH_TIMEOUT(!(shot = window->grabWindow()).isNull(), 10000);
        QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
        QVERIFY(shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/extras-%1.png").arg(panel)));

        const QStringList overflowing = OverflowingTexts(window->contentItem());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstTableExtrasView)
#include "tst_table_extras_view.moc"
