#pragma once
// The library's sounds by name, spelt once for the library that builds them and the game that
// plays them.

#include <string_view>

namespace assets::sounds {

// A menu button.
inline constexpr std::string_view kClick = "Click1";
// A shot: the gun's report, then its casing. The first category's gun has a lighter pair.
inline constexpr std::string_view kGunShot = "Gfire";
inline constexpr std::string_view kCasing = "Cfire";
inline constexpr std::string_view kLightGunShot = "G2fire";
inline constexpr std::string_view kLightCasing = "C2fire";
// Bonus targets: a bottle breaking, a can knocked over.
inline constexpr std::string_view kBottle = "Bott1";
inline constexpr std::string_view kCan = "Can1";
// A lock bought, or a purse too light to buy it.
inline constexpr std::string_view kUnlock = "Unlock1";
inline constexpr std::string_view kLocked = "Lock1";

}  // namespace assets::sounds
