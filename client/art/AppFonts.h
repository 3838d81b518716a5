#pragma once

#include <QString>

// The app's type: Noto Sans for Latin text, with Noto Sans Devanagari and Gujarati for the Hindi,
// Marathi and Gujarati texts and Noto Color Emoji for emoji (all from fonts-noto-core and
// fonts-noto-color-emoji), so no script falls back to boxes. Call once after the application object
// exists and before any view is created.
namespace AppFonts {

inline const QString Family = QStringLiteral("Noto Sans");

void Apply();

} // namespace AppFonts
