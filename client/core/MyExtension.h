#pragma once

#include <QMetaEnum>
#include <QString>

#include <optional>

namespace MyExtension {

// Splits the text at single blanks and upper-cases each piece's first character, appending one
// blank after every piece: "fast" -> "Fast ", "no limit" -> "No Limit ".
QString ToPascalCase(const QString& text);

// The enum value whose name is `name`, ignoring letter case; nothing for an unknown name.
// E must be declared with Q_ENUM / Q_ENUM_NS.
template <typename E>
std::optional<E> ToEnum(const QString& name)
{
    const QMetaEnum meta = QMetaEnum::fromType<E>();
    for (int i = 0; i < meta.keyCount(); ++i) {
        if (name.compare(QLatin1String(meta.key(i)), Qt::CaseInsensitive) == 0)
            return static_cast<E>(meta.value(i));
    }
    return std::nullopt;
}

} // namespace MyExtension
