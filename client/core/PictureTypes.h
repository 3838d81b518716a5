#pragma once

#include "core/EnumNames.h"

// Where a player's picture comes from, and the sizes of a Facebook picture; both travel by name.
enum class ProfilePictureType { manual, fb, avatar };
enum class FacebookPictureQuality { small = 0, normal = 1, large = 2 };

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
