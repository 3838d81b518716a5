#pragma once

// The chips that fly between a mini game's balance and its bets or wins: one leaves every
// kInterval seconds and each flies for kFlightTime.
namespace MiniGameChips {

inline constexpr double kInterval = 0.05;
inline constexpr double kFlightTime = 0.5;

} // namespace MiniGameChips
