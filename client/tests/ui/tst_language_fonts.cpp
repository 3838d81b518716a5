// The localised texts draw with real glyphs in every language (no boxes): each text is laid out in
// the app's font and every glyph it needs exists. The run also writes a screenshot of a Qt Quick
// window showing all of them to <build>/art/languages.png.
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

namespace {

QStringList AllTexts()
{
    QStringList texts;
    for (int language = 0; language < 4; ++language) {
        LanguageText::currentLanguage = static_cast<Language>(language);
        texts << LanguageText::LoadingText() << LanguageText::EnglishText() << LanguageText::HindiText()
              << LanguageText::GujaratiText() << LanguageText::MarathiText() << LanguageText::LoginWithFacebookText()
              << LanguageText::UserLoginText() << LanguageText::Get10LacChipsFreeText();
    }
    LanguageText::currentLanguage = Language::English;
    return texts;
}

} // namespace

class TstLanguageFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { AppFonts::Apply(); }
    void everyGlyphExists_data();
    void everyGlyphExists();
    void screenshot();
};

void TstLanguageFonts::everyGlyphExists_data()
{
    QTest::addColumn<QString>("text");
    const QStringList texts = AllTexts();
    for (int i = 0; i < texts.size(); ++i)
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(i / 8).arg(i % 8))) << texts.at(i);
}

void TstLanguageFonts::everyGlyphExists()
{
    QFETCH(QString, text);
    QTextLayout layout(text, QGuiApplication::font());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes()) {
            QVERIFY2(glyph != 0, qPrintable(QStringLiteral("missing glyph in font ") + run.rawFont().familyName()));
            ++glyphs;
        }
    }
    QVERIFY(glyphs > 0);
}

void TstLanguageFonts::screenshot()
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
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
    QVERIFY2(object, qPrintable(component.errorString()));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    QVERIFY(window);
    window->setProperty("texts", AllTexts());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT(!(shot = window->grabWindow()).isNull(), 10000);
    QDir().mkpath(QStringLiteral(VELMORA_BUILD_DIR "/art"));
    QVERIFY(shot.save(QStringLiteral(VELMORA_BUILD_DIR "/art/languages.png")));
}

QTEST_MAIN(TstLanguageFonts)
#include "tst_language_fonts.moc"
