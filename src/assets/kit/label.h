#pragma once
// Labels: the artwork's real text, always the game's one bold font, placed by an anchor point.

#include <optional>
#include <string>
#include <string_view>

#include "assets/kit/palette.h"
#include "engine/text.h"

namespace assets {

struct LabelDef {
  std::string name = {};
  std::string text = {};
  double x = 0, y = 0;  // the anchor: the middle of the line, at the edge the alignment names
  double width = 0;     // 0: wide enough for the text with room to grow
  double height = 0;    // 0: one line of the font
  double size = 28;
  engine::Color color = palette::kWhite;
  engine::TextAlign align = engine::TextAlign::Centre;
};

// A text node whose box stands around the anchor as the alignment says.
engine::TextPtr makeLabel(const LabelDef& def);
// The whole number a text node shows, read as the artwork reads what the game writes.
std::optional<int> numberShown(const engine::Node* node);
// The width the bold font gives the text at that size (one line).
double textWidth(std::string_view text, double size);
// The label over a darker copy set `drop` lower, for fixed text (the copy keeps its words).
void addShadowedLabel(engine::Node& parent, const LabelDef& def, engine::Color shadow, double drop);
// The label ringed by darker copies and a drop shadow, for fixed titles over busy art.
void addOutlinedLabel(engine::Node& parent, const LabelDef& def, engine::Color edge, double thickness);

}  // namespace assets
