#pragma once

#include <QString>

#include <array>
#include <optional>
#include <string_view>

// Enumerations whose value names travel as text. They are sent as their names and compared with
// what the server sends by exact, case-sensitive name; the numbers never leave the client. This
// header holds the machinery and the enumerations that the lower layers share (pictures, cards);
// net/EnumNames.h adds the protocol's own.

enum class ProfilePictureType { manual, fb, avatar };
enum class FacebookPictureQuality { small = 0, normal = 1, large = 2 };

// Card codes are a rank character ("2".."9", "T", "J", "Q", "K", "A") followed by a suit letter
// ("S", "D", "C", "H", or "J" for the hukum set; the suit is matched ignoring case).
enum class PokerCardSuit { S = 0, D = 1, C = 2, H = 3, J = 4 };
enum class PokerCardRank { two = 0, three, four, five, six, seven, eight, nine, ten, jack, queen, king, ace };

// The value names of each enumeration, indexed by value.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<ProfilePictureType>
{
    static constexpr std::array<std::string_view, 3> names{"manual", "fb", "avatar"};
};
template <>
struct EnumNames<FacebookPictureQuality>
{
    static constexpr std::array<std::string_view, 3> names{"small", "normal", "large"};
};
template <>
struct EnumNames<PokerCardSuit>
{
    static constexpr std::array<std::string_view, 5> names{"S", "D", "C", "H", "J"};
};
template <>
struct EnumNames<PokerCardRank>
{
    static constexpr std::array<std::string_view, 13> names{"two",  "three", "four", "five",  "six",  "seven", "eight",
                                                            "nine", "ten",   "jack", "queen", "king", "ace"};
};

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

// The picture type a stored or received text names: "manual", "fb", and the avatar for any other.
inline ProfilePictureType ProfilePictureTypeFromText(const QString& text)
{
    return EnumFromName<ProfilePictureType>(text).value_or(ProfilePictureType::avatar);
}

// The rank index of a card code's first character ("2" -> 0 ... "A" -> 12); -1 for no rank.
inline int CardRankIndex(QChar rank)
{
    switch (rank.unicode()) {
    case 'A': return 12;
    case 'K': return 11;
    case 'Q': return 10;
    case 'J': return 9;
    case 'T': return 8;
    default: break;
    }
    if (rank >= QLatin1Char('2') && rank <= QLatin1Char('9'))
        return rank.unicode() - '0' - 2;
    return -1;
}

// The suit of a card code's second character, ignoring case; -1 for no suit.
inline int CardSuitIndex(QChar suit)
{
    switch (suit.toUpper().unicode()) {
    case 'S': return static_cast<int>(PokerCardSuit::S);
    case 'D': return static_cast<int>(PokerCardSuit::D);
    case 'C': return static_cast<int>(PokerCardSuit::C);
    case 'H': return static_cast<int>(PokerCardSuit::H);
    case 'J': return static_cast<int>(PokerCardSuit::J);
    default: return -1;
    }
}

// The rank character of a rank index: 8 -> "T" ... 12 -> "A", otherwise index + 2.
inline QString CardRankText(int rank)
{
    switch (rank) {
    case 8: return QStringLiteral("T");
    case 9: return QStringLiteral("J");
    case 10: return QStringLiteral("Q");
    case 11: return QStringLiteral("K");
    case 12: return QStringLiteral("A");
    default: return QString::number(rank + 2);
    }
}
