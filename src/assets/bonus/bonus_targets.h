#pragma once
// The targets of the bonus range: tin cans that fall off their perch, bottles that shatter,
// bottles tossed up in an arc, and the enamel plates and plain bottles of the table stage.
//
// A can or bottle that has fallen or broken keeps its drawing at `park`, a point of its scene
// that no aim point can bring under the crosshair and that no view shows, so a spent target
// can never be hit, and so counted, again; `park` stays inside the scene, whose bounds the
// pulse scales.

#include <string>

#include "assets/bonus/bonus_palette.h"
#include "engine/clip.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace assets {

struct GlassColours {
  engine::Color glass = {};
  engine::Color light = {};
};

struct CanDef {
  std::string name = {};
  double x = 0, y = 0;      // the middle of its base, in its container
  double scale = 1;         // 1: about 46 x 70
  engine::Color band = {};  // the printed band
  engine::Vec2 park{};      // in the container's space
  double drop = 380;        // how far it falls behind its perch before it is gone
  double lean = 1;          // 1 tips over to the right, -1 to the left
};

struct BottleDef {
  std::string name = {};
  double x = 0, y = 0;  // the middle of its base
  double scale = 1;     // 1: about 36 x 120
  GlassColours colours = {};
  engine::Vec2 park{};
};

// A toss, in the scene's own coordinates of the bottle's middle: it rests out of reach, pops
// up at `from`, hangs at `top` and drops behind cover again at `to`.
struct TossDef {
  std::string name = {};
  engine::Vec2 rest{}, from{}, top{}, to{};
  double scale = 1;
};

// 23 frames: stands on 1; 2 to 22 tip it over and drop it behind its perch; 23 parks it.
engine::ClipPtr makeCan(const CanDef& def);
// 19 frames: whole on 1; 2 to 18 burst it into shards that fall and fade; 19 parks them.
engine::ClipPtr makeBottle(const BottleDef& def);
// 20 frames: rests on 1, 19 and 20; 2 to 18 fly the arc, spinning, slowest at its top.
engine::ClipPtr makeTossedBottle(const TossDef& def);
// A bottle that stays whole (the game hides it when it is hit), standing on its origin.
engine::NodePtr makeStandingBottle(const std::string& name, double scale, const GlassColours& colours);
// An enamel plate centred on its origin, `radius` to its rim.
engine::NodePtr makePlate(const std::string& name, double radius);

namespace glass {
inline constexpr GlassColours kGreen{palette::kGlassGreen, palette::kGlassGreenLight};
inline constexpr GlassColours kBrown{palette::kGlassBrown, palette::kGlassBrownLight};
inline constexpr GlassColours kClear{palette::kGlassClear, palette::kGlassClearLight};
}  // namespace glass

}  // namespace assets
