/*
 * Pairs protocol enumerations with their text forms: each EnumNames specialization lists the names
 * in the order of the enumerators' values. The values run from 0 without gaps, so an enumerator's
 * value is also the index of its name. Enumerators and names must therefore be added, removed or
 * reordered together.
 */
#pragma once

#include "core/NamedEnums.h"

#include <QString>

#include <array>
#include <optional>
#include <string_view>

// The protocol's enumerations whose value names travel as text (see core/NamedEnums.h).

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

// A specialization has to be declared before the first use that would instantiate EnumNames for
// its type.
template <>
struct EnumNames<PlayerAction>
{
    // For example, sideshow has the value 2 and names[2] is "sideshow".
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
    // The explicit size rejects an eleventh name at compile time, but a forgotten one would only
    // leave an empty view at the end.
    static constexpr std::array<std::string_view, 10> names{
        "player_notification", "player_request",  "player_request_accept", "player_request_decline",
        "game_play_request",   "player_block",    "player_unblock",        "player_unfriend",
        "send_chips",          "personal_message"};
};
