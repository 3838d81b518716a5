// The one clock: exact stepped timings, delayed calls, per-frame work, and sequences that end
// with their owner.
#include "core/Clock.h"

#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

// Sets a flag when the sequence's frame is destroyed (its locals go away).
struct Sentinel
{
    // Points at a flag in the test, because the frame itself is gone by the time the flag is read.
    bool* destroyed;
    ~Sentinel() { *destroyed = true; }
};

// The end time is read from the clock only after both waits, so a caller sees whether time past
// the end of the first wait was lost or added. Until then the caller's own starting value stays in
// place, which marks a sequence that has not finished.
Sequence TwoWaits(double first, double second, double* finishedAt)
{
    co_await Wait(first);
    co_await Wait(second);
    *finishedAt = Clock::Instance()->Now();
}

// Waits 0.3 s, then one frame, noting the time, the frame's length and its number each time.
Sequence WakeThenNextFrame(QList<double>* times, QList<double>* deltas, QList<quint64>* frames)
{
    co_await Wait(0.3);
    // The first round notes the frame in which the wait ended, the second the frame after it.
    // There is no wait after the second round, so the sequence ends there.
    for (int step = 0; step < 2; ++step) {
        const Clock* clock = Clock::Instance();
        times->append(clock->Now());
        deltas->append(clock->DeltaTime());
        frames->append(clock->FrameCount());
        if (step == 0)
            co_await NextFrame();
    }
}

// Counts before it waits, so the count is one more than the intervals that have passed. The loop
// has no exit: the frame can only go away when something outside destroys it.
Sequence Repeat(double interval, int* count, bool* destroyed)
{
    // Lives in the coroutine frame, so its destructor also runs when the frame is destroyed while
    // suspended in the wait below.
    Sentinel sentinel{destroyed};
    for (;;) {
        ++*count;
        co_await Wait(interval);
    }
}

} // namespace

class TstClock : public QObject
{
    Q_OBJECT
private slots:
    // QtTest runs this before each test and each data row, so time and frame numbers start afresh
    // and no work is left over from the previous row.
    void init() { m_clock = std::make_unique<Clock>(); }
    // clockDestroyedWithPendingWork has already destroyed its clock; resetting the empty pointer
    // then does nothing.
    void cleanup() { m_clock.reset(); }

    void waitsAddUpExactly_data();
    void waitsAddUpExactly();
    void startRunsToFirstWait();
    void sequenceEndsWithOwner_data();
    void sequenceEndsWithOwner();
    void sequenceStopsItself();
    void sequenceDestroysItsOwner();
    void delayedCallsRunInDueOrder();
    void delayedCallStopped_data();
    void delayedCallStopped();
    void zeroDelayWaitsForNextFrame();
    void frameWorkAndNextFrame();
    void frameSubscriptionStopsItself();
    void idleWakeCountsAsOneFrame_data();
    void idleWakeCountsAsOneFrame();
    void workRegisteredInAFrameWaitsForTheNext_data();
    void workRegisteredInAFrameWaitsForTheNext();
    void clockDestroyedWithPendingWork();
    void ownerRecordsAreReleased();
    void realTimeTimerDriver();
    void realTimeWindowDriver();
    void realTimeDelayCountsFromRealNow();
    void realTimeIdleWakeCountsAsOneFrame();

private:
    // Held by pointer so that a test can destroy the clock while work is still pending.
    std::unique_ptr<Clock> m_clock;
};

void TstClock::waitsAddUpExactly_data()
{
    QTest::addColumn<double>("frame");
    // The frame lengths place the end of the 0.05 s wait differently: at 30 fps it falls one and a
    // half frames in, at 7 fps and with the 2 s frame it falls inside the very first frame.
    QTest::newRow("60 fps") << 1.0 / 60;
    QTest::newRow("30 fps") << 1.0 / 30;
    QTest::newRow("7 fps") << 1.0 / 7;
    QTest::newRow("one long frame") << 2.0;
}

// Two waits of 0.05 s and 0.5 s must end at 0.55 s for every frame length. Were the second wait
// counted from the end of a frame, at 30 fps it would start at about 0.067 and end at about 0.567.
void TstClock::waitsAddUpExactly()
{
    QFETCH(double, frame);
    m_clock->SetStepSeconds(frame);
    QObject owner;
    double finishedAt = -1;
    const Clock::Id id = m_clock->Start(&owner, TwoWaits(0.05, 0.5, &finishedAt));
    QVERIFY(m_clock->IsActive(id));
    // One microsecond short of the due time, so a wait that ends even slightly early is caught.
    m_clock->Advance(0.549999);
    QCOMPARE(finishedAt, -1.0);
    // Goes far beyond the due time; the time noted must be the moment the wait ended and not the
    // end of this advance.
    m_clock->Advance(2.0);
    // However the frames fall, the second wait starts where the first one ended.
    QCOMPARE(finishedAt, 0.55);
    QVERIFY(!m_clock->IsActive(id));
    QCOMPARE(m_clock->ActiveCount(), 0);
}

void TstClock::startRunsToFirstWait()
{
    QObject owner;
    int count = 0;
    bool destroyed = false;
    // Start itself runs the body up to its first wait, which is why the count is 1 before any time
    // has passed.
    m_clock->Start(&owner, Repeat(0.1, &count, &destroyed));
    QCOMPARE(count, 1);
    // The wakes at 0.1, 0.2 and 0.3 add three to the first count; the next one would be at 0.4.
    // The clock still ends at 0.35, not at its last wake.
    m_clock->Advance(0.35);
    QCOMPARE(count, 4);
    QCOMPARE(m_clock->Now(), 0.35);
}

void TstClock::sequenceEndsWithOwner_data()
{
    QTest::addColumn<bool>("destroyOwner");
    QTest::newRow("owner hides") << false;
    QTest::newRow("owner destroyed") << true;
}

// Two endless sequences run under different owners. Ending the first owner's work must destroy its
// frame and leave the other sequence running.
void TstClock::sequenceEndsWithOwner()
{
    QFETCH(bool, destroyOwner);
    auto owner = std::make_unique<QObject>();
    QObject other;
    int count = 0, otherCount = 0;
    bool destroyed = false, otherDestroyed = false;
    m_clock->Start(owner.get(), Repeat(0.1, &count, &destroyed));
    m_clock->Start(&other, Repeat(0.1, &otherCount, &otherDestroyed));
    // Both sequences have now counted at 0, 0.1 and 0.2.
    m_clock->Advance(0.25);
    QCOMPARE(count, 3);

    if (destroyOwner)
        owner.reset();
    else
        m_clock->StopAll(owner.get());
    // Checked before the clock moves again: the frame must be destroyed during the stop itself,
    // not at the next tick.
    QVERIFY(destroyed);
    // In the row that destroys the owner the pointer is null by now, so there is no owner left to
    // ask about.
    if (owner)
        QCOMPARE(m_clock->ActiveCount(owner.get()), 0);

    // The clock reaches 1.25, so the other sequence has counted once at the start and at twelve
    // wakes from 0.1 to 1.2, which makes 13.
    m_clock->Advance(1.0);
    QCOMPARE(count, 3);
    QCOMPARE(otherCount, 13);
    QVERIFY(!otherDestroyed);
}

void TstClock::sequenceStopsItself()
{
    QObject owner;
    bool destroyed = false;
    int steps = 0;
    // The lambda captures nothing and gets its data as parameters, because a coroutine copies its
    // parameters into its frame, while captures stay in the lambda object and are lost with it.
    auto body = [](QObject* self, int* steps, bool* destroyed) -> Sequence {
        Sentinel sentinel{destroyed};
        ++*steps;
        co_await Wait(0.1);
        ++*steps;
        // Stops the sequence that is running at this moment. The following wait has to be its end,
        // so the third step is never counted.
        Clock::Instance()->StopAll(self);
        co_await Wait(0.1);
        ++*steps;
    };
    m_clock->Start(&owner, body(&owner, &steps, &destroyed));
    m_clock->Advance(0.15);
    QCOMPARE(steps, 2);
    QVERIFY(destroyed);
    // The second wait would have ended at 0.2; running well past that shows that the stopped
    // sequence does not come back.
    m_clock->Advance(1.0);
    QCOMPARE(steps, 2);
    QCOMPARE(m_clock->ActiveCount(), 0);
}

void TstClock::sequenceDestroysItsOwner()
{
    // A plain pointer, since the sequence deletes the owner itself and a smart pointer would
    // delete it a second time.
    auto* owner = new QObject;
    bool destroyed = false;
    bool ownerGone = false;
    connect(owner, &QObject::destroyed, this, [&ownerGone] { ownerGone = true; });
    auto body = [](QObject* self, bool* destroyed) -> Sequence {
        Sentinel sentinel{destroyed};
        co_await Wait(0.2);
        // From here on self dangles and must not be used. The sequence is still running when its
        // owner goes, and it must end at the next suspension.
        delete self;
        co_await NextFrame();
        // Ends the whole test program, so a wrong resume cannot go unnoticed.
        qFatal("resumed after its owner was destroyed");
    };
    m_clock->Start(owner, body(owner, &destroyed));
    m_clock->Advance(1.0);
    QVERIFY(ownerGone);
    QVERIFY(destroyed);
    QCOMPARE(m_clock->ActiveCount(), 0);
}

void TstClock::delayedCallsRunInDueOrder()
{
    QObject owner;
    QStringList calls;
    QList<double> times;
    // The name is captured by value because the argument is gone when the delayed call runs; the
    // lists live in the test and are captured by reference.
    auto record = [&](const QString& name) {
        return [&, name] {
            calls << name;
            times << m_clock->Now();
        };
    };
    m_clock->After(0.5, &owner, record("c"));
    m_clock->After(0.2, &owner, record("a"));
    m_clock->After(0.2, &owner, record("b"));
    // Registers its follow-up from inside a call due at 0.2. The new delay counts from that
    // moment, so d is due at 0.3 and runs before c at 0.5.
    m_clock->After(0.2, &owner, [&] { m_clock->After(0.1, &owner, record("d")); });
    // A single step covers all the calls, so their order and times can only come from when each is
    // due. The two calls due at 0.2 keep the order in which they were registered.
    m_clock->SetStepSeconds(1.0);
    m_clock->Advance(1.0);
    QCOMPARE(calls, (QStringList{"a", "b", "d", "c"}));
    QCOMPARE(times, (QList<double>{0.2, 0.2, 0.3, 0.5}));
    QCOMPARE(m_clock->ActiveCount(), 0);
}

void TstClock::delayedCallStopped_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("stopped by id") << "id";
    QTest::newRow("owner hides") << "hide";
    QTest::newRow("owner destroyed") << "destroy";
}

void TstClock::delayedCallStopped()
{
    QFETCH(QString, how);
    auto owner = std::make_unique<QObject>();
    bool called = false;
    const Clock::Id id = m_clock->After(0.3, owner.get(), [&called] { called = true; });
    m_clock->Advance(0.1);
    if (how == "id")
        m_clock->Stop(id);
    else if (how == "hide")
        m_clock->StopAll(owner.get());
    else
        owner.reset();
    // The id can still be asked about after its work has ended and even after its owner is gone.
    QVERIFY(!m_clock->IsActive(id));
    m_clock->Advance(1.0);
    QVERIFY(!called);
}

void TstClock::zeroDelayWaitsForNextFrame()
{
    QObject owner;
    int calls = 0;
    // Registers itself again on every run. If a zero delay were served in the same frame, a single
    // tick would never finish.
    std::function<void()> again = [&] {
        ++calls;
        m_clock->After(0, &owner, again);
    };
    m_clock->After(0, &owner, again);
    QCOMPARE(calls, 0);
    m_clock->Tick(0.01);
    QCOMPARE(calls, 1);
    m_clock->Tick(0.01);
    QCOMPARE(calls, 2);
}

void TstClock::frameWorkAndNextFrame()
{
    QObject owner;
    QList<double> deltas;
    m_clock->EveryFrame(&owner, [&deltas](double dt) { deltas << dt; });
    QList<quint64> resumedFrames;
    auto body = [](QList<quint64>* frames) -> Sequence {
        co_await NextFrame();
        frames->append(Clock::Instance()->FrameCount());
        co_await NextFrame();
        frames->append(Clock::Instance()->FrameCount());
    };
    m_clock->Start(&owner, body(&resumedFrames));
    m_clock->Tick(0.02);
    m_clock->Tick(0.03);
    m_clock->Tick(0.04);
    QCOMPARE(deltas, (QList<double>{0.02, 0.03, 0.04}));
    // Frame numbers start at 1 with the first tick. The sequence waits for two frames and is over
    // before the third.
    QCOMPARE(resumedFrames, (QList<quint64>{1, 2}));

    // Work registered from frame work waits for the following frame.
    int late = 0;
    m_clock->EveryFrame(&owner, [&](double) {
        if (late == 0)
            m_clock->EveryFrame(&owner, [&late](double) { ++late; });
        // Moves the count off zero so that the inner work is registered only once. Had that work
        // already run in this frame, the count below would be 2 and not 1.
        late = std::max(late, 1);
    });
    m_clock->Tick(0.01);
    QCOMPARE(late, 1);
    m_clock->Tick(0.01);
    QCOMPARE(late, 2);
}

void TstClock::frameSubscriptionStopsItself()
{
    QObject owner;
    int frames = 0;
    // Captured by reference, because the id is only known once EveryFrame has returned, which is
    // before the first run.
    Clock::Id id = 0;
    id = m_clock->EveryFrame(&owner, [&](double) {
        if (++frames == 3)
            m_clock->Stop(id);
    });
    m_clock->Advance(1.0);
    QCOMPARE(frames, 3);
    QVERIFY(!m_clock->IsActive(id));
}

void TstClock::idleWakeCountsAsOneFrame_data()
{
    QTest::addColumn<bool>("framesAsked");
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("wake");
    QTest::addColumn<double>("delta");
    // 60 fps frames: a wake counts as 1/60 s (the clock counts whole microseconds).
    QTest::newRow("long sleep") << false << 0.1 << 0.5 << 0.016667;
    QTest::newRow("wake shorter than a frame") << false << 0.295 << 0.01 << 0.01;
    // Per-frame work asked for frames: a slow frame stays as slow as it was.
    QTest::newRow("frames asked for") << true << 0.1 << 0.5 << 0.5;
}

void TstClock::idleWakeCountsAsOneFrame()
{
    QFETCH(bool, framesAsked);
    QFETCH(double, before);
    QFETCH(double, wake);
    QFETCH(double, delta);
    // Sets the length that an idle wake is cut down to.
    m_clock->SetStepSeconds(1.0 / 60);
    QObject owner;
    // Empty frame work is enough: being registered is what asks for frames, not what it does.
    if (framesAsked)
        m_clock->EveryFrame(&owner, [](double) {});
    QList<double> times, deltas;
    QList<quint64> frames;
    m_clock->Start(&owner, WakeThenNextFrame(&times, &deltas, &frames));
    // Each row stays below 0.3 here, so the wait ends during the second tick, which is frame 2.
    m_clock->Tick(before);
    QVERIFY(times.isEmpty());
    m_clock->Tick(wake);
    // The wait still ends exactly on time; the next frame has not begun yet.
    QCOMPARE(times, QList<double>{0.3});
    QCOMPARE(deltas, QList<double>{delta});
    QCOMPARE(frames, QList<quint64>{2});
    m_clock->Tick(0.02);
    QCOMPARE(deltas, (QList<double>{delta, 0.02}));
    QCOMPARE(frames, (QList<quint64>{2, 3}));
    // Only the frame's reported length is shortened. The clock's time still takes in the full
    // sleep, for example 0.1 + 0.5 + 0.02 = 0.62.
    QCOMPARE(times.constLast(), before + wake + 0.02);
}

void TstClock::workRegisteredInAFrameWaitsForTheNext_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("fromFrameWork");
    // Each kind of work is registered once from a delayed call and once from frame work, which
    // gives six rows.
    for (const char* kind : {"NextFrame", "After(0)", "EveryFrame"}) {
        QTest::addRow("%s from a delayed call", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s from frame work", kind) << QString::fromLatin1(kind) << true;
    }
}

void TstClock::workRegisteredInAFrameWaitsForTheNext()
{
    QFETCH(QString, kind);
    QFETCH(bool, fromFrameWork);
    QObject owner;
    quint64 registeredIn = 0;
    QList<quint64> ranIn;
    auto resumed = [](QList<quint64>* ranIn) -> Sequence {
        co_await NextFrame();
        ranIn->append(Clock::Instance()->FrameCount());
    };
    const auto registerWork = [&] {
        registeredIn = m_clock->FrameCount();
        if (kind == QLatin1String("NextFrame"))
            m_clock->Start(&owner, resumed(&ranIn));
        else if (kind == QLatin1String("After(0)"))
            m_clock->After(0, &owner, [&] { ranIn.append(m_clock->FrameCount()); });
        else
            m_clock->EveryFrame(&owner, [&](double) { ranIn.append(m_clock->FrameCount()); });
    };
    if (fromFrameWork) {
        Clock::Id id = 0;
        id = m_clock->EveryFrame(&owner, [&](double) {
            // Stops itself first, so the work is registered once and the expected list holds a
            // single frame number.
            m_clock->Stop(id);
            registerWork();
        });
    } else {
        m_clock->After(0.1, &owner, registerWork);
    }
    // Long enough for the delayed call at 0.1 to fall inside frame 1, the same frame in which the
    // frame work runs.
    m_clock->Tick(0.15);
    QCOMPARE(registeredIn, quint64(1));
    QVERIFY(ranIn.isEmpty());
    m_clock->Tick(0.01);
    QCOMPARE(ranIn, QList<quint64>{2});
}

void TstClock::clockDestroyedWithPendingWork()
{
    QObject owner;
    int count = 0;
    bool destroyed = false;
    m_clock->Start(&owner, Repeat(0.1, &count, &destroyed));
    m_clock->After(5, &owner, [] {});
    // The owner outlives the clock here, with a suspended sequence and a delayed call still
    // pending. The clock must destroy the suspended frame, and the owner's own destruction comes
    // afterwards.
    m_clock.reset();
    QVERIFY(destroyed);
    QVERIFY(!Clock::Instance());
}

void TstClock::ownerRecordsAreReleased()
{
    // An owner whose work all ended is no longer watched: destroying it later touches nothing.
    struct Watched : QObject
    {
        // QObject::receivers is protected, so the owner has to be a subclass to count the
        // connections to its destroyed signal.
        int DestroyedReceivers() const { return receivers(SIGNAL(destroyed(QObject*))); }
    };
    Watched owner;
    m_clock->After(0.1, &owner, [] {});
    m_clock->EveryFrame(&owner, [](double) {});
    // Two pieces of work share one connection to their owner.
    QCOMPARE(owner.DestroyedReceivers(), 1);
    // The delayed call has ended but the frame work goes on, so the owner has to stay watched
    // until StopAll ends that as well.
    m_clock->Advance(0.2);
    QCOMPARE(m_clock->ActiveCount(&owner), 1);
    m_clock->StopAll(&owner);
    QCOMPARE(m_clock->ActiveCount(&owner), 0);
    QCOMPARE(owner.DestroyedReceivers(), 0);
}

void TstClock::realTimeTimerDriver()
{
    QObject owner;
    bool called = false;
    int frames = 0;
    m_clock->RunInRealTime();
    m_clock->After(0.05, &owner, [&called] { called = true; });
    m_clock->EveryFrame(&owner, [&frames](double) { ++frames; });
    QTRY_VERIFY_WITH_TIMEOUT(called && frames >= 3, 10000);
    QVERIFY(m_clock->Now() >= 0.05);
}

void TstClock::realTimeWindowDriver()
{
    QQuickWindow window;
    window.resize(64, 64);
    window.show();
    QObject owner;
    bool done = false;
    auto body = [](bool* done) -> Sequence {
        // Goes through frame waits first and a timed wait afterwards, so both kinds have to work
        // while the clock is driven with a window.
        for (int i = 0; i < 5; ++i)
            co_await NextFrame();
        co_await Wait(0.05);
        *done = true;
    };
    m_clock->RunInRealTime(&window);
    m_clock->Start(&owner, body(&done));
    QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
}

void TstClock::realTimeDelayCountsFromRealNow()
{
    // Nothing is scheduled, so no frames run; a delay asked for later still counts from the real
    // time of the request, not from the last frame.
    QObject owner;
    m_clock->RunInRealTime();
    QTest::qWait(100);
    // Taken before the delay is asked for, so it is a lower bound for the moment the delay is
    // counted from.
    const double asked = m_clock->Now();
    QVERIFY(asked >= 0.1);
    double firedAt = -1;
    m_clock->After(0.05, &owner, [&] { firedAt = m_clock->Now(); });
    QTRY_VERIFY_WITH_TIMEOUT(firedAt >= 0, 10000);
    QVERIFY(firedAt >= asked + 0.05);
}

void TstClock::realTimeIdleWakeCountsAsOneFrame()
{
    // Nothing asks for frames: the clock sleeps until the delayed call, and that wake is one
    // frame long to it.
    QObject owner;
    double woke = -1;
    double delta = -1;
    m_clock->RunInRealTime();
    m_clock->After(0.2, &owner, [&] {
        woke = m_clock->Now();
        delta = m_clock->DeltaTime();
    });
    QTRY_VERIFY_WITH_TIMEOUT(woke >= 0, 10000);
    QVERIFY(woke >= 0.2);
    // Without the cut the frame would be about 0.2 s long, the whole sleep. The small allowance is
    // for floating-point rounding.
    QVERIFY2(delta <= m_clock->StepSeconds() + 1e-9, qPrintable(QString::number(delta)));
}

// QQuickWindow needs a GUI application object, which the guiless variant of this macro would not
// create.
QTEST_MAIN(TstClock)
#include "tst_clock.moc"
