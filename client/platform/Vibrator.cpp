/*
 * Counts each vibration request and writes it to the debug log.
 */
#include "platform/Vibrator.h"

#include "core/DebugLog.h"

void DesktopVibrator::Vibrate()
{
    ++count;
    DebugLog::Write(QStringLiteral("Vibration: default pattern (no motor on this device)"));
}
