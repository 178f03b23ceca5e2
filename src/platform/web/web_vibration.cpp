#include "platform/web/web_vibration.h"

#include <emscripten.h>

namespace platform {
namespace {

EM_JS(int, marksman_vibration_present, (),
      { return typeof navigator != 'undefined' && typeof navigator.vibrate == 'function' ? 1 : 0; });

// Browsers refuse a vibration without a recent touch and say so in the console; that is all.
EM_JS(void, marksman_vibrate, (int milliseconds), {
  try {
    navigator.vibrate(milliseconds);
  } catch (e) {
  }
});

}  // namespace

std::unique_ptr<WebVibration> WebVibration::openIfPresent() {
  if (marksman_vibration_present() == 0) return nullptr;
  return std::unique_ptr<WebVibration>(new WebVibration());
}

void WebVibration::vibrate(int milliseconds) {
  if (milliseconds > 0) marksman_vibrate(milliseconds);
}

}  // namespace platform
