#pragma once

// Small helpers shared by the C++ benchmarks: waiting on the event loop with a deadline, node
// helper processes, percentiles and the printed report. A benchmark gives up (exit code 1) rather
// than hang when its peer stops answering.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace Bench {

inline QString BenchDir()
{
    return QStringLiteral(VELMORA_BENCH_DIR);
}

inline bool IsSmoke(int argc, char** argv)
{
    return argc > 1 && std::strcmp(argv[1], "smoke") == 0;
}

[[noreturn]] inline void Fail(const QString& why)
{
    std::fprintf(stderr, "benchmark failed: %s\n", qPrintable(why));
    std::exit(1);
}

// Runs the event loop until `done()` holds; fails after `seconds`.
template <typename Predicate>
void WaitFor(Predicate done, const char* what, int seconds = 600)
{
    const QDeadlineTimer deadline(seconds * 1000);
    // The loop sleeps until something arrives, as the app's own event loop does; the timer only
    // wakes it for the deadline. (processEvents with a time limit never sleeps: it would spin and
    // flatter every figure taken through it.)
    QTimer wake;
    wake.start(50);
    while (!done()) {
        if (deadline.hasExpired())
            Fail(QStringLiteral("no end of %1 within %2 s").arg(QLatin1String(what)).arg(seconds));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// A node script that prints "LISTENING <port>" once it serves, and stops when its standard
// input closes (or is killed when it does not).
class NodeProcess
{
public:
    NodeProcess(const QString& script, const QStringList& arguments)
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("node"), QStringList{script} + arguments);
        if (!m_process.waitForStarted(10000))
            Fail(QStringLiteral("cannot start node %1").arg(script));
        const QDeadlineTimer deadline(30000);
        while (m_port == 0) {
            if (deadline.hasExpired() || m_process.state() != QProcess::Running)
                Fail(QStringLiteral("%1 did not report its port").arg(script));
            m_process.waitForReadyRead(100);
            while (m_process.canReadLine()) {
                const QByteArray line = m_process.readLine().trimmed();
                if (line.startsWith("LISTENING "))
                    m_port = quint16(line.mid(10).toUInt());
            }
        }
    }
    ~NodeProcess()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    NodeProcess(const NodeProcess&) = delete;
    NodeProcess& operator=(const NodeProcess&) = delete;

    quint16 Port() const { return m_port; }

    // CPU time (user and system) the script's main thread has used so far, in seconds, read from
    // /proc (Linux); -1 where it cannot be read. Node runs JavaScript and its socket calls on that
    // thread; its helper threads (garbage collection, compilation) are left out.
    double MainThreadCpuSeconds() const
    {
        const QString pid = QString::number(m_process.processId());
        QFile file(QStringLiteral("/proc/%1/task/%1/stat").arg(pid));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray stat = file.readAll();
        // The fields after the command name, which is in parentheses and may hold spaces:
        // state is field 3, utime 14, stime 15.
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return -1;
        const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
        return ticks / double(sysconf(_SC_CLK_TCK));
    }

private:
    QProcess m_process;
    quint16 m_port = 0;
};

// Runs a node script to its end and returns what it printed; fails on a non-zero exit.
inline QByteArray RunNode(const QString& script, const QStringList& arguments, int seconds = 600)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("node"), QStringList{script} + arguments);
    if (!process.waitForFinished(seconds * 1000)) {
        process.kill();
        process.waitForFinished(5000);
        Fail(QStringLiteral("node %1 did not finish within %2 s").arg(script).arg(seconds));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        Fail(QStringLiteral("node %1 failed").arg(script));
    return process.readAllStandardOutput();
}

struct Percentiles
{
    double median = 0;
    double p99 = 0;
    double worst = 0;

    static Percentiles Of(std::vector<double> samples)
    {
        if (samples.empty())
            Fail(QStringLiteral("no samples"));
        std::sort(samples.begin(), samples.end());
        const auto at = [&samples](double q) {
            const auto rank = std::size_t(std::ceil(q * double(samples.size())));
            return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
        };
        return {at(0.5), at(0.99), samples.back()};
    }
};

// The printed figures: sections of rows, and ratios with their targets ("<= 1.5", ">= 1.0").
class Report
{
public:
    explicit Report(const char* title) { std::printf("== %s\n", title); }

    void Section(const QString& title) { std::printf("\n-- %s\n", qPrintable(title)); }

    void Row(const char* name, double value, const char* unit)
    {
        std::printf("   %-44s %14.2f %s\n", name, value, unit);
    }

    void Ratio(const char* name, double value, const char* target)
    {
        const bool atMost = std::strncmp(target, "<=", 2) == 0;
        const double bound = std::atof(target + 2);
        const bool met = atMost ? value <= bound : value >= bound;
        std::printf("   %-44s %14.2f x   target %-7s %s\n", name, value, target, met ? "met" : "MISSED");
        m_missed += met ? 0 : 1;
    }

    // Prints the summary; a missed target is a figure to report, not a failure of the run.
    int Print()
    {
        std::printf("\n%d target(s) missed\n", m_missed);
        std::fflush(stdout);
        return 0;
    }

private:
    int m_missed = 0;
};

} // namespace Bench
