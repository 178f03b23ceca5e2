#pragma once
// The logical screen every layer works in: 1334 by 750, letterboxed onto the real one.

namespace engine {

inline constexpr double kScreenWidth = 1334;
inline constexpr double kScreenHeight = 750;

}  // namespace engine
