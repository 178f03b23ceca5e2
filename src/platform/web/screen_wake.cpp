/*
 * Hands the page's JavaScript each changed wish; awake_ holds the last wish, not whether the lock
 * was granted.
 */
#include "platform/web/screen_wake.h"

#include <emscripten.h>

namespace platform {
namespace {

EM_JS(void, marksman_keep_awake, (int awake), { Module.marksmanDevices.keepAwake(awake != 0); });

}  // namespace

void ScreenWake::want(bool awake) {
  if (awake == awake_) return;
  awake_ = awake;
  marksman_keep_awake(awake ? 1 : 0);
}

}  // namespace platform
