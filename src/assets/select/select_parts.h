#pragma once
// The parts of a stage-select screen: the stage tiles and the category's info panel.

#include "assets/kit/button.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace assets::select {

// A stage tile's size; the closed tile's card under it must not show around its edges.
inline constexpr double kTileW = 176, kTileH = 150;
// From a tile's centre to its best score's plate.
inline constexpr double kScoreDrop = 98;

// The colour a category's buttons and stripes take on its select screen.
ButtonStyle accentOf(int category);
// An "i" in a disc, for the info button.
engine::NodePtr infoMark(double cx, double cy, double radius, const ButtonStyle& style);
// "start<stage>": a one-frame clip taking the clicks of the whole tile, with the stage's number,
// a target that shrinks with the stage, and the medal icons med1 to med3 as direct children
// (hidden until the game lights the stage's medal).
engine::NodePtr makeStageTile(int category, int stage, engine::Vec2 centre);
// "info1a": the category's rules card, waiting below the screen at y 1400 and modal when the
// game shows it at y 400; a tap anywhere closes it.
engine::NodePtr makeInfoPanel(int category);

}  // namespace assets::select
