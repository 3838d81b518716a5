/*
 * Feeds the app's markup and outside text through RichText and checks the two results a screen can
 * need: the plain text and the styled text. Outside text goes through Escape first and is then
 * joined to the app's own tags, and the joined line is what ToPlainText and ToStyledText get. The
 * last test checks the same split on a TextWidget. The tests share no state, and each slot ending
 * in _data fills the rows that the slot of the same name runs through one by one.
 */
#include "core/RichText.h"
#include "ui/Widgets.h"

#include <QTextDocument>
#include <QtTest>

// The app's markup and the escaping of outside text: whatever a player or the server sends is
// shown as typed, never as markup.
class TestRichText : public QObject
{
    Q_OBJECT

private slots:
    void outsideTextShowsAsTyped_data();
    void outsideTextShowsAsTyped();
    void appMarkupBecomesStyledText_data();
    void appMarkupBecomesStyledText();
    void chatLineKeepsOnlyTheAppsMarkup();
    void textWidgetEscapesPlainText();
};

void TestRichText::outsideTextShowsAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("bold tag") << "<b>hi</b>";
    QTest::newRow("colour tag") << "<color=red>free chips</color>";
    QTest::newRow("image") << "<img src=\"file:///etc/passwd\">";
    QTest::newRow("link") << "<a href=\"https://evil.example\">click</a>";
    QTest::newRow("font") << "<font color=red size=50>BIG</font>";
    // Typed entities must survive as typed: the four characters &lt; have to read back as those
    // four characters, not as a single <.
    QTest::newRow("entity") << "&lt;b&gt; &amp; &quot; &#39;";
    QTest::newRow("half tag") << "<b";
    QTest::newRow("closing only") << "</color></b>";
    QTest::newRow("quotes") << "it's \"fine\"";
    QTest::newRow("unicode") << QString::fromUtf8("नमस्ते <b>ગુજરાતી</b> 🎉");
    QTest::newRow("newline") << "line one\nline <two>";
    QTest::newRow("empty") << "";
}

void TestRichText::outsideTextShowsAsTyped()
{
    QFETCH(QString, text);
    const QString markup = QStringLiteral("<b><color=yellow>You</color></b> : ") + RichText::Escape(text);
    // The app's tags vanish from the plain text while tags in the escaped part stay, so the bold
    // tag row gives "You : <b>hi</b>".
    QCOMPARE(RichText::ToPlainText(markup), QStringLiteral("You : ") + text);

    const QString styled = RichText::ToStyledText(markup);
    // The only tags in the styled text are the app's own.
    QString stripped = styled;
    // Takes out exactly the tags the prefix can produce, yellow having become #ffff00, and the
    // line break. Any < or > left over must then come from the outside text and fails the row.
    stripped.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
    stripped.remove(QStringLiteral("<font color=\"#ffff00\">")).remove(QStringLiteral("</font>"));
    stripped.remove(QStringLiteral("<br>"));
    QVERIFY2(!stripped.contains(QLatin1Char('<')) && !stripped.contains(QLatin1Char('>')), qPrintable(styled));
    // Styled text drawn by a Text element reads back as the typed text.
    QTextDocument document;
    document.setHtml(styled);
    QCOMPARE(document.toPlainText()
                 .replace(QChar::ParagraphSeparator, QLatin1Char('\n'))
                 .replace(QChar::LineSeparator, QLatin1Char('\n')),
             QStringLiteral("You : ") + text);
}

void TestRichText::appMarkupBecomesStyledText_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("styled");
    QTest::newRow("bold") << "<b>Pot</b>"
                          << "<b>Pot</b>";
    QTest::newRow("named colour") << "<color=yellow>You</color>"
                                  << "<font color=\"#ffff00\">You</font>";
    QTest::newRow("hex colour") << "<color=#1E90FF>blue</color>"
                                << "<font color=\"#1e90ff\">blue</font>";
    // The app writes the alpha last and the styled text wants it first, so #ff000080 turns into
    // #80ff0000.
    QTest::newRow("hex with alpha") << "<color=#ff000080>half</color>"
                                    << "<font color=\"#80ff0000\">half</font>";
    QTest::newRow("nested") << "<b><color=red>x</color></b>"
                            << "<b><font color=\"#ff0000\">x</font></b>";
    // A tag still open at the end of the text is closed there.
    QTest::newRow("unclosed") << "<b>open"
                              << "<b>open</b>";
    // Closing the outer bold closes the colour inside it first, so the output stays properly
    // nested. The later </color> then finds nothing open and is dropped, which leaves y unstyled.
    QTest::newRow("crossed") << "<b><color=red>x</b>y</color>"
                             << "<b><font color=\"#ff0000\">x</font></b>y";
    QTest::newRow("stray close") << "a</b>b"
                                 << "ab";
    // A refused opening tag is shown as typed and opens nothing, so its </color> is a stray close
    // and disappears.
    QTest::newRow("unknown colour") << "<color=notacolour>x</color>"
                                    << "&lt;color=notacolour&gt;x";
    QTest::newRow("colour injection") << "<color=red onload=x>y</color>"
                                      << "&lt;color=red onload=x&gt;y";
    QTest::newRow("bold with value") << "<b=1>x</b>"
                                     << "&lt;b=1&gt;x";
    // For a tag name the app does not have, the closing tag is shown as typed too, unlike a stray
    // </b> or </color>.
    QTest::newRow("other tag") << "<i>x</i>"
                               << "&lt;i&gt;x&lt;/i&gt;";
    QTest::newRow("bare ampersand") << "Tom & Jerry"
                                    << "Tom &amp; Jerry";
}

void TestRichText::appMarkupBecomesStyledText()
{
    QFETCH(QString, markup);
    QFETCH(QString, styled);
    QCOMPARE(RichText::ToStyledText(markup), styled);
}

void TestRichText::chatLineKeepsOnlyTheAppsMarkup()
{
    const QString name = QStringLiteral("<color=red>Admin</color>");
    const QString message = QStringLiteral("<b>hi</b>");
    // Only the two outside parts are escaped. Escaping the whole line would turn the app's own
    // bold and green into visible text.
    const QString line = QStringLiteral("<b><color=#00ff00>") + RichText::Escape(name) +
                         QStringLiteral("</color></b> : ") + RichText::Escape(message);
    QCOMPARE(RichText::ToStyledText(line),
             QStringLiteral(
                 "<b><font color=\"#00ff00\">&lt;color=red&gt;Admin&lt;/color&gt;</font></b> : &lt;b&gt;hi&lt;/b&gt;"));
}

void TestRichText::textWidgetEscapesPlainText()
{
    QObject owner;
    TextWidget text(&owner, QStringLiteral("txtChat"));
    text.SetText(QStringLiteral("<img src=x>"));
    QCOMPARE(text.plainText(), QStringLiteral("<img src=x>"));
    QCOMPARE(text.styledText(), QStringLiteral("&lt;img src=x&gt;"));
    // SetMarkup reads tags where SetText shows them, so a caller has to escape the outside part
    // itself before adding the tags.
    text.SetMarkup(QStringLiteral("<b>") + RichText::Escape(QStringLiteral("a<b")) + QStringLiteral("</b>"));
    QCOMPARE(text.plainText(), QStringLiteral("a<b"));
    QCOMPARE(text.styledText(), QStringLiteral("<b>a&lt;b</b>"));
}

QTEST_MAIN(TestRichText)
#include "tst_rich_text.moc"
