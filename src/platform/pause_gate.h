#pragma once
// Whether the game stands still because the player is away (the window hidden or unfocused,
// the page hidden, the phone held upright), and what turning away or back does.

namespace platform {

class PauseGate {
 public:
  // Answers whether the game paused or resumed on this change. Away, the sound is muted and
  // fingers and keys are let go, since their release would never be reported; back, the clock
  // starts afresh, since time spent away is not the game's time.
  template <typename Sound, typename Input, typename Clock>
  bool update(bool away, Sound& sound, Input& input, Clock& clock) {
    if (away == paused_) return false;
    paused_ = away;
    sound.setMuted(away);
    if (away) {
      input.cancelAll();
    } else {
      clock.reset();
    }
    return true;
  }

  bool paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace platform
