// The localised texts draw right in every language: each text, laid out in the app's fonts as
// regular and as bold type, gets a real glyph for every character (no box) and no dotted circle (the
// shaper's mark for a vowel sign or a virama that has no consonant to sit on, as a text stored in
// visual order gives). The run also writes a screenshot of a Qt Quick window showing all of them to
// <build>/art/languages.png.
#include "TestPaths.h"

#include "art/AppFonts.h"
#include "core/LanguageText.h"

#include <QDir>
#include <QGlyphRun>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

#include <functional>

namespace {

// AllTexts asks LanguageText for each key in each language and returns the finished strings, so
// the tests no longer depend on the current language. everyTextDrawsRight lays out one string per
// row, regular or bold, and inspects the glyphs that were chosen; screenshot hands all the strings
// to one window for the eye. The fonts are applied once, before either of them runs.
struct LocalisedText
{
    QString language;
    QString key;
    QString text;
};

// Gives eight texts for each of the four languages, 32 in all, grouped by language. It changes the
// global current language on the way and leaves it at English, whatever it was before.
QList<LocalisedText> AllTexts()
{
    // The functions are stored and not their results, because the text has to be read after the
    // language has been switched.
    const QList<std::pair<QString, std::function<QString()>>> keys = {
        {QStringLiteral("LoadingText"), &LanguageText::LoadingText},
        {QStringLiteral("EnglishText"), &LanguageText::EnglishText},
        {QStringLiteral("HindiText"), &LanguageText::HindiText},
        {QStringLiteral("GujaratiText"), &LanguageText::GujaratiText},
        {QStringLiteral("MarathiText"), &LanguageText::MarathiText},
        {QStringLiteral("LoginWithFacebookText"), &LanguageText::LoginWithFacebookText},
        {QStringLiteral("UserLoginText"), &LanguageText::UserLoginText},
        {QStringLiteral("Get10LacChipsFreeText"), &LanguageText::Get10LacChipsFreeText},
    };
    // The order must match the values of the Language enum, since the index is cast to it below;
    // otherwise texts would be listed under the wrong language.
    const QStringList languages = {QStringLiteral("English"), QStringLiteral("Hindi"), QStringLiteral("Gujarati"),
                                   QStringLiteral("Marathi")};
    QList<LocalisedText> texts;
    for (int language = 0; language < languages.size(); ++language) {
        LanguageText::currentLanguage = static_cast<Language>(language);
        for (const auto& [key, text] : keys)
            texts.append({languages.at(language), key, text()});
    }
    LanguageText::currentLanguage = Language::English;
    return texts;
}

} // namespace

class TstLanguageFonts : public QObject
{
    Q_OBJECT
private slots:
    // everyTextDrawsRight reads the application's font, so it has to be in place before the first
    // row.
    void initTestCase() { AppFonts::Apply(); }
    void everyTextDrawsRight_data();
    void everyTextDrawsRight();
    void screenshot();
};

void TstLanguageFonts::everyTextDrawsRight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    for (const LocalisedText& entry : AllTexts()) {
        for (bool bold : {false, true}) {
            // The row name tells language, key and weight, as in "Hindi LoadingText bold".
            const QString row =
                QStringLiteral("%1 %2%3").arg(entry.language, entry.key, bold ? QStringLiteral(" bold") : QString());
            QTest::newRow(qPrintable(row)) << entry.text << bold;
        }
    }
}

void TstLanguageFonts::everyTextDrawsRight()
{
    QFETCH(QString, text);
    QFETCH(bool, bold);
    // A run in a family outside this list means that a font of the machine stepped in; the text
    // might then look right here and show boxes elsewhere.
    const QStringList appFamilies = {AppFonts::Family, QStringLiteral("Noto Sans Devanagari"),
                                     QStringLiteral("Noto Sans Gujarati")};
    QFont font = QGuiApplication::font();
    font.setBold(bold);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QString what = QStringLiteral("\"%1\"").arg(text);
    int glyphs = 0;
    // One text can give several runs when its scripts come from different fonts. A glyph index has
    // meaning only in its own font, so the dotted circle is looked up anew for each run.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        QVERIFY2(appFamilies.contains(raw.familyName(), Qt::CaseInsensitive),
                 qPrintable(what + QStringLiteral(" is drawn in %1, not in the app's fonts").arg(raw.familyName())));
        const QList<quint32> circle = raw.glyphIndexesForString(QString(QChar(0x25CC)));
        // A font without the dotted circle gives 0, which is also the index of the missing glyph
        // and is already refused by the first check below.
        const quint32 dottedCircle = circle.isEmpty() ? 0 : circle.first();
        for (quint32 glyph : run.glyphIndexes()) {
            QVERIFY2(glyph != 0, qPrintable(what + QStringLiteral(" has a missing glyph in ") + raw.familyName()));
            QVERIFY2(glyph != dottedCircle,
                     qPrintable(what + QStringLiteral(" draws a dotted circle (a mark with no base) in ") +
                                raw.familyName()));
            ++glyphs;
        }
    }
    // Without this, a text that produced no glyph runs would pass, as the loops would have had
    // nothing to check.
    QVERIFY2(glyphs > 0, qPrintable(what + QStringLiteral(" draws nothing")));
}

void TstLanguageFonts::screenshot()
{
    // Declared before the component and the window object, the engine is destroyed after both.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The grid fills downwards with eight rows, which matches the eight texts per language from
    // AllTexts: each of the four columns shows one language. A new key needs another row here.
    component.setData(R"(
        import QtQuick
        Window {
            property var texts: []
            width: 1500; height: 560; visible: true; color: "#063A1F"
            Grid {
                x: 16; y: 16; columns: 4; columnSpacing: 28; rowSpacing: 10; flow: Grid.TopToBottom; rows: 8
                Repeater {
                    model: texts
                    Text { text: modelData; color: "#FFE38C"; font.pixelSize: 28 }
                }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> object(component.create());
    // create() returns null when the QML does not load, and errorString then tells why.
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    QVERIFY(window);
    QStringList texts;
    for (const LocalisedText& entry : AllTexts())
        texts << entry.text;
    // The texts are set before the wait, so the repeater has its model when the window is
    // captured.
    window->setProperty("texts", texts);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QImage shot;
    // A grab can come back empty at first, so it is repeated for up to 10 seconds; the assignment
    // inside the condition keeps the image that succeeded.
    QTRY_VERIFY_WITH_TIMEOUT(!(shot = window->grabWindow()).isNull(), 10000);
    QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
    QVERIFY(shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/languages.png")));
}

QTEST_MAIN(TstLanguageFonts)
#include "tst_language_fonts.moc"
