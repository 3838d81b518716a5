#pragma once

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// Enumerations whose value names travel as text are sent as their names and compared with what
// arrives by exact, case-sensitive name; the numbers never leave the client. Each such enumeration
// specialises EnumNames with its value names, indexed by value:
//
//   template <> struct EnumNames<TableSpeed> { static constexpr std::array<std::string_view, 2> names{"slow", "fast"};
//   };
template <typename E>
struct EnumNames;

// The name of a value; empty for a number outside the enumeration.
template <typename E>
QString NameOf(E value)
{
    const auto index = static_cast<std::size_t>(value);
    if (index >= EnumNames<E>::names.size())
        return {};
    const std::string_view name = EnumNames<E>::names[index];
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// The value named exactly `text`; nothing for any other text.
template <typename E>
std::optional<E> EnumFromName(const QString& text)
{
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (text == QLatin1String(names[i].data(), static_cast<qsizetype>(names[i].size())))
            return static_cast<E>(i);
    }
    return std::nullopt;
}

// Whether `text` is exactly the name of `value`.
template <typename E>
bool IsName(const QString& text, E value)
{
    return text == NameOf(value);
}
