#pragma once

#include <QString>

// The app's own text markup: <b>...</b>, <color=name>...</color> and <color=#rrggbb[aa]>...</color>
// (names as in the SVG colour list). Lines are built from the app's markup plus outside text
// (player names, chat, server messages); every piece of outside text goes through Escape first,
// so that whatever it contains is shown as typed and never becomes markup.
namespace RichText {

// Makes `text` literal inside markup.
QString Escape(const QString& text);

// Qt styled text (Text.StyledText) for the markup: the app's tags become <b> and <font color>,
// everything else is shown literally. Unknown or malformed tags are shown as typed; unclosed
// tags are closed at the end; stray closing tags are dropped.
QString ToStyledText(const QString& markup);

// The markup without its tags, as a person reads it.
QString ToPlainText(const QString& markup);

} // namespace RichText
