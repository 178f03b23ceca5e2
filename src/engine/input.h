#pragma once
// Touch-point input: every finger taps; the primary finger (or the mouse) also drives the
// pointer with press, release, release outside and click. Events bubble to the root.

#include <map>
#include <vector>

#include "engine/geometry.h"
#include "engine/logical_screen.h"
#include "engine/node.h"

namespace engine {

class Input {
 public:
  // The id the mouse uses among the fingers; it never taps.
  static constexpr int kMouseId = -1;

  explicit Input(Node& root) : root_(root) {}

  void touchDown(int finger, Vec2 screen);
  void touchMove(int finger, Vec2 screen);
  void touchUp(int finger, Vec2 screen);
  void mouseDown(Vec2 screen);
  void mouseMove(Vec2 screen);
  void mouseUp(Vec2 screen);

  // The primary finger's (or the mouse's) last position.
  Vec2 pointer() const { return pointer_; }
  bool anyDown() const { return !fingers_.empty(); }
  // Ends a finger whose lift will never be reported (a cancelled touch, a pause, a lost focus)
  // as a lift off its press target: no tap, no release, no click, and the primary finger's press
  // target hears a release outside, so whatever it holds lets go.
  void cancel(int finger);
  void cancelAll();

  // The target a touch at the point would reach: the topmost event target, or the root.
  Node* targetAt(Vec2 screen) const;

 private:
  struct Finger {
    NodeRef downTarget;
    bool primary = false;
    bool taps = true;
  };

  void down(int id, Vec2 p, bool taps);
  void up(int id, Vec2 p);
  // Runs the handlers of that kind on the target and then on each ancestor.
  void dispatch(Node* target, EventKind kind);
  bool primaryDown() const;

  Node& root_;
  std::map<int, Finger> fingers_;
  Vec2 pointer_{};
};

bool isOnScreen(Vec2 p);
// Whether `node` is `ancestor` or lies below it.
bool isWithin(const Node* node, const Node* ancestor);

}  // namespace engine
