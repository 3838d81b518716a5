/*
 * Keeps the log in one process-wide state whose mutex guards every access, so threads may write
 * and read at the same time. Write drops its line while logging is off; otherwise it stores the
 * line and, with echo on, prints it under the same lock, so both orders agree.
 */
#include "core/DebugLog.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

namespace {

struct LogState
{
    QMutex mutex;
    QStringList lines;
#ifdef VELMORA_TEST_BUILD
    bool enabled = true;
#else
    bool enabled = false;
#endif
    bool echo = true;
};

LogState& State()
{
    static LogState state;
    return state;
}

} // namespace

namespace DebugLog {

bool Enabled()
{
    QMutexLocker lock(&State().mutex);
    return State().enabled;
}

void SetEnabled(bool enabled)
{
#ifdef VELMORA_TEST_BUILD
    QMutexLocker lock(&State().mutex);
    State().enabled = enabled;
#else
    Q_UNUSED(enabled);
#endif
}

void SetEcho(bool echo)
{
    QMutexLocker lock(&State().mutex);
    State().echo = echo;
}

void Write(const QString& line)
{
    QMutexLocker lock(&State().mutex);
    if (!State().enabled)
        return;
    State().lines.append(line);
    if (State().echo)
        std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

// Returns a copy, so the caller reads it without the lock. With 3 lines stored, 1 gives the last
// two, -4 all three, 3 none.
QStringList Lines(qsizetype from)
{
    QMutexLocker lock(&State().mutex);
    const QStringList& lines = State().lines;
    if (from < 0)
        from = 0;
    if (from >= lines.size())
        return {};
    return lines.mid(from);
}

qsizetype LineCount()
{
    QMutexLocker lock(&State().mutex);
    return State().lines.size();
}

void Clear()
{
    QMutexLocker lock(&State().mutex);
    State().lines.clear();
}

} // namespace DebugLog
