/*
 * Turns the app's markup into styled or plain text from one shared parse. Parse yields text pieces
 * with their entities decoded, and open and close pieces whose colours are already checked.
 * ToStyledText escapes the text again and balances the tags with a stack, while ToPlainText keeps
 * the text alone. Escape reverses the entity decoding, so text passed through it comes out of
 * Parse unchanged, as text.
 */
#include "core/RichText.h"

#include <QColor>
#include <QList>
#include <QRegularExpression>

#include <utility>

namespace RichText {

namespace {

// The entities Escape writes, and the characters they stand for.
const std::pair<QLatin1String, QChar> kEntities[] = {
    {QLatin1String("&amp;"), QLatin1Char('&')},  {QLatin1String("&lt;"), QLatin1Char('<')},
    {QLatin1String("&gt;"), QLatin1Char('>')},   {QLatin1String("&quot;"), QLatin1Char('"')},
    {QLatin1String("&#39;"), QLatin1Char('\'')},
};

// "#rrggbb" / "#aarrggbb" for a colour of the markup, or nothing when it names no colour.
QString ColorName(const QString& value)
{
    static const QRegularExpression hex(QStringLiteral("^#([0-9a-fA-F]{6})([0-9a-fA-F]{2})?$"));
    static const QRegularExpression name(QStringLiteral("^[a-zA-Z]+$"));
    const auto match = hex.match(value);
    if (match.hasMatch()) {
        QColor color(QLatin1Char('#') + match.captured(1));
        // The markup puts alpha last but QColor's HexArgb name puts it first: "#ff000080" becomes
        // "#80ff0000". With alpha "ff" or none, the short form is returned.
        if (!match.captured(2).isEmpty())
            color.setAlpha(match.captured(2).toInt(nullptr, 16));
        return color.alpha() == 255 ? color.name(QColor::HexRgb) : color.name(QColor::HexArgb);
    }
    if (name.match(value).hasMatch() && QColor::isValidColor(value))
        return QColor(value).name(QColor::HexRgb);
    return {};
}

enum class Tag { Bold, Color };

struct Piece
{
    enum Kind { Text, Open, Close } kind;
    Tag tag = Tag::Bold;
    QString value; // the literal characters (Text) or the colour (Open of Color)
};

// Splits markup into literal characters (entities decoded) and the app's tags.
QList<Piece> Parse(const QString& markup)
{
    // Anchored with ^ because it is tried at one "<" at a time, on the rest of the markup.
    static const QRegularExpression tagPattern(QStringLiteral("^<(/?)(b|color)(?:=([^<>\\s]+))?>"));
    QList<Piece> pieces;
    QString literal;
    // Must run before a tag piece is appended and once after the loop, or text would land after
    // its tag or be lost.
    auto flush = [&] {
        if (!literal.isEmpty())
            pieces.append({Piece::Text, Tag::Bold, literal});
        literal.clear();
    };
    qsizetype i = 0;
    while (i < markup.size()) {
        const QStringView rest = QStringView(markup).mid(i);
        if (rest.front() == QLatin1Char('<')) {
            const auto match = tagPattern.match(rest);
            if (match.hasMatch()) {
                const bool closing = !match.capturedView(1).isEmpty();
                const Tag tag = match.capturedView(2) == u"b" ? Tag::Bold : Tag::Color;
                const QString value = match.captured(3);
                QString color;
                // Bold tags and closing tags must carry no value, so "<b=x>" stays text; an
                // opening colour tag needs a value that ColorName accepts.
                bool valid = value.isEmpty();
                if (tag == Tag::Color && !closing) {
                    color = ColorName(value);
                    valid = !color.isEmpty();
                }
                if (valid) {
                    flush();
                    pieces.append({closing ? Piece::Close : Piece::Open, tag, color});
                    i += match.capturedLength(0);
                    continue;
                }
            }
        } else if (rest.front() == QLatin1Char('&')) {
            // Each entity is decoded once and the scan moves past it, so "&amp;lt;" gives the text
            // "&lt;" and not "<".
            bool decoded = false;
            for (const auto& [entity, character] : kEntities) {
                if (rest.startsWith(entity)) {
                    literal += character;
                    i += entity.size();
                    decoded = true;
                    break;
                }
            }
            if (decoded)
                continue;
        }
        // Reached by ordinary characters and by a "<" or "&" that starts no valid tag or known
        // entity; taking one character lets the scan go on right behind it.
        literal += rest.front();
        ++i;
    }
    flush();
    return pieces;
}

} // namespace

QString Escape(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Works in a single pass, so the "&" of an entity just written is not escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString ToStyledText(const QString& markup)
{
    QString out;
    // The tags written but not yet closed, innermost last.
    QList<Tag> open;
    for (const Piece& piece : Parse(markup)) {
        switch (piece.kind) {
        case Piece::Text:
            // Line breaks stay line breaks in styled text.
            out += Escape(piece.value).replace(QLatin1Char('\n'), QLatin1String("<br>"));
            break;
        case Piece::Open:
            open.append(piece.tag);
            out += piece.tag == Tag::Bold ? QStringLiteral("<b>")
                                          : QStringLiteral("<font color=\"") + piece.value + QStringLiteral("\">");
            break;
        case Piece::Close: {
            // For "<b><color=red>x</b>" the match is at 0, so the font closes first, then the
            // bold; a later "</color>" finds no match and is dropped.
            const qsizetype at = open.lastIndexOf(piece.tag);
            if (at < 0)
                break;
            // Closing an outer tag closes the ones opened inside it, so the output stays nested.
            while (open.size() > at) {
                out += open.takeLast() == Tag::Bold ? QStringLiteral("</b>") : QStringLiteral("</font>");
            }
            break;
        }
        }
    }
    while (!open.isEmpty())
        out += open.takeLast() == Tag::Bold ? QStringLiteral("</b>") : QStringLiteral("</font>");
    return out;
}

QString ToPlainText(const QString& markup)
{
    QString out;
    for (const Piece& piece : Parse(markup)) {
        if (piece.kind == Piece::Text)
            out += piece.value;
    }
    return out;
}

} // namespace RichText
