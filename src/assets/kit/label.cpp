#include "assets/kit/label.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace assets {
namespace {

// Advance widths of DejaVu Sans Bold per 1000 units of size, ASCII 32 to 126; the font has no
// kerning for these, so a line's width is the sum.
constexpr int kAdvance[95] = {348,  456, 521, 838, 696, 1002, 872, 306,  457, 457, 523, 838, 380, 415,  380, 365,
                              696,  696, 696, 696, 696, 696,  696, 696,  696, 696, 400, 400, 838, 838,  838, 580,
                              1000, 774, 762, 734, 830, 683,  683, 821,  837, 372, 372, 775, 637, 995,  837, 850,
                              733,  850, 770, 720, 682, 812,  774, 1103, 771, 724, 725, 457, 365, 457,  838, 500,
                              500,  675, 716, 593, 716, 678,  435, 716,  712, 343, 343, 665, 343, 1042, 712, 687,
                              716,  716, 493, 595, 478, 712,  652, 924,  645, 652, 582, 712, 365, 712,  838};

// The font's ascent plus descent per unit of size.
constexpr double kLineHeight = 1.164;

// A label the game never looks up still gets a name, so a walk down the tree by paths (the
// page's test seam) reaches every word on the screen; the words themselves name it.
std::string pathName(std::string_view text) {
  std::string name = "text:";
  for (const char c : text) name += (c == '/' || c == '\n') ? ' ' : c;
  return name;
}

}  // namespace

std::optional<int> numberShown(const engine::Node* node) {
  const engine::Text* text = engine::asText(const_cast<engine::Node*>(node));
  if (!text) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text->text.data(), text->text.data() + text->text.size(), value);
  if (error != std::errc()) return std::nullopt;
  return value;
}

// Reads UTF-8 by bytes: a lead byte counts as one wide sign, its continuation bytes add nothing,
// and neither do control characters. "A", a minus sign and "1" at size 10 give (774 + 838 + 696) *
// 10 / 1000 = 23.08.
double textWidth(std::string_view text, double size) {
  double units = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Through unsigned char, because a plain char may be signed and would turn bytes above 127
    // negative.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 32 && c < 127) {
      units += kAdvance[c - 32];
    } else if (c >= 0xc0) {
      units += 838;  // the few non-ASCII signs used (minus, multiply) are all this wide
    }
  }
  return units * size / 1000;
}

engine::TextPtr makeLabel(const LabelDef& def) {
  const double w = def.width > 0 ? def.width : std::ceil(textWidth(def.text, def.size) * 1.25 + def.size);
  const double h = def.height > 0 ? def.height : std::ceil(def.size * kLineHeight + 4);
  engine::TextStyle style;
  style.size = def.size;
  style.color = def.color;
  style.align = def.align;
  style.bold = true;
  auto text = std::make_shared<engine::Text>(def.name.empty() ? pathName(def.text) : def.name, def.text, w, h, style);
  switch (def.align) {
    case engine::TextAlign::Left:
      text->x = def.x;
      break;
    case engine::TextAlign::Centre:
      text->x = def.x - w / 2;
      break;
    case engine::TextAlign::Right:
      text->x = def.x - w;
      break;
  }
  text->y = def.y - h / 2;
  return text;
}

void addShadowedLabel(engine::Node& parent, const LabelDef& def, engine::Color shadow, double drop) {
  // The copy gives up its name, so a lookup by name cannot find it instead of the real label.
  LabelDef under = def;
  under.name.clear();
  under.color = shadow;
  under.y += drop;
  parent.addChild(makeLabel(under));
  parent.addChild(makeLabel(def));
}

// Adds fourteen text nodes: the drop copy at twice the thickness below, twelve copies 30 degrees
// apart, then the label. Each offset is taken from def, not from the previous copy, so the shifts
// don't add up.
void addOutlinedLabel(engine::Node& parent, const LabelDef& def, engine::Color edge, double thickness) {
  LabelDef under = def;
  under.name.clear();
  under.color = edge;
  under.y = def.y + thickness * 2;
  parent.addChild(makeLabel(under));
  for (int i = 0; i < 12; ++i) {
    const double a = i * engine::kPi / 6;
    under.x = def.x + thickness * std::cos(a);
    under.y = def.y + thickness * std::sin(a);
    parent.addChild(makeLabel(under));
  }
  parent.addChild(makeLabel(def));
}

}  // namespace assets
