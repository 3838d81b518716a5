// Motion on the stepped clock: smooth moves and turns reaching exactly their targets, the card
// flight, delayed removal, the press-and-hold button, the spinning decoration and the slide reset.
#include "core/Clock.h"
#include "ui/LongClickButton.h"
#include "ui/Rotate.h"
#include "ui/SlidesChangePostitionScript.h"
#include "ui/Utility.h"
#include "ui/Widgets.h"

#include <QtTest>

// Steps a Clock by hand and checks positions, angles, scales and callbacks after known amounts of
// simulated time, so results do not depend on how fast the machine runs. A typical test starts a
// motion through m_utility or a widget, steps with Tick for one frame or Advance for a span of
// time, then compares the state reached. Several tests end by checking that ActiveCount is zero,
// which shows that no finished or abandoned motion stays registered on the clock. The fixture is
// rebuilt around each test function and data row, so leftovers cannot reach the next one.
class TstMotion : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void moveReachesExactlyItsTarget_data();
    void moveReachesExactlyItsTarget();
    void moveFromGivenStart();
    void movedObjectDestroyedMidway();
    void rotateEachAngle();
    void cardFlight();
    void cardFlightWhenFlyingCardIsRemoved();
    void destroyWithInterval();

    void longClick_data();
    void longClick();
    void longClickReleasedAfterLongActionDoesNothing();

    void scrollAtEndOfFrame();
    void rotateSpinsWhileShown();
    void slidesReset();

private:
    // Declared in creation order, so implicit destruction also takes the panel first and the clock
    // last, as cleanup does.
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<Utility> m_utility;
    std::unique_ptr<QObject> m_panel;
};

// The clock is never passed to Utility or to the widgets, yet ticking it moves them. One must
// therefore exist before a motion starts.
void TstMotion::init()
{
    m_clock = std::make_unique<Clock>();
    m_utility = std::make_unique<Utility>();
    m_panel = std::make_unique<QObject>();
}

// Runs in the reverse order of init, so the clock outlives whatever may still have work registered
// on it.
void TstMotion::cleanup()
{
    m_panel.reset();
    m_utility.reset();
    m_clock.reset();
}

void TstMotion::moveReachesExactlyItsTarget_data()
{
    QTest::addColumn<double>("frame");
    QTest::addColumn<double>("time");
    // Counts the ticks needed after MoveObject returns. With 0.1 s frames and 0.35 s, the call
    // itself steps to 0.1; ticks then reach 0.2, 0.3 and finally 0.4, which is past the end, hence
    // 3.
    QTest::addColumn<int>("framesToArrive");
    // The first step happens in the frame the motion starts in (here after one frame of `frame`).
    QTest::newRow("0.1 s frames, 0.35 s") << 0.1 << 0.35 << 3;
    // Thirty frames of 1/60 s cover 0.5 s. The starting frame is one of them, so 29 remain.
    QTest::newRow("60 fps, 0.5 s") << 1.0 / 60 << 0.5 << 29;
    // The first step of 0.2 s already exceeds 0.15 s, so the object must be at the target when
    // MoveObject returns.
    QTest::newRow("frame longer than motion") << 0.2 << 0.15 << 0;
    QTest::newRow("zero time") << 0.1 << 0.0 << 0;
}

void TstMotion::moveReachesExactlyItsTarget()
{
    QFETCH(double, frame);
    QFETCH(double, time);
    QFETCH(int, framesToArrive);
    NodeWidget chip(m_panel.get(), QStringLiteral("chip"));
    const QPointF from(10.1, -20.3);
    const QPointF to(963.7, 511.9);
    chip.setPosition(from);
    // Gives the clock a frame length before the motion starts; the step taken inside MoveObject
    // uses it.
    m_clock->Tick(frame);
    m_utility->MoveObject(&chip, to, time);
    // Skipped for rows that arrive at once: there the fraction would be above 1 (0.2 / 0.15) or a
    // division by zero. In the first row it is 0.1 / 0.35, about 0.286, which puts x near 282.6.
    if (framesToArrive > 0) {
        const double t = m_clock->DeltaTime() / time; // the clock counts whole microseconds
        QCOMPARE(chip.position(), from + (to - from) * t);
    }
    // Checking before each tick catches an early arrival; the check after the loop catches a late
    // one.
    for (int i = 0; i < framesToArrive; ++i) {
        QVERIFY2(chip.position() != to, qPrintable(QStringLiteral("arrived early, frame %1").arg(i)));
        m_clock->Tick(frame);
    }
    QVERIFY(chip.position() == to);
    QCOMPARE(m_clock->ActiveCount(&chip), 0);
    // One more frame shows that the finished motion neither overshoots nor writes the position
    // again.
    m_clock->Tick(frame);
    QVERIFY(chip.position() == to);
}

// The overload with a start point must ignore the current position (500, 500). The 0.25 s frame
// before the call makes the first step a quarter of the way, (25, 50). The final Advance runs past
// the remaining 0.5 s and must stop at the target.
void TstMotion::moveFromGivenStart()
{
    NodeWidget chip(m_panel.get(), QStringLiteral("chip"));
    chip.setPosition(QPointF(500, 500));
    m_clock->Tick(0.25);
    m_utility->MoveObject(&chip, QPointF(0, 0), QPointF(100, 200), 1.0);
    QCOMPARE(chip.position(), QPointF(25, 50));
    m_clock->Tick(0.25);
    QCOMPARE(chip.position(), QPointF(50, 100));
    m_clock->Advance(1.0);
    QCOMPARE(chip.position(), QPointF(100, 200));
}

// Deleting the object must end its motion: the clock keeps running past the planned end without
// touching the dead widget, and nothing stays registered.
void TstMotion::movedObjectDestroyedMidway()
{
    auto* chip = new NodeWidget(m_panel.get(), QStringLiteral("chip"));
    m_utility->MoveObject(chip, QPointF(100, 100), 1.0);
    m_clock->Tick(0.1);
    delete chip;
    m_clock->Advance(2.0);
    QCOMPARE(m_clock->ActiveCount(), 0);
}

void TstMotion::rotateEachAngle()
{
    NodeWidget arrow(m_panel.get(), QStringLiteral("arrow"));
    m_clock->Tick(0.5);
    m_utility->RotateObject(&arrow, QVector3D(0, 0, 0), QVector3D(0, 0, 270), 2.0);
    QCOMPARE(arrow.rotation(), 67.5);
    m_clock->Advance(1.0);
    QCOMPARE(arrow.rotation(), 202.5);
    m_clock->Advance(1.0);
    QCOMPARE(arrow.rotation(), 270.0);
}

// The hidden place supplies the final scale and rotation and is shown when the card lands. Each
// 0.05 s frame is a third of the flight, so after the first step the scale is about 0.867 and the
// rotation about -3.33.
void TstMotion::cardFlight()
{
    NodeWidget place(m_panel.get(), QStringLiteral("imgCard"));
    place.setVisible(false);
    place.setScale(0.6);
    place.setRotation(350); // a turn of -10 degrees from 0, the short way round
    NodeWidget card(m_panel.get(), QStringLiteral("flyingCard"));
    card.setPosition(QPointF(960, 300));
    m_clock->Tick(0.05);
    m_utility->MoveCardObject(&place, &card, QPointF(460, 900), 0.15);
    QCOMPARE(card.scale(), 1.0 + (0.6 - 1.0) / 3);
    QVERIFY(qAbs(card.rotation() - (-10.0 / 3)) < 1e-9);
    QVERIFY(!place.visible());
    m_clock->Tick(0.05);
    QVERIFY(!place.visible());
    m_clock->Tick(0.05);
    QVERIFY(place.visible());
    QCOMPARE(card.position(), QPointF(460, 900));
    QCOMPARE(card.scale(), 0.6);
    // The card ends on the place's own 350, not on the equivalent -10 that the turn was heading
    // for.
    QCOMPARE(card.rotation(), 350.0);
}

// If the flying card disappears, the place must still be shown at the next tick, long before the 1
// s flight would have ended; otherwise the slot would stay empty.
void TstMotion::cardFlightWhenFlyingCardIsRemoved()
{
    NodeWidget place(m_panel.get(), QStringLiteral("imgCard"));
    place.setVisible(false);
    auto* card = new NodeWidget(m_panel.get(), QStringLiteral("flyingCard"));
    m_utility->MoveCardObject(&place, card, QPointF(100, 100), 1.0);
    m_clock->Tick(0.1);
    delete card;
    m_clock->Tick(0.1);
    QVERIFY(place.visible());
    QCOMPARE(m_clock->ActiveCount(), 0);
}

void TstMotion::destroyWithInterval()
{
    QPointer<NodeWidget> chip = new NodeWidget(m_panel.get(), QStringLiteral("betChip"));
    m_utility->DestroyObjectWithInterval(chip, 0.55);
    m_clock->Advance(0.5);
    // A deletion posted with deleteLater runs only when its event is delivered, and no event loop
    // runs between these steps. Flushing at 0.5 s would expose a deletion made too early; the next
    // flush, at 0.6 s, is past the 0.55 s interval.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chip);
    m_clock->Advance(0.1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!chip);

    // Already gone: nothing happens.
    auto* early = new NodeWidget(m_panel.get(), QStringLiteral("betChip"));
    m_utility->DestroyObjectWithInterval(early, 0.5);
    delete early;
    m_clock->Advance(1.0);
    QCOMPARE(m_clock->ActiveCount(), 0);
}

void TstMotion::longClick_data()
{
    QTest::addColumn<double>("frame");
    QTest::addColumn<int>("heldFrames");
    // Both text columns hold the comma-joined callbacks so far, so "long" in each means that the
    // release added nothing.
    QTest::addColumn<QString>("duringHold");
    QTest::addColumn<QString>("afterRelease");
    QTest::newRow("tap") << 1.0 / 60 << 1 << ""
                         << "short";
    QTest::newRow("half a second") << 1.0 / 60 << 30 << ""
                                   << "short";
    QTest::newRow("two seconds") << 1.0 / 60 << 120 << "long"
                                 << "long";
    // Four frames of 0.25 s make exactly 1 s, which still counts as a short click on release.
    QTest::newRow("quarter frames, held exactly 1 s") << 0.25 << 4 << ""
                                                      << "short";
    QTest::newRow("quarter frames, held past 1 s") << 0.25 << 5 << "long"
                                                   << "long";
    // Four frames of 0.3 s make 1.2 s, yet nothing fires during the hold; the release itself
    // yields the long click. With 0.25 s frames the time is reached on the fourth tick and the
    // action comes on the fifth.
    QTest::newRow("one frame past the time") << 0.3 << 4 << ""
                                             << "long";
}

void TstMotion::longClick()
{
    QFETCH(double, frame);
    QFETCH(int, heldFrames);
    QFETCH(QString, duringHold);
    QFETCH(QString, afterRelease);
    LongClickButton button(m_panel.get(), QStringLiteral("btnAdvanceChaal"));
    QStringList fired;
    button.onShortClick = [&] { fired << QStringLiteral("short"); };
    button.onLongClick = [&] { fired << QStringLiteral("long"); };
    button.press();
    for (int i = 0; i < heldFrames; ++i)
        m_clock->Tick(frame);
    QCOMPARE(fired.join(','), duringHold);
    button.release();
    QCOMPARE(fired.join(','), afterRelease);
    // After release the button must be idle, with no hold timer left on the clock.
    QVERIFY(!button.IsPressPending());
    QCOMPARE(m_clock->ActiveCount(&button), 0);
}

void TstMotion::longClickReleasedAfterLongActionDoesNothing()
{
    LongClickButton button(m_panel.get(), QStringLiteral("btnAdvancePack"));
    int shorts = 0;
    int longs = 0;
    button.onShortClick = [&] { ++shorts; };
    button.onLongClick = [&] { ++longs; };
    button.OnPointerDown();
    m_clock->Advance(3.0);
    QCOMPARE(longs, 1);
    button.OnPointerUp();
    // A second release without a press must be ignored as well.
    button.OnPointerUp();
    QCOMPARE(shorts, 0);
    QCOMPARE(longs, 1);
    // The next press starts from the full hold time again.
    button.OnPointerDown();
    m_clock->Advance(0.5);
    button.OnPointerUp();
    QCOMPARE(shorts, 1);
    QCOMPARE(longs, 1);
}

void TstMotion::scrollAtEndOfFrame()
{
    RowList rows;
    QSignalSpy top(&rows, &RowList::scrollToTopRequested);
    QSignalSpy bottom(&rows, &RowList::scrollToBottomRequested);
    m_utility->ScrollToBottom(&rows);
    // The call only queues the request; the signal comes with the next tick.
    QCOMPARE(bottom.count(), 0);
    m_clock->Tick(0.016);
    QCOMPARE(bottom.count(), 1);
    QCOMPARE(top.count(), 0);
    m_utility->ScrollToTop(&rows);
    m_clock->Tick(0.016);
    QCOMPARE(top.count(), 1);

    // The list dies while its scroll is still queued, so the tick must drop the request instead of
    // using the dead pointer.
    auto* gone = new RowList;
    m_utility->ScrollToTop(gone);
    delete gone;
    m_clock->Tick(0.016);
    QCOMPARE(m_clock->ActiveCount(), 0);
}

void TstMotion::rotateSpinsWhileShown()
{
    Rotate spinner(m_panel.get(), QStringLiteral("imgSpinner"));
    spinner.SetSpin(30);
    m_clock->Advance(0.5);
    // From 30 to 80 in half a second is 100 degrees per second. The tolerance allows for rounding
    // across many small steps.
    QVERIFY(qAbs(spinner.spin() - 80.0) < 1e-6);
    spinner.setVisible(false);
    m_clock->Advance(1.0);
    QVERIFY(qAbs(spinner.spin() - 80.0) < 1e-6);
    spinner.setVisible(true);
    m_clock->Advance(3.0);
    QVERIFY(qAbs(spinner.spin() - 20.0) < 1e-6); // 80 + 300, once round
}

void TstMotion::slidesReset()
{
    WidgetState panel(m_panel.get(), QStringLiteral("panelSlides"));
    WidgetState first(m_panel.get(), QStringLiteral("slideFirst"));
    NodeWidget strip(m_panel.get(), QStringLiteral("rtSlides"));
    SlidesChangePostitionScript script(&panel, &first, &strip);
    // Hiding the panel first makes the later setVisible(true) a real change, which is what the
    // script answers. The strip is moved off -1625 so that the reset can be seen.
    panel.setVisible(false);
    first.setVisible(false);
    strip.setPosition(QPointF(-3250, 0));
    panel.setVisible(true);
    QVERIFY(first.visible());
    QCOMPARE(strip.position(), QPointF(-1625, 0));
}

// Creates a QCoreApplication without GUI support, which is enough for the clock and for delivering
// deferred deletions.
QTEST_GUILESS_MAIN(TstMotion)
#include "tst_motion.moc"
