/*
 * Appends each requested length to a list that takeLengths hands over and empties.
 */
#include "platform/headless/recording_vibration.h"

#include <utility>

namespace platform {

void RecordingVibration::vibrate(int milliseconds) { lengths_.push_back(milliseconds); }

std::vector<int> RecordingVibration::takeLengths() { return std::exchange(lengths_, {}); }

}  // namespace platform
