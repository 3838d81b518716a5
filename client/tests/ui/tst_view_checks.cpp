// The overlap check of the view tests on small windows made for it: an element that covers
// another is found and named with both and the window's size; one that holds the other, a pair
// meant inside one seat, an element clipped away, hidden or fully transparent, and the empty part
// of a text's box are not.
#include "support/ViewChecks.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

// Two seats of a frame and a card each, side by side, and a panel with a button below them;
// `extra` is added to the window.
QByteArray Scene(const QByteArray& extra)
{
    // Inside a seat the card lies over the frame by 40 x 40, the one overlap the plain scene
    // holds. In the window the first frame covers 10 to 110 both ways, the first card x 70 to 130
    // and y 70 to 110, and the button x 20 to 140 and y 210 to 270. The rows below depend on these
    // places. `extra` lands in the body of the Window, so it may be an item or a handler and may
    // use the id `second`.
    return R"(
import QtQuick
Window {
    width: 400
    height: 300
    visible: true
    component Seat: Item {
        objectName: "Seat"
        width: 150
        height: 120
        Rectangle { objectName: "Seat/frame"; width: 100; height: 100 }
        Rectangle { objectName: "Seat/card"; x: 60; y: 60; width: 60; height: 40 }
    }
    Seat { x: 10; y: 10 }
    Seat { id: second; x: 200; y: 10 }
    Item {
        objectName: "BetPanel"
        x: 10
        y: 200
        width: 300
        height: 90
        Rectangle { objectName: "BetPanel/btnPack"; x: 10; y: 10; width: 120; height: 60 }
    }
)" + extra +
           "\n}\n";
}

} // namespace

class TstViewChecks : public QObject
{
    Q_OBJECT
private slots:
    // `named` lists the texts that must occur in the report; an empty list means that nothing at
    // all may be found.
    void findsElementsThatCoverEachOther_data()
    {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QStringList>("named");
        QTest::newRow("nothing added") << QByteArray() << QStringList();
        // The pot covers x 80 to 130 and y 20 to 50, so it meets the first frame by 30 x 30 but
        // ends above the card, which starts at y 70.
        QTest::newRow("a button over a seat's frame")
            << QByteArray(R"(Rectangle { objectName: "Pot/txtPot"; x: 80; y: 20; width: 50; height: 30 })")
            << QStringList{"Pot/txtPot", "Seat/frame of Seat #0", "400x300"};
        // Child 2 of the window is the panel, after the two seats, so an item put before it in
        // Scene would break this row. At y 50 its button covers y 60 to 120 and meets both the
        // frame and the card.
        QTest::newRow("the panel moved onto a seat")
            << QByteArray("Component.onCompleted: contentItem.children[2].y = 50")
            << QStringList{"BetPanel/btnPack", "Seat/frame of Seat #0", "Seat/card of Seat #0"};
        // The second frame now starts at x 120 and the first card ends at 130. A card over a frame
        // is meant only within one seat, so this strip of 10 pixels must be reported.
        QTest::newRow("a card over the next seat's frame")
            << QByteArray("Component.onCompleted: second.x = 120")
            << QStringList{"Seat/card of Seat #0", "Seat/frame of Seat #1"};
        // The badge starts at y 45 in a clipping holder 40 high, so no part of it is drawn.
        // Unclipped it would reach from y 195 to 295, into the area of the panel.
        QTest::newRow("clipped away by its holder")
            << QByteArray(R"(Item { x: 250; y: 150; width: 40; height: 40; clip: true
                   Rectangle { objectName: "Seat/badge"; y: 45; width: 40; height: 100 } })")
            << QStringList();
        QTest::newRow("hidden") << QByteArray(R"(Rectangle { objectName: "Pot/txtPot"; visible: false
                                                   x: 80; y: 20; width: 50; height: 30 })")
                                << QStringList();
        // The rectangle itself is opaque; only its holder has opacity 0, so the check has to take
        // the parents into account.
        QTest::newRow("fully transparent holder")
            << QByteArray(R"(Item { opacity: 0; Rectangle { objectName: "Pot/txtPot"; x: 80; y: 20
                                                               width: 50; height: 30 } })")
            << QStringList();
        // The text is aligned to the right of a box from x 200 to 390, so the pot at 210 to 270
        // covers only the empty left part. The next row moves the pot to 340, over the drawn
        // letters.
        QTest::newRow("beside the short text of a wide box")
            << QByteArray(R"(Text { objectName: "Seat/txtName"; x: 200; y: 140; width: 190; height: 40
                                    text: "Dev"; font.pixelSize: 20; horizontalAlignment: Text.AlignRight }
                             Rectangle { objectName: "Pot/txtPot"; x: 210; y: 140; width: 60; height: 40 })")
            << QStringList();
        QTest::newRow("over the drawn text of a wide box")
            << QByteArray(R"(Text { objectName: "Seat/txtName"; x: 200; y: 140; width: 190; height: 40
                                    text: "Dev"; font.pixelSize: 20; horizontalAlignment: Text.AlignRight }
                             Rectangle { objectName: "Pot/txtPot"; x: 340; y: 140; width: 60; height: 40 })")
            << QStringList{"Seat/txtName", "Pot/txtPot"};
    }
    void findsElementsThatCoverEachOther()
    {
        QFETCH(QByteArray, extra);
        QFETCH(QStringList, named);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(Scene(extra), QUrl(QStringLiteral("file:///scene.qml")));
        std::unique_ptr<QObject> root(component.create());
        // The cast gives null when the scene could not be created, and the check below then prints
        // the QML error, for instance of a mistyped `extra`.
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window));

        // Only the card over its own seat's frame is meant.
        const ViewChecks::OverlapRules rules{{"Seat"}, {{"Seat/card", "Seat/frame"}}, {}};
        const QStringList found = ViewChecks::Overlaps(window, rules);
        // A row that expects nothing is strict, while one with names only needs each of them
        // somewhere in the joined report; further findings do not fail it.
        if (named.isEmpty()) {
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
            return;
        }
        const QString all = found.join(QLatin1Char('\n'));
        QVERIFY2(!found.isEmpty(), "nothing found");
        for (const QString& name : std::as_const(named))
            QVERIFY2(all.contains(name), qPrintable(name + QStringLiteral(" not in:\n") + all));
    }

    // The same window checked at each shape: the elements follow it.
    void checksEachShapeOfOneWindow()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // The margin puts the lower edge of the pot at y 100 whatever the window's height, so it
        // covers y 40 to 100 and the button 0 to 60. Only the gap between x 200 and 300 keeps them
        // apart, in every shape.
        component.setData(R"(
import QtQuick
Window {
    width: 1920; height: 1080; visible: true
    Rectangle { objectName: "Top/btnBack"; width: 200; height: 60 }
    Rectangle { objectName: "Middle/txtPot"; x: 300; width: 200; height: 60
                anchors.bottom: parent.bottom; anchors.bottomMargin: parent.height - 100 }
}
)",
                          QUrl(QStringLiteral("file:///shapes.qml")));
        std::unique_ptr<QObject> root(component.create());
        auto* window = qobject_cast<QQuickWindow*>(root.get());
        QVERIFY2(window, qPrintable(component.errorString()));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        for (const QSize& shape : ViewChecks::WindowShapes()) {
            QVERIFY(ViewChecks::ResizeWindow(window, shape));
            // No rules are given, so no pair is excused here.
            QVERIFY2(ViewChecks::Overlaps(window, {}).isEmpty(), qPrintable(QString::number(shape.width())));
        }
        // At x 150 the pot meets the button by 50 x 20. The window still has the last shape of the
        // loop, so the report names 1024x600 only as long as WindowShapes ends with that size.
        window->findChild<QObject*>(QStringLiteral("Middle/txtPot"))->setProperty("x", 150);
        const QStringList found = ViewChecks::Overlaps(window, {});
        QCOMPARE(found.size(), 1);
        QVERIFY2(found.first().contains(QStringLiteral("Top/btnBack")) &&
                     found.first().contains(QStringLiteral("Middle/txtPot")) &&
                     found.first().contains(QStringLiteral("1024x600")),
                 qPrintable(found.first()));
    }
};

QTEST_MAIN(TstViewChecks)
#include "tst_view_checks.moc"
