/*
 * Counts each vibration request and writes it to the log.
 */
#include "Vibrator.h"

#include "app/DebugLog.h"

void DesktopVibrator::Vibrate()
{
    ++count;
    DebugLog::Write(QStringLiteral("Vibration: default pattern (no motor on this device)"));
}
