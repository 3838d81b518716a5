#pragma once

#include <QString>

// The four languages of the first screens.
enum class Language { English = 0, Hindi = 1, Gujarati = 2, Marathi = 3 };

// The eight texts of the first screens in the current language; English for any value other than
// Hindi, Gujarati and Marathi. Every other text of the app is English.
class LanguageText
{
public:
    // Set only through UIManager::CurrentLanguage, which also stores the choice.
    static inline Language currentLanguage = Language::English;
    // The stored language name read when none is stored.
    static inline const QString English = QStringLiteral("English");

    static QString LoadingText();
    static QString EnglishText();
    static QString HindiText();
    static QString GujaratiText();
    static QString MarathiText();
    static QString LoginWithFacebookText();
    static QString UserLoginText();
    static QString Get10LacChipsFreeText();
};
