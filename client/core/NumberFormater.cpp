/*
 * Shortens long digit strings by their length alone, without parsing them.
 */
#include "core/NumberFormater.h"

namespace NumberFormater {

QString FormatNumberString(const QString& text)
{
    const qsizetype n = text.size();
    if (n <= 5)
        return text;
    // Lengths 6 to 10 put 1, 2, 1, 2, 3 digits before the point.
    const qsizetype lead = n >= 9 ? n - 7 : (n % 2 == 0 ? 1 : 2);
    const QString suffix = n <= 7 ? QStringLiteral(" L") : QStringLiteral(" Cr");
    return text.left(lead) + QLatin1Char('.') + text.mid(lead, 1) + suffix;
}

} // namespace NumberFormater
