#pragma once
// How a path is drawn: fills (solid or a two-colour linear gradient) and strokes.

#include <optional>

#include "engine/color.h"
#include "engine/path.h"

namespace engine {

enum class FillRule { NonZero, EvenOdd };

struct LinearGradient {
  Vec2 from{}, to{};
  Color start{}, end{};
};

struct Fill {
  Color color{};
  FillRule rule = FillRule::NonZero;
  std::optional<LinearGradient> gradient;
};

struct Stroke {
  Color color{};
  double width = 1;
};

// One drawn piece of a node's own geometry.
struct DrawItem {
  PathRef path;
  std::optional<Fill> fill;
  std::optional<Stroke> stroke;
};

}  // namespace engine
