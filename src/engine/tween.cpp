/*
 * Runs tweens from one list: start replaces and adds entries, update sets values from elapsed time
 * and drops finished ones.
 */
#include "engine/tween.h"

#include <algorithm>

namespace engine {

double backEaseOut(double t) {
  constexpr double s = 1.70158;
  const double u = t - 1;
  return u * u * ((s + 1) * u + s) + 1;
}

void Tweens::start(Node& node, const TweenDef& def, double nowMs) {
  // Entries whose node has gone are swept out here too.
  std::erase_if(tweens_, [&](const Running& r) {
    const NodePtr n = r.node.lock();
    return !n || (n.get() == &node && r.def.property == def.property);
  });
  setProperty(node, def.property, def.from);
  tweens_.push_back({node.weak_from_this(), def, nowMs});
}

void Tweens::update(double nowMs) {
  std::erase_if(tweens_, [&](const Running& r) {
    const NodePtr node = r.node.lock();
    if (!node) return true;
    const double duration = r.def.seconds * 1000.0;
    const double t = duration <= 0 ? 1.0 : std::clamp((nowMs - r.startMs) / duration, 0.0, 1.0);
    // The ease gives exactly 1 at t = 1 (u is 0), so the last update lands on `to`.
    setProperty(*node, r.def.property, r.def.from + (r.def.to - r.def.from) * backEaseOut(t));
    return t >= 1.0;
  });
}

}  // namespace engine
