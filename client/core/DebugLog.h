#pragma once

#include <QString>
#include <QStringList>

// The debug log of test builds: one line per entry, kept in memory (the automation channel reads
// it) and echoed to standard error. Release builds write nothing. Never give it a password or a
// session token.
namespace DebugLog {

bool Enabled();
void SetEnabled(bool enabled);
void SetEcho(bool echo);

void Write(const QString& line);

// Lines from `from` (0-based) on, and how many lines were written so far.
QStringList Lines(qsizetype from = 0);
qsizetype LineCount();
void Clear();

} // namespace DebugLog
