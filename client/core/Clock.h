#pragma once

#include "core/Sequence.h"
#include "core/SingleInstance.h"

#include <QElapsedTimer>
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

class QQuickWindow;

// The one clock of the app: every timed sequence, delayed call and per-frame update runs on it.
// Time is counted in whole microseconds and read in seconds. In the app it follows real time,
// ticking with the window's frames; in tests it is stepped by hand (Advance, Tick).
//
// A frame runs, first, every delayed call and sequence wait that falls due within it, in the order
// of their due times, each seeing Now() equal to its own due time; then, with Now() at the end of
// the frame, every per-frame subscription, sequences waiting for the next frame and calls delayed
// by zero seconds, in the order they were registered. Work registered while a frame runs its
// per-frame part waits for the next frame.
//
// Everything belongs to an owner (a panel, a seat, a manager): it ends when the owner is
// destroyed, or when StopAll(owner) is called (the panels do so when they hide). An owner of
// nullptr means the work lives until it is stopped by its id. UI thread only.
class Clock : public QObject, public SingleInstance<Clock>
{
    Q_OBJECT
public:
    using Id = quint64;

    explicit Clock(QObject* parent = nullptr);
    ~Clock() override;

    // Seconds since the clock was created (stepped time in tests). While a frame runs, the due time
    // of the work being run; in real time between frames, the real time.
    double Now() const;
    // Length of the current (or last) frame in seconds.
    double DeltaTime() const;
    quint64 FrameCount() const { return m_frame; }

    // --- Driving ---------------------------------------------------------------------------
    // One frame of the given length.
    void Tick(double seconds);
    // Steps the given time in frames of StepSeconds() each (the last one shorter).
    void Advance(double seconds);
    double StepSeconds() const;
    void SetStepSeconds(double seconds);

    // Follows real time from now on: ticks with the window's frames (asking it for frames while
    // per-frame work exists), on a timer while the window shows no frames, and wakes up exactly
    // for the next delayed call. Without a window, a timer gives the frames.
    void RunInRealTime(QQuickWindow* window = nullptr);

    // --- Work ------------------------------------------------------------------------------
    // Calls fn once, `seconds` from now (a delay of zero or less: at the end of the next frame).
    Id After(double seconds, QObject* owner, std::function<void()> fn);
    // Calls fn(dt) once per frame, with the frame's length in seconds, until stopped.
    Id EveryFrame(QObject* owner, std::function<void(double dt)> fn);
    // Runs the sequence at once up to its first wait. Returns 0 for an empty sequence.
    Id Start(QObject* owner, Sequence sequence);

    // Stops one piece of work; a sequence or call may stop itself. Unknown ids are ignored.
    void Stop(Id id);
    // Stops everything the owner has on the clock.
    void StopAll(QObject* owner);

    bool IsActive(Id id) const;
    int ActiveCount(const QObject* owner) const;
    int ActiveCount() const;

private:
    friend struct WaitAwaiter;
    friend struct NextFrameAwaiter;

    enum class Kind { Call, Frame, Sequence };
    struct Entry
    {
        Kind kind = Kind::Call;
        QObject* owner = nullptr;
        QPointer<QObject> guard;
        std::function<void()> call;
        std::function<void(double)> frame;
        Sequence::Handle handle;
        std::pair<qint64, quint64> queueKey{-1, 0};
        bool queued = false;
        bool inFrameList = false;
        bool running = false;
        bool cancelled = false;
    };

    Id Add(Entry entry);
    void Enqueue(Id id, qint64 dueMicros);
    void AddToFrameList(Id id);
    void Remove(Id id);
    bool OwnerGone(const Entry& entry) const;
    void RunDue(Id id);
    void RunFrameEntry(Id id, double dt);
    void Resume(Id id);
    void StepTo(qint64 frameEndMicros);
    void RealTimeTick();
    void ScheduleWake();
    qint64 RealNowMicros() const;
    qint64 NowMicros() const;

    void WaitSequence(Id id, qint64 micros);
    void NextFrameSequence(Id id);

    qint64 m_nowMicros = 0;
    qint64 m_deltaMicros = 0;
    qint64 m_stepMicros = 16667;
    quint64 m_frame = 0;
    bool m_inTick = false;

    Id m_nextId = 0;
    quint64 m_nextOrder = 0;
    std::unordered_map<Id, Entry> m_entries;
    std::map<std::pair<qint64, quint64>, Id> m_queue;
    std::vector<Id> m_frameList;
    struct OwnerRecord
    {
        QMetaObject::Connection destroyed;
        QSet<Id> ids;
    };
    QHash<QObject*, OwnerRecord> m_owners;

    bool m_realTime = false;
    QElapsedTimer m_elapsed;
    qint64 m_realBaseMicros = 0;
    QPointer<QQuickWindow> m_window;
    QTimer m_wake;
};
