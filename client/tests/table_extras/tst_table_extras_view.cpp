// The table's pop-ups drawn offscreen over a seated table: every shown text fits its box, and
// the pictures are written to <build>/art/extras-<panel>.png.
#include "ExtrasFixture.h"

#include "art/AppFonts.h"

#include "support/TableWindow.h"
#include "support/ViewChecks.h"

#include <QQmlExtensionPlugin>
#include <QtTest>

#include <cmath>
#include <utility>

// Draws the table and its panels in a window and checks what the QML items show. Each test first
// fills an ExtrasFixture with seated players and pushed chat events, then opens a TableWindow and
// takes a picture, so the state to be drawn has to be in place by then. One test checks the
// visible panel hosts and looks for overflowing text; the other measures text items to show that
// markup in a message stays literal. The import makes the statically linked QML plugin available
// at run time.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

using ViewChecks::OverflowingTexts;

class TstTableExtrasView : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the tests, because the text sizes they check depend on the font.
    void initTestCase() { AppFonts::Apply(); }

    void drawsThePanels_data()
    {
        QTest::addColumn<QString>("panel");
        // Each name is compared with ClassName() and also ends the picture's file name, so a name
        // that matches no panel fails at the null check.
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
        // An item without a panel property gives a null pointer here, which cannot equal shown, so
        // unrelated items are not counted as the pop-up.
        for (const QQuickItem* host : w.canvas->childItems()) {
            if (host->isVisible() && (host->property("panel").value<QObject*>() == shown ||
                                      host->property("panel").value<QObject*>() == f.game))
                ++drawn;
        }
        QCOMPARE(drawn, 2);

        const QStringList overflowing = OverflowingTexts(w.window->contentItem());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
    }

    // A chat line full of markup is drawn as typed, in the history and in the seat's bubble:
    // each text item draws exactly as wide as the same characters drawn literally.
    void chatMarkupDrawnAsTyped()
    {
        ExtrasFixture f;
        f.SeatPlayers({1});
        // The trailing entity must be drawn as the five typed characters; decoding it would leave
        // a single ampersand and a narrower line.
        const QString hostile =
            QStringLiteral("<b>big</b> <a href=\"https://x.example\">win</a> <img src=\"a.png\"> it's &amp;");
        f.Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s1"}, {"message", hostile.toStdString()}});
        f.chat->OpenGroupChatPanel();
        f.clock.Advance(1);

        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!w.Shoot(QStringLiteral("extras-chat-markup")).isNull());

        const QList<QQuickItem*> history = ViewChecks::FindItems(w.canvas, f.chat->txtChatHistory->path());
        QCOMPARE(history.size(), 1);
        // Rebuilds the line's own markup, with the sender's colour looked up by seat index. Only
        // the message is escaped when the two are joined, since the prefix is meant to be read as
        // styled text.
        const QString prefix = QStringLiteral("<b><font color=\"%1\">Player s..</font></b> : ")
                                   .arg(f.ui.playerChatColor.at(f.game->GetTeenPattiPlayerIndex("s1")));
        // Measured first, because DrawnInstead() overwrites the text and format of the same item.
        const Drawn historyDrawn = DrawnNow(history.first());
        QCOMPARE(historyDrawn, DrawnInstead(history.first(), prefix + hostile.toHtmlEscaped(), kStyledText));

        const QString bubblePath = f.Seat(f.game->GetTeenPattiPlayerIndex("s1"))->txtChatMessage->path();
        QList<QQuickItem*> bubbles;
        for (QQuickItem* item : ViewChecks::FindItems(w.canvas, bubblePath)) {
            if (item->property("text").toString().contains(QStringLiteral("big")))
                bubbles.append(item);
        }
        QCOMPARE(bubbles.size(), 1);
        const Drawn bubbleDrawn = DrawnNow(bubbles.first());
        // Plain text takes the message unescaped: escaping it here would draw the entities
        // themselves and widen the line.
        QCOMPARE(bubbleDrawn, DrawnInstead(bubbles.first(), hostile, kPlainText));
    }

private:
    // Text.StyledText and Text.PlainText.
    static constexpr int kStyledText = 4;
    static constexpr int kPlainText = 0;

    // The size a text item draws: its widest line and its number of lines.
    using Drawn = std::pair<int, int>;
    static Drawn DrawnNow(const QQuickItem* item)
    {
        // Rounding to whole pixels absorbs small layout differences: 119.6 and 120.4 both count as
        // 120.
        return {int(std::round(item->property("contentWidth").toDouble())), item->property("lineCount").toInt()};
    }
    // The size `item` draws `text` in that format instead of what it showed.
    static Drawn DrawnInstead(QQuickItem* item, const QString& text, int format)
    {
        // Reusing the item keeps its font and wrap mode the same for both measurements. The old
        // values are not restored.
        item->setProperty("textFormat", format);
        item->setProperty("text", text);
        return DrawnNow(item);
    }
};

QTEST_MAIN(TstTableExtrasView)
#include "tst_table_extras_view.moc"
