// The table's pop-ups drawn offscreen over a seated table: every shown text fits its box, and
// the pictures are written to <build>/art/extras-<panel>.png.
#include "ExtrasFixture.h"

#include "art/AppFonts.h"

#include "support/TableWindow.h"
#include "support/ViewChecks.h"

#include <QQmlExtensionPlugin>
#include <QtTest>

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
        for (const char* name : {"ChangeDealerPanel", "ChatPanel", "GiftStorePanel", "TableInfoPanel",
                                 "GameSettingPanel", "MenuPanel", "TableHelpPanel"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void drawsThePanels()
    {
        QFETCH(QString, panel);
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
        f.Push("OnPrivateChat",
               Json{{"roomId", "room9"}, {"fromPlayerId", "s2"}, {"toPlayerId", "p1"}, {"message", "Nice hand"}});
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

        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!w.Shoot(QStringLiteral("extras-") + panel).isNull());

        // The window draws the pop-up over the table, as the app does.
        int drawn = 0;
        for (const QQuickItem* host : w.canvas->childItems()) {
            if (host->isVisible() && (host->property("panel").value<QObject*>() == shown ||
                                      host->property("panel").value<QObject*>() == f.game))
                ++drawn;
        }
        QCOMPARE(drawn, 2);

        const QStringList overflowing = OverflowingTexts(w.window->contentItem());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(TstTableExtrasView)
#include "tst_table_extras_view.moc"
