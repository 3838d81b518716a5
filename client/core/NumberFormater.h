#pragma once

#include <QString>

// The live preview of a number being typed (digits only): "123456" -> "1.2 L",
// "12345678" -> "1.2 Cr"; five characters or fewer stay as they are. Digits are cut, not rounded.
namespace NumberFormater {

QString FormatNumberString(const QString& text);

} // namespace NumberFormater
