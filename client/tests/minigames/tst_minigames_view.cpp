// The three mini games drawn offscreen over the lobby in the middle of play, with long values:
// every shown text fits its box, and the pictures are written to <build>/art/minigames-<name>.png.
#include "TestPaths.h"

#include "MiniGamesFixture.h"

#include "art/AppFonts.h"
#include "art/GameArt.h"
#include "minigames/LuckyDrawSelectCardRowObject.h"
#include "minigames/ScratchCardRowObject.h"

#include "support/ViewChecks.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

// Pulls in the statically linked QML module. Without this reference "import Velmora" in the window
// below could not find its types.
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

using ViewChecks::OverflowingTexts;

// Each row drives a real panel into one state with scripted replies, then binds the QML views to
// that panel in a window, saves a picture and looks for text that does not fit.
class TstMiniGamesView : public QObject
{
    Q_OBJECT
private slots:
    // Done once, before any window exists, because the font decides how wide each text is and so
    // whether it fits.
    void initTestCase() { AppFonts::Apply(); }
    void init()
    {
        f = std::make_unique<MiniGamesFixture>();
        // An eleven-digit balance gives the lobby's chip text a long value to fit. The replies
        // below continue from this amount and from the 12345 diamonds.
        f->net.user.SetChips(98765432109LL);
        f->net.user.SetDiamonds(12345);
        f->lobby->Show();
    }
    void cleanup() { f.reset(); }

    // The name does three jobs: its start picks the game, the whole of it picks the stage of play,
    // and it ends up in the picture's file name.
    void drawsTheGames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("high-low betting") << "highlow-betting";
        QTest::newRow("high-low mid-game") << "highlow-midgame";
        QTest::newRow("high-low won") << "highlow-won";
        QTest::newRow("scratch terms") << "scratch-terms";
        QTest::newRow("scratch half-scratched") << "scratch-half";
        QTest::newRow("lucky my cards") << "lucky-mycards";
        QTest::newRow("lucky take a card") << "lucky-buy";
        QTest::newRow("lucky winners") << "lucky-winners";
    }
    void drawsTheGames()
    {
        QFETCH(QString, name);
        const QString hiLow = QStringLiteral("/hi_low");
        const QString scratch = QStringLiteral("/scratch_card");
        const QString lucky = QStringLiteral("/lucky_draw");
        // The panel to draw and the name of the QML type that draws it. Each branch has to set
        // both to a matching pair, since the window binds one to the other.
        Panel* front = nullptr;
        QString view;
        if (name.startsWith(QLatin1String("highlow"))) {
            front = f->highLow;
            view = QStringLiteral("HighLowGameView");
            f->highLow->Show();
            QVERIFY(f->Succeed(
                QStringLiteral("HiLowGame"),
                Json{{"minBet", 1000}, {"maxBet", 25000000000LL}, {"cardSelectCount", 12}, {"reward", 25}}, hiLow));
            f->highLow->inputBetAmount->edit(QStringLiteral("12345678"));
            f->highLow->SetCurrency();
            if (name != QLatin1String("highlow-betting")) {
                f->highLow->btnSubmit->tap();
                // The balance is 98765432109 - 12345678 = 98753086431. The won game gets two
                // cards, so one right guess, 9H up to QS, finishes it. The mid-game picture gets
                // four, so cards are left after the same guess.
                QVERIFY(f->Succeed(QStringLiteral("JoinHiLowGame"),
                                   Json{{"BetAmount", 12345678},
                                        {"chips", 98753086431LL},
                                        {"cards", name == QLatin1String("highlow-won")
                                                      ? std::vector<std::string>{"9H", "QS"}
                                                      : std::vector<std::string>{"9H", "QS", "4D", "AC"}}},
                                   hiLow));
                f->clock.Advance(0.7);
                f->highLow->btnUp->tap();
                // The won game stops after 0.3 seconds to answer the winner request. The mid-game
                // one runs on for 1.5 seconds so that the guess has played out before it is drawn.
                f->clock.Advance(name == QLatin1String("highlow-won") ? 0.3 : 1.5);
                // The win is 12345678 x 25 = 308641950, using the reward sent above, and the new
                // balance is 98753086431 + 308641950 = 99061728381.
                if (name == QLatin1String("highlow-won"))
                    QVERIFY(f->Succeed(QStringLiteral("HiLowGameWinner"),
                                       Json{{"BetAmount", 12345678}, {"winChips", 308641950}, {"chips", 99061728381LL}},
                                       hiLow));
            }
        } else if (name.startsWith(QLatin1String("scratch"))) {
            front = f->scratch;
            view = QStringLiteral("ScratchCardGameView");
            f->scratch->Show();
            QVERIFY(f->Succeed(QStringLiteral("ScratchCardGame"),
                               Json{{"prize", 2500000000LL}, {"daimondsforGamePlay", 25}}, scratch));
            if (name == QLatin1String("scratch-half")) {
                f->scratch->btnPlay->tap();
                // Playing costs the 25 diamonds named in the reply above: 12345 - 25 = 12320.
                QVERIFY(f->Succeed(QStringLiteral("JoinScratchCardGame"), Json{{"diamond", 12320}, {"amount", 7500000}},
                                   scratch));
                ScratchCardRowObject* card = f->scratch->Card(1);
                // Three slanting strokes across the card, right, left and right again while moving
                // down, uncover part of it and leave the rest, so both show in the picture.
                card->OnBeginDrag(QPointF(40, 120));
                card->OnDrag(QPointF(300, 160));
                card->OnDrag(QPointF(60, 230));
                card->OnDrag(QPointF(290, 300));
                card->OnPointerUp();
            }
        } else {
            front = f->lucky;
            view = QStringLiteral("LuckyDrawGameView");
            f->lucky->Show();
            // Eleven cards make a long row for the my cards list. The row named lucky-mycards
            // matches neither branch below and is drawn in this state.
            QVERIFY(f->Succeed(QStringLiteral("LuckyDrawMyCards"),
                               Json{{"time", "11:50 PM"},
                                    {"prize", 2500000000LL},
                                    {"yourCards", {"AD", "7S", "KH", "TC", "2D", "QS", "9H", "5C", "JD", "3S", "8H"}}},
                               lucky));
            if (name == QLatin1String("lucky-buy")) {
                f->lucky->btnBuyCards->tap();
                // enableCardsSelection is left out, so the buttons show by default, and the count
                // gives the long text "Games : 98/100".
                QVERIFY(f->Succeed(
                    QStringLiteral("LuckyDrawGame"),
                    Json{{"time", "11:50 PM"}, {"isFreeTurn", true}, {"gamePlayCount", 98}, {"maxGamePlayCount", 100}},
                    lucky));
                // The suit comes first because changing it drops the chosen card. Index 11 is then
                // the queen, QH.
                f->lucky->luckyDrawBuyCardPanel->btnCardSuitHeart->tap();
                f->lucky->luckyDrawBuyCardPanel->Card(11)->btnCard->tap();
            } else if (name == QLatin1String("lucky-winners")) {
                f->lucky->btnWinner->tap();
                Json winners = Json::array();
                // One very long name tests the width of the name box. The avatar ids run 0, 2, 4
                // and so on to 12.
                for (int i = 0; i < 7; ++i)
                    winners.push_back(Json{
                        {"playerId", "w" + std::to_string(i)},
                        {"playerName", i == 0 ? "Rameshwari Venkataraman Subramaniam" : "Player " + std::to_string(i)},
                        {"prize", 2500000000LL},
                        {"profilePictureType", "avatar"},
                        {"avatarId", i * 2}});
                QVERIFY(
                    f->Succeed(QStringLiteral("LuckyDrawWinner"), Json{{"card", "KH"}, {"winners", winners}}, lucky));
            }
        }
        // A request left unanswered would keep the loader up over the game and spoil the picture.
        QVERIFY(!f->LoaderShown());

        // Declared before the component and the window object, so it is destroyed after them. The
        // import path and image providers are set before the QML is loaded, which needs both.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        GameArt::RegisterImageProviders(engine);
        QQmlComponent component(&engine);
        // The views are drawn in the order written: lobby, then the game in place of %1, then the
        // flying layer on top.
        component.setData(QStringLiteral(R"(
            import QtQuick
            import Velmora
            Window {
                id: window
                required property LobbyPanel lobby
                required property Panel front
                required property FlyingLayer flyingLayer
                width: 1920; height: 1080; visible: true; color: "black"
                Item {
                    anchors.fill: parent
                    LobbyPanelView { panel: window.lobby }
                    %1 { panel: window.front }
                    FlyingLayerView { anchors.fill: parent; flyingLayer: window.flyingLayer }
                }
            })")
                              .arg(view)
                              .toUtf8(),
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // Required properties have to be given at creation; QML refuses to create the window if
        // any of the three is missing.
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"lobby", QVariant::fromValue(f->lobby)},
                                                   {"front", QVariant::fromValue(front)},
                                                   {"flyingLayer", QVariant::fromValue(f->ui.flyingLayer())}}));
        QVERIFY2(object, qPrintable(component.errorString()));
        auto* window = qobject_cast<QQuickWindow*>(object.get());
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // This is real time, unlike f->clock, and lets the event loop run so that the scene can
        // settle before it is grabbed.
        QTest::qWait(200);

        QImage shot;
        // The grab can come back null, so it is repeated for up to ten seconds. The image is
        // assigned inside the condition, which leaves the successful one in shot.
        QTRY_VERIFY_WITH_TIMEOUT(!(shot = window->grabWindow()).isNull(), 10000);
        QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
        // Saved before the text check, so a run that fails on overflowing text still leaves its
        // picture to look at.
        QVERIFY(shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/minigames-%1.png").arg(name)));

        const QStringList overflowing = OverflowingTexts(window->contentItem());
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QStringLiteral(", "))));
    }

private:
    // Outlives the window, which is a local of the test, so the panels are still there while the
    // views bound to them are torn down.
    std::unique_ptr<MiniGamesFixture> f;
};

QTEST_MAIN(TstMiniGamesView)
#include "tst_minigames_view.moc"
