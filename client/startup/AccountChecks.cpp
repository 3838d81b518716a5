/*
 * Classifies what was typed by its form: a whole number is judged as a mobile number by its
 * length, other text as an e-mail address.
 */
#include "startup/AccountChecks.h"

#include "core/Constants.h"

#include <QRegularExpression>

namespace AccountChecks {

bool IsWholeNumber(const QString& text)
{
    // Checked before the conversion, because toLongLong would also take a sign or surrounding
    // spaces.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return false;
    bool ok = false;
    // Fails on overflow, so twenty nines count as no whole number and CheckEmailOrMobile answers
    // EmailInvalid, not MobileInvalidLength.
    text.toLongLong(&ok);
    return ok;
}

bool IsValidEmail(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (at < 0 || dot < 0)
        return false;
    if (qAbs(at - dot) == 1)
        return false;
    static const QRegularExpression pattern(QStringLiteral("^([\\w\\.\\-]+)@([\\w\\-]+)((\\.(\\w){2,3})+)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

QString CheckEmailOrMobile(const QString& text, int mobileLength)
{
    if (text.isEmpty())
        return Constants::Message::EmailMobileLengthCanNotBeNull;
    if (IsWholeNumber(text))
        return text.size() == mobileLength ? QString() : Constants::Message::MobileInvalidLength;
    return IsValidEmail(text) ? QString() : Constants::Message::EmailInvalid;
}

} // namespace AccountChecks
