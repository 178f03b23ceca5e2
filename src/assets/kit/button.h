#pragma once
// Buttons: a rounded, shaded body and a centred label; the button itself takes the input.

#include <string>

#include "assets/kit/icon.h"
#include "assets/kit/palette.h"
#include "engine/node.h"

namespace assets {

struct ButtonStyle {
  engine::Color face = {};
  engine::Color lip = {};        // the darker edge the face stands on
  engine::Color highlight = {};  // the sheen across the face's upper half
  engine::Color text = palette::kWhite;
};

namespace buttons {
inline constexpr ButtonStyle kGreen{palette::kGreen, palette::kGreenDark, palette::kGreenLight};
inline constexpr ButtonStyle kOrange{palette::kOrange, palette::kOrangeDark, palette::kOrangeLight};
inline constexpr ButtonStyle kBlue{palette::kBlue, palette::kBlueDark, palette::kBlueLight};
inline constexpr ButtonStyle kRed{palette::kRed, palette::kRedDark, palette::kRedLight};
inline constexpr ButtonStyle kGold{palette::kGold, palette::kGoldDark, palette::kGoldLight, palette::kInk};
inline constexpr ButtonStyle kSteel{palette::kSteel, palette::kSteelDark, palette::kSteelLight};
inline constexpr ButtonStyle kPanel{palette::kPanelLight, palette::kNavyDeep, palette::kPanelLine};
}  // namespace buttons

struct ButtonDef {
  std::string name = {};
  std::string label = {};
  double x = 0, y = 0;  // the centre
  double width = 280, height = 84;
  double radius = 24;  // a radius of half the height or more makes a pill (or a disc)
  double labelSize = 30;
  ButtonStyle style = buttons::kGreen;
  Icon icon = Icon::None;
  double iconSize = 0;  // 0: in proportion to the height
};

// A sprite named def.name with children "body" and "label"; its children take no input.
engine::NodePtr makeButton(const ButtonDef& def);
// Gives an existing node (a clip used as a button, say) the button's name, place and look.
void dressButton(engine::Node& node, const ButtonDef& def);
// The body alone: shadow, lip, face and sheen, centred on (0, 0).
engine::NodePtr makeButtonBody(const std::string& name, double width, double height, double radius,
                               const ButtonStyle& style);
// "menu1" of every stage, centred on (x, y): a gear and "MENU", so it never reads as a pause.
engine::NodePtr makeInStageMenuButton(double x, double y);

}  // namespace assets
