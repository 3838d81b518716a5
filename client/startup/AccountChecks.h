#pragma once

#include <QString>

// The input rules of the account panels (sign-up, password recovery).
namespace AccountChecks {

// True when the text, exactly as typed, is a whole number that fits 64 bits: digits only, no
// sign, no spaces.
bool IsWholeNumber(const QString& text);

// The e-mail rule: an "@" and a "." in the text, the first "." not right before or right after
// the first "@", and the whole text of the form name@domain followed by groups of a dot and two
// or three word characters.
bool IsValidEmail(const QString& text);

// The e-mail-or-mobile field: the stock message of its first broken rule, or an empty text.
// A whole number must have exactly `mobileLength` characters, anything else must be an e-mail.
QString CheckEmailOrMobile(const QString& text, int mobileLength);

} // namespace AccountChecks
