#pragma once
// Coins: the coin pictogram, and a coin with its amount beside it.

#include <string>

#include "assets/kit/palette.h"
#include "engine/node.h"

namespace assets {

// A gold coin centred on its origin.
engine::NodePtr makeCoinIcon(const std::string& name, double radius);

struct CoinDisplayDef {
  std::string name = {};
  std::string textName = "amount";
  std::string amount = "0";
  double x = 0, y = 0;  // the coin's centre; the amount reads to its right
  double radius = 18;
  double textSize = 28;
  double textWidth = 120;
  engine::Color textColor = palette::kWhite;
};

// A sprite holding the coin and a left-aligned text named def.textName.
engine::NodePtr makeCoinDisplay(const CoinDisplayDef& def);

}  // namespace assets
