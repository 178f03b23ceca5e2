#include "platform/pause_gate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// What the gate did, in order, as one line.
struct Effects {
  std::string done;
  void setMuted(bool muted) { done += muted ? "mute " : "unmute "; }
  void cancelAll() { done += "cancel "; }
  void reset() { done += "reset "; }
};

// Only a change of being away acts, and each edge acts once: repeated reports of the same
// state (a window both unfocused and hidden) must not cancel input or restart the clock again.
TEST(PauseGate, ActsOnlyOnTheEdgesOfBeingAway) {
  platform::PauseGate gate;
  Effects e;
  EXPECT_FALSE(gate.update(false, e, e, e));
  EXPECT_TRUE(gate.update(true, e, e, e));
  EXPECT_TRUE(gate.paused());
  EXPECT_FALSE(gate.update(true, e, e, e));
  EXPECT_TRUE(gate.update(false, e, e, e));
  EXPECT_FALSE(gate.paused());
  EXPECT_EQ(e.done, "mute cancel unmute reset ");
}

}  // namespace
