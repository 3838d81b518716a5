/*
 * Sets the application's default font to the Noto Sans family with substitute families for Indic
 * scripts and emoji, sans-serif matching and no hinting.
 */
#include "art/AppFonts.h"

#include <QFont>
#include <QGuiApplication>
#include <QStringList>

namespace AppFonts {

void Apply()
{
    QFont::insertSubstitutions(Family, {QStringLiteral("Noto Sans Devanagari"), QStringLiteral("Noto Sans Gujarati"),
                                        QStringLiteral("Noto Color Emoji")});
    QFont font(Family);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(font);
}

} // namespace AppFonts
