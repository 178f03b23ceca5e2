#include "assets/ads/house_ad_cards.h"

#include <array>

#include "assets/kit/button.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/layout.h"

namespace assets {
namespace {

struct Pitch {
  const char* headline;
  const char* line;
  engine::Color accent;
};

constexpr std::array<Pitch, 4> kPitches = {{
    {"LONG RANGE", "A valley, a scope and a target you can barely see.", palette::kBlue},
    {"BONUS RANGE", "Cans on the fence, bottles on the tables. Beat the clock!", palette::kOrange},
    {"GO FOR GOLD", "Ninety points in ten shots pays fifty coins.", palette::kGold},
    {"DUSK RANGE", "The lamps are on. Steady hands only.", palette::kRed},
}};

const Pitch& pitch(int index) { return kPitches[static_cast<size_t>(index) % kPitches.size()]; }

engine::NodePtr makeCard(const Pitch& p, const char* kicker) {
  auto card = engine::makeSprite("houseAd");
  using layout::kScreenHeight;
  using layout::kScreenWidth;
  card->graphics.push_back(engine::filled(engine::Path().rect(0, 0, kScreenWidth, kScreenHeight),
                                          engine::Color::hex(0x05080d, 0.86)));
  card->graphics.push_back(engine::filled(engine::Path().roundedRect(217, 105, 900, 540, 36), palette::kNavy));
  card->graphics.push_back(engine::filled(engine::Path().roundedRect(217, 105, 900, 150, 36), p.accent));
  card->graphics.push_back(engine::filled(engine::Path().rect(217, 200, 900, 55), p.accent));
  // A target as the card's picture.
  for (int ring = 0; ring < 4; ++ring) {
    const engine::Color c = ring % 2 == 0 ? palette::kCream : palette::kRed;
    card->graphics.push_back(engine::filled(engine::Path().circle(667, 420, 110 - ring * 26), c));
  }
  card->addChild(makeLabel({.name = "kicker", .text = kicker, .x = 667, .y = 140, .size = 24,
                            .color = palette::kInk}));
  card->addChild(makeLabel({.name = "headline", .text = p.headline, .x = 667, .y = 200, .size = 54}));
  card->addChild(makeLabel({.name = "pitch", .text = p.line, .x = 667, .y = 576, .size = 24,
                            .color = palette::kMuted}));
  auto close = makeButton({.name = "close", .label = "", .x = 1080, .y = 142, .width = 64, .height = 64,
                           .radius = 32, .style = buttons::kSteel, .icon = Icon::Close});
  card->addChild(close);
  return card;
}

}  // namespace

engine::NodePtr makeInterstitialCard(int index) { return makeCard(pitch(index), "SPONSORED BY MARKSMAN"); }

engine::NodePtr makeVideoCard(int index) {
  auto card = makeCard(pitch(index), "WATCH TO EARN 50 COINS");
  auto progress = engine::makeSprite("progress");
  progress->x = 317;
  progress->y = 618;
  progress->graphics.push_back(engine::filled(engine::Path().roundedRect(0, -9, 700, 18, 9), palette::kNavyDeep));
  auto fill = engine::makeShape("fill", {engine::filled(engine::Path().roundedRect(0, -9, 700, 18, 9), palette::kGold)});
  fill->scaleX = 0;
  progress->addChild(fill);
  card->addChild(progress);
  return card;
}

}  // namespace assets
