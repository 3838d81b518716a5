#include "core/LanguageText.h"

namespace {

// The texts in the order English, Hindi, Gujarati, Marathi, in Unicode's logical order (a vowel sign
// after its consonant, a virama joining a conjunct): the text shaper puts the Gujarati short-i sign
// before its consonant when drawing.
QString Pick(const char16_t* english, const char16_t* hindi, const char16_t* gujarati, const char16_t* marathi)
{
    switch (LanguageText::currentLanguage) {
    case Language::Hindi: return QString::fromUtf16(hindi);
    case Language::Gujarati: return QString::fromUtf16(gujarati);
    case Language::Marathi: return QString::fromUtf16(marathi);
    default: return QString::fromUtf16(english);
    }
}

} // namespace

QString LanguageText::LoadingText()
{
    return Pick(u"Loading", u"लोड हो रहा है", u"લોડ કરી રહ્યું છે", u"लोड करीत आहे");
}

QString LanguageText::EnglishText()
{
    return Pick(u"ENGLISH", u"अंग्रेज़ी", u"ઇંગ્લિશ", u"इंग्लिश");
}

QString LanguageText::HindiText()
{
    return Pick(u"HINDI", u"हिंदी", u"હિંદી ", u"हिंदी");
}

QString LanguageText::GujaratiText()
{
    return Pick(u"GUJARATI", u"गुजराती", u"ગુજરાતી", u"गुजराती");
}

QString LanguageText::MarathiText()
{
    return Pick(u"MARATHI", u"मराठी", u"મરાઠી", u"मराठी");
}

QString LanguageText::LoginWithFacebookText()
{
    return Pick(u"LOGIN WITH FACEBOOK", u"फेसबुक में जाये", u"ફેસબુક સાથે લોગીન કરો", u"फेसबुकसह लॉग इन करा");
}

QString LanguageText::UserLoginText()
{
    return Pick(u"USER LOGIN", u"उपयोगकर्ता लॉगिन", u"વપરાશકર્તા પ્રવેશ", u"वापरकर्ता लॉगिन");
}

QString LanguageText::Get10LacChipsFreeText()
{
    return Pick(u"Get 10 Lac Chips FREE!", u"10 लाख चिप्स मुफ्त प्राप्त करें!", u"10 લાખ ચિપ્સ મફત મેળવો!!",
                u"10 लाख चिप्स विनामूल्य मिळवा!");
}
