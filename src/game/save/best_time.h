#pragma once
// Best times of the timed bonus stages: the stopwatch's text form and the keys they are kept under.

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The two plain-text keys of one timed stage: the time as shown, and in milliseconds.
struct BestTimeKeys {
  std::string_view text;
  std::string_view milliseconds;
};

inline constexpr BestTimeKeys kBestTimeLev1e{"levelT1", "levelT2"};
inline constexpr BestTimeKeys kBestTimeLev3e{"levelT1b", "levelT2b"};
inline constexpr BestTimeKeys kBestTimeLev4e{"levelT1c", "levelT2c"};

// What the bonus category screen shows where no best time is stored yet; dots, unlike a time.
inline constexpr std::string_view kNoBestTimeText = "00.00.0";

// The stopwatch text mm:ss.t of ms milliseconds: minutes wrap at 60, tenths are cut, not
// rounded; a negative count shows as 00:00.0.
std::string toTimeCode(std::int32_t ms);

}  // namespace game
