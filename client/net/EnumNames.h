#pragma once

#include "game/CardManager.h"
#include "ui/Utility.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

// Enumerations whose value names travel as text. They are sent as their names and compared with
// what the server sends by exact, case-sensitive name; the numbers never leave the client.

enum class PlayerAction { chaal = 0, pack = 1, sideshow = 2, show = 3, timeout = 4 };
enum class TableType { normal = 0, hukum = 1 };
enum class TableSpeed { slow = 0, fast = 1 };
enum class PreCheckAPITypes { update = 0, blocked = 1 };
enum class BuddyTypeData { normal = 0, fb = 1, block = 2 };
enum class PlayerOnlineStatus { online = 0, offline = 1 };
enum class NotificationTypeString {
    player_notification = 0,
    player_request = 1,
    player_request_accept = 2,
    player_request_decline = 3,
    game_play_request = 4,
    player_block = 5,
    player_unblock = 6,
    player_unfriend = 7,
    send_chips = 8,
    personal_message = 9,
};

// The value names of each enumeration, indexed by value.
template <typename E>
struct EnumNames;

template <>
struct EnumNames<PlayerAction>
{
    static constexpr std::array<std::string_view, 5> names{"chaal", "pack", "sideshow", "show", "timeout"};
};
template <>
struct EnumNames<TableType>
{
    static constexpr std::array<std::string_view, 2> names{"normal", "hukum"};
};
template <>
struct EnumNames<TableSpeed>
{
    static constexpr std::array<std::string_view, 2> names{"slow", "fast"};
};
template <>
struct EnumNames<PreCheckAPITypes>
{
    static constexpr std::array<std::string_view, 2> names{"update", "blocked"};
};
template <>
struct EnumNames<BuddyTypeData>
{
    static constexpr std::array<std::string_view, 3> names{"normal", "fb", "block"};
};
template <>
struct EnumNames<PlayerOnlineStatus>
{
    static constexpr std::array<std::string_view, 2> names{"online", "offline"};
};
template <>
struct EnumNames<NotificationTypeString>
{
    static constexpr std::array<std::string_view, 10> names{
        "player_notification", "player_request",  "player_request_accept", "player_request_decline",
        "game_play_request",   "player_block",    "player_unblock",        "player_unfriend",
        "send_chips",          "personal_message"};
};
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
