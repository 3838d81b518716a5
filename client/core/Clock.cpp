/*
 * Schedules delayed calls, per-frame callbacks and coroutine sequences on a microsecond clock and
 * runs them frame by frame in StepTo. Work is stored by id in m_entries, while m_queue (due times)
 * and m_frameList (next frame) hold just ids. A sequence parks itself again through the awaiters,
 * which need the clock and id that Start writes into its promise. Hand stepping (Tick, Advance)
 * and real time (RealTimeTick) both end in StepTo; in real time ScheduleWake then arms the next
 * tick. Stopping work goes through Remove, which puts off destroying anything still running.
 */
#include "core/Clock.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {

qint64 ToMicros(double seconds)
{
    // The negated test also sends NaN to zero, which a plain seconds <= 0 would let through to
    // llround. Rounding is to the nearest microsecond: 0.0000004 s gives 0, so it counts as no
    // delay.
    if (!(seconds > 0))
        return 0;
    return std::llround(seconds * 1e6);
}

} // namespace

WaitAwaiter Wait(double seconds)
{
    return WaitAwaiter{ToMicros(seconds)};
}

void WaitAwaiter::await_suspend(Sequence::Handle handle) const
{
    handle.promise().clock->WaitSequence(handle.promise().id, micros);
}

NextFrameAwaiter NextFrame()
{
    return {};
}

void NextFrameAwaiter::await_suspend(Sequence::Handle handle) const
{
    handle.promise().clock->NextFrameSequence(handle.promise().id);
}

Clock::Clock(QObject* parent)
    : QObject(parent)
{
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, &Clock::RealTimeTick);
}

Clock::~Clock()
{
    m_wake.stop();
    // The owners' connections are cut and the containers emptied before the coroutines are
    // destroyed, so a local's destructor that stops work or deletes an owner finds nothing left to
    // touch.
    for (const OwnerRecord& record : std::as_const(m_owners))
        disconnect(record.destroyed);
    m_owners.clear();
    m_queue.clear();
    m_frameList.clear();
    std::vector<Sequence::Handle> handles;
    for (auto& [id, entry] : m_entries) {
        if (entry.handle)
            handles.push_back(entry.handle);
    }
    m_entries.clear();
    for (Sequence::Handle handle : handles)
        handle.destroy();
}

qint64 Clock::NowMicros() const
{
    // Between frames real time has moved on since the last tick.
    if (m_realTime && !m_inTick)
        return std::max(m_nowMicros, RealNowMicros());
    return m_nowMicros;
}

double Clock::Now() const
{
    return NowMicros() / 1e6;
}

double Clock::DeltaTime() const
{
    return m_deltaMicros / 1e6;
}

double Clock::StepSeconds() const
{
    return m_stepMicros / 1e6;
}

void Clock::SetStepSeconds(double seconds)
{
    // At least one microsecond, since with a step of zero Advance would never reach its end.
    m_stepMicros = std::max<qint64>(1, ToMicros(seconds));
}

// --- Driving -----------------------------------------------------------------------------------

void Clock::Tick(double seconds)
{
    StepTo(m_nowMicros + ToMicros(seconds));
}

void Clock::Advance(double seconds)
{
    const qint64 end = m_nowMicros + ToMicros(seconds);
    // Inside a tick StepTo returns without moving time, so without the m_inTick test this would
    // loop for ever. With the default step, 0.04 s from time 0 runs frames ending at 16667, 33334
    // and 40000 microseconds.
    while (m_nowMicros < end && !m_inTick)
        StepTo(std::min(end, m_nowMicros + m_stepMicros));
}

void Clock::StepTo(qint64 frameEnd)
{
    if (m_inTick)
        return;
    m_inTick = true;
    ++m_frame;
    m_deltaMicros = std::max<qint64>(0, frameEnd - m_nowMicros);

    // The front is read afresh each round, so a wait queued by running work still runs in this
    // frame if it falls due. A sequence waiting 5 ms over and over from time 0 is resumed at 5000,
    // 10000 and 15000 in a 16667 frame; its 20000 stays queued.
    while (!m_queue.empty() && m_queue.begin()->first.first <= frameEnd) {
        const auto first = m_queue.begin();
        const qint64 due = first->first.first;
        const Id id = first->second;
        m_queue.erase(first);
        m_nowMicros = std::max(m_nowMicros, due);
        RunDue(id);
    }
    m_nowMicros = std::max(m_nowMicros, frameEnd);

    const double dt = DeltaTime();
    std::vector<Id> current;
    current.swap(m_frameList);
    std::vector<Id> kept;
    for (const Id id : current) {
        const auto it = m_entries.find(id);
        if (it == m_entries.end() || !it->second.inFrameList)
            continue;
        // The flag of one-shot work must be cleared before it runs: a sequence that awaits the
        // next frame again sets it anew, and clearing it afterwards would make the next frame skip
        // it.
        if (it->second.kind == Kind::Frame)
            kept.push_back(id);
        else
            it->second.inFrameList = false;
        RunFrameEntry(id, dt);
    }
    // Drops subscriptions stopped after their own turn in this frame. Newcomers then go behind the
    // survivors, which keeps the order of registration.
    kept.erase(std::remove_if(kept.begin(), kept.end(),
                              [this](Id id) {
                                  const auto it = m_entries.find(id);
                                  return it == m_entries.end() || !it->second.inFrameList;
                              }),
               kept.end());
    kept.insert(kept.end(), m_frameList.begin(), m_frameList.end());
    m_frameList.swap(kept);
    m_inTick = false;
}

void Clock::RunInRealTime(QQuickWindow* window)
{
    if (!m_realTime) {
        m_realTime = true;
        m_elapsed.start();
        // The base is the stepped time so far, so real time goes on from there with no jump.
        m_realBaseMicros = m_nowMicros;
    }
    if (window && window != m_window) {
        if (m_window)
            disconnect(m_window, nullptr, this, nullptr);
        m_window = window;
        connect(window, &QQuickWindow::afterAnimating, this, &Clock::RealTimeTick);
    }
    ScheduleWake();
}

qint64 Clock::RealNowMicros() const
{
    return m_realBaseMicros + m_elapsed.nsecsElapsed() / 1000;
}

void Clock::RealTimeTick()
{
    if (m_inTick)
        return;
    const qint64 now = RealNowMicros();
    if (now > m_nowMicros)
        StepTo(now);
    ScheduleWake();
}

void Clock::ScheduleWake()
{
    if (!m_realTime || m_inTick)
        return;
    // -1 means there is nothing to wait for, and the timer stops. Otherwise the wait is rounded up
    // to whole milliseconds so that the timer does not aim ahead of the due time: 16667
    // microseconds give 17 ms, and twice that, with a window, 34 ms. The cap of a day keeps the
    // value within int.
    qint64 wait = -1;
    if (!m_frameList.empty()) {
        wait = m_stepMicros;
        if (m_window) {
            // The window's frames drive the clock; the timer only stands in while none come.
            m_window->update();
            wait = 2 * m_stepMicros;
        }
    }
    if (!m_queue.empty()) {
        const qint64 due = std::max<qint64>(0, m_queue.begin()->first.first - RealNowMicros());
        wait = wait < 0 ? due : std::min(wait, due);
    }
    if (wait < 0)
        m_wake.stop();
    else
        m_wake.start(static_cast<int>(std::min<qint64>((wait + 999) / 1000, 24 * 3600 * 1000)));
}

// --- Work --------------------------------------------------------------------------------------

Clock::Id Clock::Add(Entry entry)
{
    const Id id = ++m_nextId;
    QObject* owner = entry.owner;
    m_entries.emplace(id, std::move(entry));
    if (owner) {
        auto record = m_owners.find(owner);
        if (record == m_owners.end()) {
            record = m_owners.insert(owner, OwnerRecord{});
            record->destroyed = connect(owner, &QObject::destroyed, this, [this, owner] {
                StopAll(owner);
                // Work still running is removed once it returns; a new object at the same
                // address must get a record of its own.
                m_owners.remove(owner);
            });
        }
        record->ids.insert(id);
    }
    return id;
}

void Clock::Enqueue(Id id, qint64 dueMicros)
{
    Entry& entry = m_entries.at(id);
    // The counter makes keys unique, so two entries due at the same microsecond both fit in the
    // map and run in the order they were queued.
    entry.queueKey = {dueMicros, ++m_nextOrder};
    entry.queued = true;
    m_queue.emplace(entry.queueKey, id);
    ScheduleWake();
}

void Clock::AddToFrameList(Id id)
{
    m_entries.at(id).inFrameList = true;
    m_frameList.push_back(id);
    ScheduleWake();
}

Clock::Id Clock::After(double seconds, QObject* owner, std::function<void()> fn)
{
    Entry entry;
    entry.kind = Kind::Call;
    entry.owner = owner;
    // The raw pointer stays as the key into m_owners, while the guard turns null when the object
    // dies; OwnerGone compares the two.
    entry.guard = owner;
    entry.call = std::move(fn);
    const Id id = Add(std::move(entry));
    const qint64 micros = ToMicros(seconds);
    if (micros > 0)
        Enqueue(id, NowMicros() + micros);
    else
        AddToFrameList(id);
    return id;
}

Clock::Id Clock::EveryFrame(QObject* owner, std::function<void(double)> fn)
{
    Entry entry;
    entry.kind = Kind::Frame;
    entry.owner = owner;
    entry.guard = owner;
    entry.frame = std::move(fn);
    const Id id = Add(std::move(entry));
    AddToFrameList(id);
    return id;
}

Clock::Id Clock::Start(QObject* owner, Sequence sequence)
{
    const Sequence::Handle handle = sequence.Release();
    if (!handle)
        return 0;
    Entry entry;
    entry.kind = Kind::Sequence;
    entry.owner = owner;
    entry.guard = owner;
    entry.handle = handle;
    const Id id = Add(std::move(entry));
    handle.promise().clock = this;
    handle.promise().id = id;
    Resume(id);
    return id;
}

void Clock::WaitSequence(Id id, qint64 micros)
{
    // A sequence that stopped itself while running gets no new wait; it suspends here and Resume
    // then removes it.
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || it->second.cancelled)
        return;
    Enqueue(id, NowMicros() + micros);
}

void Clock::NextFrameSequence(Id id)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || it->second.cancelled)
        return;
    AddToFrameList(id);
}

bool Clock::OwnerGone(const Entry& entry) const
{
    return entry.owner && !entry.guard;
}

void Clock::RunDue(Id id)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    it->second.queued = false;
    if (OwnerGone(it->second)) {
        Remove(id);
        return;
    }
    if (it->second.kind == Kind::Sequence) {
        Resume(id);
        return;
    }
    // Moved out and removed before the call, so the function may stop its own id or destroy its
    // owner without pulling itself away while it runs.
    std::function<void()> fn = std::move(it->second.call);
    Remove(id);
    if (fn)
        fn();
}

void Clock::RunFrameEntry(Id id, double dt)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    Entry& entry = it->second;
    if (OwnerGone(entry)) {
        Remove(id);
        return;
    }
    switch (entry.kind) {
    case Kind::Sequence: Resume(id); break;
    case Kind::Call: {
        std::function<void()> fn = std::move(entry.call);
        Remove(id);
        if (fn)
            fn();
        break;
    }
    case Kind::Frame:
        // Node-based map: the entry stays where it is while its callback runs; a stop from
        // inside the callback only marks it.
        entry.running = true;
        if (entry.frame)
            entry.frame(dt);
        entry.running = false;
        if (entry.cancelled)
            Remove(id);
        break;
    }
}

void Clock::Resume(Id id)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || it->second.cancelled)
        return;
    Entry& entry = it->second;
    const Sequence::Handle handle = entry.handle;
    entry.running = true;
    handle.resume();
    entry.running = false;
    if (handle.done() || entry.cancelled)
        Remove(id);
}

// Ends running work in two steps: the first call marks it cancelled and takes it out of both
// waits, and the method running it calls again once running is false. Other work goes at once, and
// an owner's last id takes the owner's record and connection with it.
void Clock::Remove(Id id)
{
    const auto it = m_entries.find(id);
    if (it == m_entries.end())
        return;
    Entry& entry = it->second;
    if (entry.running) {
        entry.cancelled = true;
        if (entry.queued)
            m_queue.erase(entry.queueKey);
        entry.queued = false;
        entry.inFrameList = false;
        return;
    }
    if (entry.queued)
        m_queue.erase(entry.queueKey);
    QObject* owner = entry.owner;
    const Sequence::Handle handle = entry.handle;
    m_entries.erase(it);
    if (owner) {
        const auto record = m_owners.find(owner);
        if (record != m_owners.end()) {
            record->ids.remove(id);
            if (record->ids.isEmpty()) {
                disconnect(record->destroyed);
                m_owners.erase(record);
            }
        }
    }
    // Last: destroying a sequence runs its locals' destructors, which may use the clock.
    if (handle)
        handle.destroy();
}

void Clock::Stop(Id id)
{
    Remove(id);
}

void Clock::StopAll(QObject* owner)
{
    const auto record = m_owners.constFind(owner);
    if (record == m_owners.constEnd())
        return;
    // A copy, since Remove takes ids out of the set and erases the record along with the last one.
    const QList<Id> ids = record->ids.values();
    for (const Id id : ids)
        Remove(id);
}

bool Clock::IsActive(Id id) const
{
    const auto it = m_entries.find(id);
    // Work cancelled from inside stays in the map until it returns but already counts as inactive.
    return it != m_entries.end() && !it->second.cancelled;
}

int Clock::ActiveCount(const QObject* owner) const
{
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [owner](const auto& item) {
        return item.second.owner == owner && !item.second.cancelled;
    }));
}

int Clock::ActiveCount() const
{
    return static_cast<int>(
        std::count_if(m_entries.begin(), m_entries.end(), [](const auto& item) { return !item.second.cancelled; }));
}
