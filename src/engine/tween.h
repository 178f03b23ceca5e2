#pragma once
// One-shot tweens of a node property over real time, on the back ease-out curve.

#include <vector>

#include "engine/node.h"
#include "engine/properties.h"

namespace engine {

// The standard back ease-out (overshoot 1.70158) at t in [0, 1].
double backEaseOut(double t);

struct TweenDef {
  Property property = Property::X;
  double from = 0;
  double to = 0;
  double seconds = 0.3;
};

class Tweens {
 public:
  // Sets the property to `from` at once; ends any running tween of that node and property.
  void start(Node& node, const TweenDef& def, double nowMs);
  // Sets every running tween's property for the time since it started; finished ones end.
  void update(double nowMs);
  size_t running() const { return tweens_.size(); }

 private:
  struct Running {
    NodeRef node;
    TweenDef def;
    double startMs;
  };
  std::vector<Running> tweens_;
};

}  // namespace engine
