#pragma once
// The stage target: a square card with the scoring rings and, apart from them in a corner, a
// small gold mark that scores on its own.

#include <string>

#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/object_names.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace assets {

struct TargetLook {
  engine::Color card, cardEdge;
  engine::Color ring7, ring8, ring9, bull;
  engine::Color line;  // the edges between the rings
};

namespace targetLooks {
inline constexpr TargetLook kOutdoor{palette::kTargetWhite, palette::kCreamShade, palette::kTargetRed,
                                     palette::kTargetWhite, palette::kTargetRed,  palette::kTargetBull,
                                     palette::kTargetLine};
inline constexpr TargetLook kIndoor{palette::kPaperWhite, palette::kPaperEdge,  palette::kAimBlack,  palette::kAimBlack,
                                    palette::kAimBlack,   palette::kBullOrange, palette::kPaperWhite};
inline constexpr TargetLook kDusk{palette::kDuskCard, palette::kDuskCardEdge, palette::kDuskRing, palette::kDuskCard,
                                  palette::kDuskRing, palette::kBullOrange,   palette::kInk};
inline constexpr TargetLook kLongRange{palette::kSteelPlate, palette::kSteelPlateEdge, palette::kAimBlack,
                                       palette::kSteelPlate, palette::kAimBlack,       palette::kRed,
                                       palette::kSteelDark};
}  // namespace targetLooks

struct MarkedTargetDef {
  std::string name = names::kTarget;
  double x = 0, y = 0;  // the bull's centre
  double radius = 130;  // the outer edge of the scoring ring bod7
  TargetLook look = targetLooks::kOutdoor;
  // Scored by the gold mark alone: the rings are drawn faint and the mark large and haloed.
  bool goldOnly = false;
};

// Half the side of the square card around rings of that radius.
double targetCardHalf(double radius);
// The gold mark's centre, from the bull, in the target's own space.
engine::Vec2 goldMarkOffset(const MarkedTargetDef& def);
// The outer edge of the gold mark's ring gbod9.
double goldMarkRadius(const MarkedTargetDef& def);

// A sprite named def.name with the rings bod7, bod8, bod9 (annuli) and bod10 (the bull), the
// gold mark gbod9 (an annulus) and gbod10 (its centre), and the clear statistics regions stat1
// (the ring face) and stat2 (the gold mark), all direct children.
engine::NodePtr makeMarkedTarget(const MarkedTargetDef& def);

}  // namespace assets
