#pragma once
// Small builders and a recording probe shared by the engine suites.

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/path.h"

namespace engine::testing {

// Records what ran, in order, so a test can compare the whole sequence at once.
struct Probe {
  std::vector<std::string> log;

  std::function<void()> note(std::string entry) {
    return [this, entry] { log.push_back(entry); };
  }
  Handler handler(std::string name) { return {name, note(name)}; }
};

inline Path rectPath(double x, double y, double w, double h) { return Path().rect(x, y, w, h); }

// A sprite at (x, y) whose own geometry is a filled w by h rectangle from its origin.
inline NodePtr boxSprite(std::string name, double x, double y, double w, double h) {
  NodePtr node = makeSprite(std::move(name));
  node->x = x;
  node->y = y;
  node->graphics.push_back(filled(rectPath(0, 0, w, h), Color::hex(0x808080)));
  return node;
}

// Logs every pointer and touch event that reaches node, as "label kind", into log.
inline void logEveryEvent(Node& node, const std::string& label, std::vector<std::string>& log) {
  const std::pair<EventKind, const char*> kinds[] = {{EventKind::Press, "press"},
                                                     {EventKind::Release, "release"},
                                                     {EventKind::ReleaseOutside, "releaseOutside"},
                                                     {EventKind::Click, "click"},
                                                     {EventKind::Tap, "tap"}};
  for (const auto& [kind, kindName] : kinds) {
    const std::string entry = label + " " + kindName;
    node.handlers(kind).add({entry, [&log, entry] { log.push_back(entry); }});
  }
}

// A shape at (x, y) holding a filled w by h rectangle from its origin.
inline NodePtr boxShape(std::string name, double x, double y, double w, double h) {
  NodePtr node = makeShape(std::move(name), {filled(rectPath(0, 0, w, h), Color::hex(0x404040))});
  node->x = x;
  node->y = y;
  return node;
}

// Worked out by hand rather than through the engine's own transform: translation, then a
// clockwise rotation on a y-down screen, then the scale.
inline Vec2 placeBy(Vec2 origin, double scaleX, double scaleY, double rotationDeg, Vec2 local) {
  const double rad = rotationDeg * kPi / 180.0;
  const double sx = local.x * scaleX, sy = local.y * scaleY;
  return {origin.x + std::cos(rad) * sx - std::sin(rad) * sy, origin.y + std::sin(rad) * sx + std::cos(rad) * sy};
}

}  // namespace engine::testing
