/*
 * Rebuilds the text piece by piece; an empty piece adds just its blank, so "a  b" becomes "A  B ".
 */
#include "core/MyExtension.h"

#include <QStringList>

namespace MyExtension {

QString ToPascalCase(const QString& text)
{
    QString result;
    const QStringList pieces = text.split(QLatin1Char(' '));
    for (const QString& piece : pieces) {
        if (!piece.isEmpty())
            result += piece.left(1).toUpper() + piece.mid(1);
        result += QLatin1Char(' ');
    }
    return result;
}

} // namespace MyExtension
