// The table screen drawn offscreen in the app's window: five- and seven-seat tables in the middle
// of a round, a deal in flight, a winner and large amounts, every shown text fitting its box and
// the table's buttons clear of the version label (pictures in <build>/art/table-<case>.png); and
// the places the flights start from and land on (TableLayout, the seat's places) being where the
// view draws the cards, chips, gifts, pot and tip box, in a landscape and a portrait window; and
// at five and seven seats, through every phase of a round and at every window shape, no element
// that a player reads or taps covering another.
#include "table_extras/ExtrasFixture.h"

#include "art/AppFonts.h"
#include "table/TableLayout.h"
#include "ui/FlyingLayer.h"

#include "support/InsetSafeArea.h"
#include "support/TableWindow.h"
#include "support/ViewChecks.h"

#include <QQmlExtensionPlugin>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

using ViewChecks::FindItems;
using ViewChecks::OverflowingTexts;

namespace {

const QStringList kNames = {"Asha", "Vikramaditya", "Meera Deshpande", "Kabir", "Rameshwari", "Dev", "Zoya"};

// The own player "p1" at server seat 2, the others "s<seat>" around the table.
QString PlayerAt(int seat)
{
    return seat == 2 ? QStringLiteral("p1") : QStringLiteral("s%1").arg(seat);
}

void SeatEveryone(ExtrasFixture& f, int seats, qint64 chips = 1250000, const char* status = "playing")
{
    f.ui.txtCurrentAppVersion->SetText(QStringLiteral("v" VELMORA_VERSION));
    f.game->Show();
    f.game->SetDealerSprite(f.ui.dealerStoreDataList.first().sprite);
    Json players = Json::array();
    for (int seat = 0; seat < seats; ++seat) {
        Json player = TableFixture::Player(PlayerAt(seat), seat, QString::fromLatin1(status));
        player["playerName"] = kNames.at(seat).toStdString();
        player["chips"] = chips + seat * 37000;
        // The stock avatars alternate man and woman; the names alternate woman and man.
        player["avatarId"] = seat ^ 1;
        players.push_back(player);
    }
    f.PushPlayers(players);
}

Json DealTo(int seats)
{
    Json cards = Json::array();
    for (int seat = 0; seat < seats; ++seat)
        cards.push_back(Json{{"playerId", PlayerAt(seat).toStdString()}});
    return Json{{"roomId", "room9"}, {"playerCards", cards}, {"dealerId", "s0"}, {"hukum", ""}};
}

Json Action(const QString& playerId, const char* action, qint64 bet, qint64 chips, qint64 pot, const char* lastAction)
{
    return Json{{"roomId", "room9"},       {"playerId", playerId.toStdString()},
                {"action", action},        {"betAmount", bet},
                {"playerChips", chips},    {"potAmount", pot},
                {"lastAction", lastAction}};
}

void MidRound(ExtrasFixture& f, int seats)
{
    SeatEveryone(f, seats);
    f.Push("OnPlayerDeck", DealTo(seats));
    f.clock.Advance(3 * seats * 0.15 + 0.3);
    f.Push("OnPlayerAction", Action("s4", "pack", 0, 1398000, 16000, "Pack"));
    f.Push("OnPlayerAction", Action("s3", "chaal", 2000, 1359000, 18000, "Blind"));
    f.Push("OnCardSeen", Json{{"roomId", "room9"}, {"playerId", "s1"}});
    f.Push("OnPlayerCards", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"playerCards", {"AH", "KH", "QH"}}});
    f.Push("OnPlayerAction", Action("s0", "chaal", 2000, 1248000, 20000, "Chaal"));
    f.clock.Advance(1);
    f.Push("OnTurnPlayer", Json{{"roomId", "room9"}, {"playerId", "s1"}, {"timer", 15}});
    f.Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s3"}, {"message", "Good luck everyone!"}});
    f.game->SetNotificationCounter(3);
    f.game->SetBuddyOnlineCounter(12);
    f.clock.Advance(5);
}

void Scene(ExtrasFixture& f, const QString& scene, int seats)
{
    if (scene == QLatin1String("mid-round")) {
        MidRound(f, seats);
    } else if (scene == QLatin1String("deal")) {
        SeatEveryone(f, seats, 1250000, "waiting");
        f.Push("OnBootAmountCollect", Json{{"roomId", "room9"}, {"playerChip", Json::array()}, {"pot", 7000}});
        f.clock.Advance(1);
        f.Push("OnPlayerDeck", DealTo(seats));
        // The second round of cards is on its way.
        f.clock.Advance((seats + 2) * 0.15 + 0.07);
    } else if (scene == QLatin1String("winner")) {
        MidRound(f, seats);
        f.Push("OnOpenOpponentCards",
               Json{{"roomId", "room9"},
                    {"playersCards", Json::array({Json{{"playerId", "s0"}, {"cards", {"9S", "9D", "4C"}}}})}});
        f.Push("OnGameFinished", Json{{"roomId", "room9"},
                                      {"winners", Json::array({Json{{"playerId", "p1"},
                                                                    {"playerName", "Meera"},
                                                                    {"playerChips", 1344000},
                                                                    {"winingChips", 20000},
                                                                    {"winingType", "Pure Sequence"}}})}});
        f.clock.Advance(0.3);
    } else {
        // Fifteen-digit balances, a bet in the crores and a pot to match.
        SeatEveryone(f, seats, 999999999990000);
        f.Push("OnPlayerDeck", DealTo(seats));
        f.clock.Advance(3 * seats * 0.15 + 0.3);
        f.Push("OnPlayerAction", Action("s1", "chaal", 12345678, 999999987654321, 123456789012, "Chaal"));
        f.Push("OnPlayerAction", Action("s3", "chaal", 999999999999, 999000000000000, 123456789012, "Blind"));
        f.clock.Advance(0.3);
        f.game->SetPotAmount(999999999999999);
    }
}

// The drawn item of `objectName` that shows `widget`.
QQuickItem* Drawn(const TableWindow& w, const QString& objectName, const QObject* widget)
{
    for (QQuickItem* item : FindItems(w.window->contentItem(), objectName)) {
        if (item->property("widget").value<QObject*>() == widget)
            return item;
    }
    return nullptr;
}

QRectF OnCanvas(const TableWindow& w, const QQuickItem* item)
{
    return item->mapRectToItem(w.canvas, QRectF(0, 0, item->width(), item->height()));
}

bool Near(const QPointF& a, const QPointF& b)
{
    return QLineF(a, b).length() < 0.5;
}

QString Describe(const QPointF& p)
{
    return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
}

// Every flying object of that name spawned from now on, with the places it was at: where it was
// made first, where it is (or was when it went) last.
class FlightLog : public QObject
{
public:
    FlightLog(FlyingLayer* layer, const QString& name)
    {
        connect(layer, &QAbstractItemModel::rowsInserted, this,
                [this, layer, name](const QModelIndex&, int first, int last) {
                    for (int row = first; row <= last; ++row) {
                        auto* object = layer->AtAs<FlyingObject>(row);
                        if (!object || object->node->name() != name)
                            continue;
                        const qsizetype index = starts.size();
                        starts.append(object->node->position());
                        ends.append(object->node->position());
                        connect(object->node, &NodeWidget::positionChanged, this,
                                [this, index, node = object->node] { ends[index] = node->position(); });
                    }
                });
    }
    QList<QPointF> starts;
    QList<QPointF> ends;
};

// What the table draws over itself on purpose, inside one seat: the cards fanned over each other
// and over the seat's frame and plate, the ring and glow around the picture, the dealer icon, the
// crown and the gift at the frame's edge; the card deck in front of the dealer.
const ViewChecks::OverlapRules kTableRules{
    {QStringLiteral("PlayerPanel/transformPlayerPanel")},
    {
        {QStringLiteral("TeenPattiPlayer/playerCard*"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/playerOpenCard*"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/transformOpenCardContainer"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/cardHolder"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/transformCardContainer"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/imgPlayerTurnTimer"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/animationWinner"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/imgProfilePicture"), QStringLiteral("TeenPattiPlayer/btnTapOnPlayerProfile")},
        {QStringLiteral("TeenPattiPlayer/iconDealer"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/imgCrown"), QStringLiteral("TeenPattiPlayer/*")},
        {QStringLiteral("TeenPattiPlayer/imgGift"), QStringLiteral("TeenPattiPlayer/btnOpenGiftPanel")},
        {QStringLiteral("TeenPattiPlayer/*Gift*"), QStringLiteral("TeenPattiPlayer/*Profile*")},
        {QStringLiteral("TeenPattiPlayer/imgLastAction"), QStringLiteral("TeenPattiPlayer/txtLastAction")},
        {QStringLiteral("GamePanel/imgDealer*"), QStringLiteral("GamePanel/imgDealer*")},
        {QStringLiteral("GamePanel/transformTableCardDeck"), QStringLiteral("GamePanel/imgDealer*")},
        // The side-show question is asked over the middle of the felt.
        {QStringLiteral("SideShowRequestPanel"), QStringLiteral("GamePanel/*Pot*")},
        {QStringLiteral("SideShowRequestPanel"), QStringLiteral("GamePanel/txtPlayerActionNotification")},
        {QStringLiteral("SideShowRequestPanel/*"), QStringLiteral("GamePanel/txtPlayerActionNotification")},
        // A pre-bet choice's second line and its tick are drawn on its button.
        {QStringLiteral("PreBetPanel/btn*"), QStringLiteral("PreBetPanel/txtBtn*SubLine")},
        {QStringLiteral("PreBetPanel/btn*"), QStringLiteral("PreBetPanel/toggle*")},
    },
    // Things in flight, and the chat bubbles: a speech bubble lies over the table for its five
    // seconds, over whatever is beside its seat.
    {QStringLiteral("FlyingObject/*"), QStringLiteral("TeenPattiPlayer/chatBubble"),
     QStringLiteral("TeenPattiPlayer/txtChatMessage")},
};

// The phases of a round in the order they come, each applied to the table where the one before
// left it.
const QStringList kPhases = {"boot", "deal", "another's turn", "own turn", "side show", "show", "finish"};

void PlayPhase(ExtrasFixture& f, const QString& phase, int seats)
{
    if (phase == QLatin1String("boot")) {
        SeatEveryone(f, seats, 1250000, "waiting");
        f.Push("OnBootAmountCollect", Json{{"roomId", "room9"}, {"playerChip", Json::array()}, {"pot", 7000}});
        f.clock.Advance(1);
    } else if (phase == QLatin1String("deal")) {
        f.Push("OnPlayerDeck", DealTo(seats));
        f.clock.Advance(3 * seats * 0.15 + 0.3);
    } else if (phase == QLatin1String("another's turn")) {
        f.Push("OnPlayerAction", Action("s4", "pack", 0, 1398000, 9000, "Pack"));
        f.Push("OnPlayerAction", Action("s3", "chaal", 2000, 1359000, 11000, "Blind"));
        f.Push("OnCardSeen", Json{{"roomId", "room9"}, {"playerId", "s1"}});
        f.Push("OnPlayerCards", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"playerCards", {"AH", "KH", "QH"}}});
        f.Push("OnPlayerAction", Action("s0", "chaal", 4000, 1246000, 15000, "Chaal"));
        f.Push("OnTurnPlayer", Json::parse(R"({"roomId":"room9","playerId":"s1","timer":15,"defaultButtons":
                              [{"playerId":"p1","isPack":0,"isBlind":2,"isChaal":0}]})"));
        f.Push("OnGroupChat", Json{{"roomId", "room9"}, {"playerId", "s3"}, {"message", "Good luck everyone!"}});
        f.game->SetNotificationCounter(3);
        f.game->SetBuddyOnlineCounter(12);
        f.clock.Advance(1);
    } else if (phase == QLatin1String("own turn")) {
        f.Push("OnPlayerAction", Action("s1", "chaal", 8000, 1279000, 23000, "Chaal"));
        f.Push("OnTurnPlayer", Json::parse(R"({"roomId":"room9","playerId":"p1","timer":15,
                                              "enableShowButton":false,"enableSideShowButton":true,
                                              "enableChaalButton":true,"minChaal":8000,"maxChaal":16000,
                                              "noChaalLimit":false})"));
        f.clock.Advance(1);
    } else if (phase == QLatin1String("side show")) {
        f.Push("OnPlayerAction", Action("p1", "sideshow", 8000, 1279000, 31000, "Chaal"));
        f.Push("OnTurnPlayer", Json::parse(R"({"roomId":"room9","playerId":"s1","timer":15,"sideshow":
                                              {"fromPlayerId":"p1","toPlayerId":"s1"}})"));
        f.clock.Advance(1);
    } else if (phase == QLatin1String("show")) {
        f.Push("OnSideShowActionNotification",
               Json{{"roomId", "room9"}, {"toPlayerId", "p1"}, {"formPlayerId", "s1"}, {"action", false}});
        f.Push("OnPlayerAction", Action("s0", "show", 8000, 1238000, 39000, "Chaal"));
        f.Push("OnOpenOpponentCards",
               Json{{"roomId", "room9"},
                    {"playersCards", Json::array({Json{{"playerId", "s0"}, {"cards", {"9S", "9D", "4C"}}}})}});
        f.Push("OnOpenCards", Json{{"roomId", "room9"}, {"playerId", "p1"}, {"cards", {"AH", "KH", "QH"}}});
        f.clock.Advance(1.5);
    } else {
        f.Push("OnGameFinished", Json{{"roomId", "room9"},
                                      {"winners", Json::array({Json{{"playerId", "p1"},
                                                                    {"playerName", kNames.at(2).toStdString()},
                                                                    {"playerChips", 1344000},
                                                                    {"winingChips", 39000},
                                                                    {"winingType", "Pure Sequence"}}})}});
        f.clock.Advance(0.3);
    }
}

} // namespace

class TstTableView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppFonts::Apply(); }

    void drawsTheTable_data()
    {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<int>("seats");
        QTest::addColumn<QString>("picture");
        QTest::newRow("seven seats mid-round") << "mid-round" << 7 << "table-7";
        QTest::newRow("five seats mid-round") << "mid-round" << 5 << "table-5";
        QTest::newRow("a deal in flight") << "deal" << 7 << "table-deal";
        QTest::newRow("the own seat wins") << "winner" << 7 << "table-winner";
        QTest::newRow("large amounts") << "large" << 7 << "table-large";
        QTest::newRow("large amounts, five seats") << "large" << 5 << "table-large-5";
    }
    void drawsTheTable()
    {
        QFETCH(QString, scene);
        QFETCH(int, seats);
        QFETCH(QString, picture);
        ExtrasFixture f(seats);
        f.net.table.SetTableNumberString("1207");
        Scene(f, scene, seats);

        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!w.Shoot(picture).isNull());

        // The seats drawn are those of the layout in use, the own one at the bottom in the middle.
        const QList<QQuickItem*> places =
            FindItems(w.window->contentItem(), QStringLiteral("PlayerPanel/transformPlayerPanel"));
        QCOMPARE(places.size(), seats);
        const QQuickItem* own =
            Drawn(w, QStringLiteral("PlayerPanel/transformPlayerPanel"), f.Slot(0)->transformPlayerPanel);
        QVERIFY(own);
        QVERIFY(w.OnCanvas(own).y() > 800);
        QVERIFY(qAbs(w.OnCanvas(own).x() - 960) < 5);

        const QStringList overflowing = OverflowingTexts(w.window->contentItem());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));

        // The version label is black on the table and no button of the table covers it.
        const QList<QQuickItem*> version =
            FindItems(w.window->contentItem(), QStringLiteral("UIManager/txtCurrentAppVersion"));
        QCOMPARE(version.size(), 1);
        QCOMPARE(version.first()->property("color").value<QColor>(), QColor(Qt::black));
        const QRectF label = OnCanvas(w, version.first());
        for (const QString& button : {"btnStandUp", "btnChat", "btnTip", "btnDealer", "btnSeeCards"}) {
            for (QQuickItem* item : FindItems(w.window->contentItem(), QStringLiteral("GamePanel/") + button))
                QVERIFY2(!OnCanvas(w, item).intersects(label), qPrintable(button));
        }
    }

    // One window for the whole round, turned to each shape in each phase; the pictures of the
    // own turn at 1280x720, 2400x1080 and 1024x768 go to art/table-layout-<seats>-<width>x<height>.png,
    // with VELMORA_SHOTS_ALL_SHAPES=1 those of every shape and, for the other phases, to
    // art/table-round-<seats>-<phase>-<width>x<height>.png.
    void nothingCoversAnother_data()
    {
        QTest::addColumn<int>("seats");
        QTest::newRow("five seats") << 5;
        QTest::newRow("seven seats") << 7;
    }
    void nothingCoversAnother()
    {
        QFETCH(int, seats);
        ExtrasFixture f(seats);
        f.ui.SetBuildFlags(true, false);
        f.ui.Start();
        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList found;
        for (const QString& phase : kPhases) {
            PlayPhase(f, phase, seats);
            for (const QSize& shape : ViewChecks::WindowShapes()) {
                w.Resize(shape);
                const bool ownTurn = phase == QLatin1String("own turn");
                const bool pictured =
                    ViewChecks::ShotsAtAllShapes() ||
                    (ownTurn && (shape == QSize(1280, 720) || shape == QSize(2400, 1080) || shape == QSize(1024, 768)));
                const QString name = ownTurn ? QStringLiteral("table-layout-%1").arg(seats)
                                             : QStringLiteral("table-round-%1-%2")
                                                   .arg(seats)
                                                   .arg(QString(phase).remove('\'').replace(' ', '-'));
                const QImage shot =
                    pictured ? w.Shoot(QStringLiteral("%1-%2x%3").arg(name).arg(shape.width()).arg(shape.height()))
                             : w.window->grabWindow();
                QVERIFY(!shot.isNull());
                for (const QString& overlap : ViewChecks::Overlaps(w.window, kTableRules))
                    found.append(phase + QStringLiteral(": ") + overlap);
                const QStringList overflowing = OverflowingTexts(w.window->contentItem());
                QVERIFY2(overflowing.isEmpty(),
                         qPrintable(phase + QStringLiteral(": ") + overflowing.join(QStringLiteral(", "))));
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(ViewChecks::Findings(found)));
    }

    // Every seat says a line long enough to take two lines at the bubble's widest: no bubble
    // covers a seat's picture, name, chips or last action, at five and seven seats and at every
    // window shape (pictures at 1280x720 in art/table-chat-<seats>-1280x720.png).
    void chatBubblesCoverNoSeat_data()
    {
        QTest::addColumn<int>("seats");
        QTest::newRow("five seats") << 5;
        QTest::newRow("seven seats") << 7;
    }
    void chatBubblesCoverNoSeat()
    {
        QFETCH(int, seats);
        ExtrasFixture f(seats);
        for (const QString& phase : kPhases.mid(0, kPhases.indexOf(QStringLiteral("another's turn")) + 1))
            PlayPhase(f, phase, seats);
        for (int seat = 0; seat < seats; ++seat)
            f.Push("OnGroupChat", Json{{"roomId", "room9"},
                                       {"playerId", PlayerAt(seat).toStdString()},
                                       {"message", "Well played everyone, see you all at the next round!"}});
        f.clock.Advance(1);
        TableWindow w;
        const QString error = w.Open();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const ViewChecks::OverlapRules rules{{QStringLiteral("PlayerPanel/transformPlayerPanel")}, {}, {}};
        QStringList found;
        for (const QSize& shape : ViewChecks::WindowShapes()) {
            w.Resize(shape);
            const QString picture =
                QStringLiteral("table-chat-%1-%2x%3").arg(seats).arg(shape.width()).arg(shape.height());
            QVERIFY(!(shape == QSize(1280, 720) || ViewChecks::ShotsAtAllShapes() ? w.Shoot(picture)
                                                                                  : w.window->grabWindow())
                         .isNull());
            const QList<ViewChecks::DrawnElement> drawn = ViewChecks::DrawnElements(w.window, rules);
            QList<ViewChecks::DrawnElement> bubbles;
            QList<ViewChecks::DrawnElement> seatParts;
            for (const ViewChecks::DrawnElement& element : drawn) {
                if (element.name == QLatin1String("TeenPattiPlayer/chatBubble"))
                    bubbles.append(element);
                else if (element.unitIndex >= 0 && !element.name.contains(QLatin1String("card"), Qt::CaseInsensitive) &&
                         element.name != QLatin1String("TeenPattiPlayer/txtChatMessage"))
                    seatParts.append(element);
            }
            QCOMPARE(bubbles.size(), seats);
            for (const ViewChecks::DrawnElement& bubble : std::as_const(bubbles)) {
                for (const ViewChecks::DrawnElement& part : std::as_const(seatParts)) {
                    if (bubble.rect.intersects(part.rect))
                        found.append(QStringLiteral("%1 covers %2 in the %3x%4 window")
                                         .arg(ViewChecks::Describe(bubble), ViewChecks::Describe(part))
                                         .arg(shape.width())
                                         .arg(shape.height()));
                }
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(ViewChecks::Findings(found)));
    }

    // The check sees a panel laid back onto a seat: the bet panel moved up over the seat at the
    // table's left end is named with the seat's elements it covers.
    void theCheckSeesThePanelOnASeat()
    {
        ExtrasFixture f(5);
        for (const QString& phase : kPhases.mid(0, kPhases.indexOf(QStringLiteral("own turn")) + 1))
            PlayPhase(f, phase, 5);
        TableWindow w;
        const QString error = w.Open(QSize(1280, 720));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!w.window->grabWindow().isNull());
        QVERIFY(ViewChecks::Overlaps(w.window, kTableRules).isEmpty());
        QQuickItem* panel = FindItems(w.window->contentItem(), QStringLiteral("BetPanel")).value(0);
        QVERIFY(panel);
        panel->setY(560);
        QVERIFY(!w.window->grabWindow().isNull());
        const QString found = ViewChecks::Overlaps(w.window, kTableRules).join(QLatin1Char('\n'));
        for (const QString& named :
             {QStringLiteral("BetPanel/btnSideShow"), QStringLiteral("TeenPattiPlayer/btnTapOnPlayerProfile"),
              QStringLiteral("1280x720")})
            QVERIFY2(found.contains(named), qPrintable(named + QStringLiteral(" not in:\n") + found));
    }

    // The table's background reaches every corner of a phone's window; its buttons and the
    // version label follow the window's edges, and move in by a notch's and a system bar's insets.
    void edgeControlsFollowTheWindow()
    {
        ExtrasFixture f(5);
        MidRound(f, 5);
        TableWindow w;
        const QString error = w.Open(QSize(2400, 1080));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const auto drawn = [&w](const QString& name) {
            const QQuickItem* item = FindItems(w.window->contentItem(), name).value(0);
            return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
        };
        const QImage shot = w.Shoot(QStringLiteral("table-edges-2400x1080"));
        QVERIFY(!shot.isNull());
        for (const QPoint& corner : {QPoint(2, 2), QPoint(2397, 2), QPoint(2, 1077), QPoint(2397, 1077)})
            QVERIFY2(shot.pixelColor(corner) != QColor(QStringLiteral("#07101f")),
                     qPrintable(QDebug::toString(corner)));
        // At the window's edges, past the canvas (which starts 240 pixels in).
        QCOMPARE(qRound(drawn(QStringLiteral("GamePanel/btnBackToLobby")).left()), 24);
        QCOMPARE(qRound(drawn(QStringLiteral("GamePanel/btnCamera")).right()), 2400 - 24);
        QCOMPARE(qRound(drawn(QStringLiteral("GamePanel/btnStandUp")).right()), 2400 - 24);
        QCOMPARE(qRound(drawn(QStringLiteral("UIManager/txtCurrentAppVersion")).right()), 2400 - 16);

        const QMarginsF insets(90, 0, 60, 30);
        f.ui.windowFit()->SetSafeArea(std::make_unique<InsetSafeArea>(insets));
        QVERIFY(!w.Shoot(QStringLiteral("table-edges-notch-2400x1080")).isNull());
        const double scale = f.ui.windowFit()->Scale();
        const auto near = [](double a, double b) { return qAbs(a - b) < 1; };
        QVERIFY(near(drawn(QStringLiteral("GamePanel/btnBackToLobby")).left(), 90 + 24 * scale));
        QVERIFY(near(drawn(QStringLiteral("GamePanel/btnCamera")).right(), 2400 - 60 - 24 * scale));
        QVERIFY(near(drawn(QStringLiteral("UIManager/txtCurrentAppVersion")).bottom(), 1080 - 30 - 16 * scale));
        // The table itself keeps clear of the notch.
        QVERIFY(drawn(QStringLiteral("BetPanel")).isEmpty() || drawn(QStringLiteral("BetPanel")).left() >= 90);
        QVERIFY(w.canvas->mapToScene(QPointF(0, 0)).x() >= 90);
        const QStringList overlaps = ViewChecks::Overlaps(w.window, kTableRules);
        QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QLatin1Char('\n'))));
    }

    void flightsLandWhereTheViewDraws_data()
    {
        QTest::addColumn<int>("seats");
        QTest::newRow("five seats") << 5;
        QTest::newRow("seven seats") << 7;
    }
    void flightsLandWhereTheViewDraws()
    {
        QFETCH(int, seats);
        ExtrasFixture f(seats);
        SeatEveryone(f, seats);
        QList<TeenPattiPlayer*> seatViews;
        for (int seat = 0; seat < seats; ++seat)
            seatViews.append(f.game->GetTeenPattiPlayerObject(PlayerAt(seat)));

        // The deal: every card ends in its own place of its seat, in deal order.
        FlightLog cards(f.ui.flyingLayer(), QStringLiteral("card"));
        f.Push("OnPlayerDeck", DealTo(seats));
        f.clock.Advance(3 * seats * 0.15 + 0.3);
        QCOMPARE(cards.ends.size(), 3 * seats);
        for (int k = 0; k < cards.ends.size(); ++k) {
            const NodeWidget* place = seatViews.at(k % seats)->cardPlaces.at(k / seats);
            QCOMPARE(cards.starts.at(k), TableLayout::Deck());
            QCOMPARE(cards.ends.at(k), place->position());
        }

        // A bet leaves the seat's chips and lands on the pot; the winnings go back to the chips.
        FlightLog chips(f.ui.flyingLayer(), QStringLiteral("betChip"));
        f.Push("OnPlayerAction", Action("s1", "chaal", 2000, 1248000, 9000, "Chaal"));
        f.clock.Advance(0.56);
        f.Push("OnGameFinished", Json{{"roomId", "room9"},
                                      {"winners", Json::array({Json{{"playerId", "p1"},
                                                                    {"playerName", "Meera"},
                                                                    {"playerChips", 1300000},
                                                                    {"winingChips", 9000},
                                                                    {"winingType", "Pair"}}})}});
        f.clock.Advance(0.56);
        QCOMPARE(chips.starts.size(), 2);
        QCOMPARE(chips.starts.at(0), seatViews.at(1)->ChipsPlace());
        QCOMPARE(chips.ends.at(0), TableLayout::Pot());
        QCOMPARE(chips.starts.at(1), TableLayout::Pot());
        QCOMPARE(chips.ends.at(1), seatViews.at(2)->ChipsPlace());

        // A tip goes from the seat's chips to the tip box; a gift from gift to gift.
        FlightLog tips(f.ui.flyingLayer(), QStringLiteral("tipChip"));
        FlightLog gifts(f.ui.flyingLayer(), QStringLiteral("gift"));
        f.Push("OnTipToDealer",
               Json{{"roomId", "room9"}, {"playerId", "p1"}, {"tipAmount", 1000}, {"playerChips", 1299000}});
        f.Push("OnGiftSend", Json{{"roomId", "room9"},
                                  {"fromPlayerId", "p1"},
                                  {"toPlayerId", "s3"},
                                  {"fromPlayerChips", 1298000},
                                  {"giftId", f.ui.listGiftFlower.first().id}});
        f.clock.Advance(0.56);
        QCOMPARE(tips.starts.size(), 1);
        QCOMPARE(tips.starts.first(), seatViews.at(2)->ChipsPlace());
        QCOMPARE(tips.ends.first(), TableLayout::TipBox());
        QCOMPARE(gifts.starts.size(), 1);
        QCOMPARE(gifts.starts.first(), seatViews.at(2)->GiftPlace());
        QCOMPARE(gifts.ends.first(), seatViews.at(3)->GiftPlace());

        // Those places are where the view draws the cards, chips, gifts, pot, deck and tip box,
        // whatever the window's shape, and a flying chip follows the table when the window turns.
        TableWindow w;
        QString error = w.Open(QSize(1600, 900));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const QSize& size : {QSize(1600, 900), QSize(900, 1600)}) {
            w.Resize(size);
            QVERIFY(!w.Shoot(QStringLiteral("table-places-%1-%2x%3").arg(seats).arg(size.width()).arg(size.height()))
                         .isNull());
            for (const TeenPattiPlayer* seat : std::as_const(seatViews)) {
                for (int card = 0; card < TeenPattiPlayer::kCardCount; ++card) {
                    const QQuickItem* drawn =
                        Drawn(w, QStringLiteral("TeenPattiPlayer/playerCard%1").arg(card), seat->playerCards.at(card));
                    QVERIFY(drawn);
                    const NodeWidget* place = seat->cardPlaces.at(card);
                    const QPointF centre = w.OnCanvas(drawn);
                    QVERIFY2(Near(centre, place->position()),
                             qPrintable(Describe(centre) + QStringLiteral(" is not ") + Describe(place->position())));
                    // Turned and scaled as the place says: the middle of its right edge.
                    const QPointF edge = drawn->mapToItem(w.canvas, QPointF(drawn->width(), drawn->height() / 2));
                    const double turn = qDegreesToRadians(place->rotation());
                    const QPointF expected = place->position() + QPointF(std::cos(turn), std::sin(turn)) *
                                                                     drawn->width() / 2 * place->scale();
                    QVERIFY2(Near(edge, expected),
                             qPrintable(Describe(edge) + QStringLiteral(" is not ") + Describe(expected)));
                }
                const QQuickItem* chipsText =
                    Drawn(w, QStringLiteral("TeenPattiPlayer/txtPlayerChips"), seat->txtPlayerChips);
                QVERIFY(chipsText);
                QVERIFY(Near(w.OnCanvas(chipsText), seat->ChipsPlace()));
                const QQuickItem* gift = Drawn(w, QStringLiteral("TeenPattiPlayer/imgGift"), seat->imgGift);
                QVERIFY(gift);
                QVERIFY(Near(w.OnCanvas(gift), seat->GiftPlace()));
            }
            const QList<std::pair<QString, QPointF>> anchors = {
                {QStringLiteral("GamePanel/transformTablePotAmount"), TableLayout::Pot()},
                {QStringLiteral("GamePanel/transformTableCardDeck"), TableLayout::Deck()},
                {QStringLiteral("GamePanel/transformDealerTipBox"), TableLayout::TipBox()},
            };
            for (const auto& [name, place] : anchors) {
                const QList<QQuickItem*> drawn = FindItems(w.window->contentItem(), name);
                QCOMPARE(drawn.size(), 1);
                QVERIFY2(Near(w.OnCanvas(drawn.first()), place), qPrintable(name));
            }
        }

        f.Push("OnPlayerAction", Action("s1", "chaal", 2000, 1246000, 11000, "Chaal"));
        f.clock.Advance(0.3);
        const FlyingObject* flying = f.Flying(QStringLiteral("betChip")).value(0);
        QVERIFY(flying);
        for (const QSize& size : {QSize(1280, 720), QSize(720, 1280)}) {
            w.Resize(size);
            const QList<QQuickItem*> drawn = FindItems(w.window->contentItem(), QStringLiteral("FlyingObject/betChip"));
            QCOMPARE(drawn.size(), 1);
            QVERIFY(Near(w.OnCanvas(drawn.first()), flying->node->position()));
        }
    }
};

QTEST_MAIN(TstTableView)
#include "tst_table_view.moc"
