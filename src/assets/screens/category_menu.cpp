/*
 * Builds the range select screen: backdrop, title, one card for each scored category, and locks
 * over the cards after the first. addCategoryMenuObjects only registers builders, and a node is
 * made when its builder runs. A card is drawn in coordinates centred on itself, its small picture
 * in a 128 by 112 space that kThumb maps onto the card. Cards and locks read their positions from
 * the same layout table, so a lock falls on its card. Later items in a shape paint over earlier
 * ones, so the order of the push_back calls matters.
 */
#include "assets/screens/screens.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "assets/game_numbers.h"
#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/lock.h"
#include "assets/kit/menu_card.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/screen_title.h"
#include "assets/layout.h"
#include "assets/screen_numbers.h"
#include "assets/screens/menu_backdrop.h"
#include "assets/stages/stage_art.h"

namespace assets {
namespace {

using engine::Color;
using engine::DrawItem;

constexpr double kCardW = layout::kCategoryButtonWidth;
constexpr double kCardH = layout::kCategoryButtonHeight;
constexpr double kThumbW = 128, kThumbH = 112;
// The picture's centre: -200 + 18 + 64 = -118, which puts its left edge at -182, 18 inside the
// card's.
constexpr double kThumbX = -kCardW / 2 + 18 + kThumbW / 2;
constexpr double kThumbY = -4;

// The names come from the stages' own art, so a range is called the same on every screen.

const std::string& rangeName(int category) { return stages::categoryArt(category).name; }

constexpr Thumbnail kThumb{{kThumbX, kThumbY}, kThumbW, kThumbH};

// The centre is given in picture coordinates, the radius in card units. The discs go from large to
// small, as each covers the middle of the one before: a radius of 20 gives 20, 13.2 and 6.8.
void addMiniTarget(std::vector<DrawItem>& items, double x, double y, double r) {
  const engine::Vec2 c = kThumb.at(x, y);
  items.push_back(draw::solid(draw::circle(c.x, c.y, r), palette::kTargetRed));
  items.push_back(draw::solid(draw::circle(c.x, c.y, r * 0.66), palette::kTargetWhite));
  items.push_back(draw::solid(draw::circle(c.x, c.y, r * 0.34), palette::kTargetRed));
}

// The bands overlap from back to front (sky to 70, sand from 62, grass from 74), so no gap shows
// between them.
std::vector<DrawItem> outdoorPicture() {
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(kThumb.box(0, 0, kThumbW, 70), palette::kSkyTop, palette::kSkyLow));
  const engine::Vec2 sun = kThumb.at(98, 24);
  items.push_back(draw::solid(draw::circle(sun.x, sun.y, 13), palette::kSun));
  items.push_back(draw::solid(kThumb.box(0, 62, kThumbW, 76), palette::kSand));
  items.push_back(draw::solid(kThumb.box(0, 74, kThumbW, kThumbH), palette::kGrass));
  items.push_back(draw::solid(kThumb.box(0, 92, kThumbW, kThumbH), palette::kGrassLight));
  // The post spans y 65 to 95 and the target 38 to 78. The target is added last, to hide the top
  // of the post.
  const engine::Vec2 post = kThumb.at(64, 80);
  items.push_back(draw::solid(draw::roundRect(post.x, post.y, 6, 30, 2), palette::kWoodDark));
  addMiniTarget(items, 64, 58, 20);
  return items;
}

std::vector<DrawItem> indoorPicture() {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(kThumb.box(0, 0, kThumbW, kThumbH), Color::hex(0x3b4656)));
  items.push_back(draw::solid(kThumb.box(0, 0, kThumbW, 18), Color::hex(0x2a323e)));
  // Three lamps, each 30 wide, inside the ceiling strip that ends at y 18.
  for (double x : {18.0, 64.0, 110.0}) {
    const engine::Vec2 c = kThumb.at(x, 12);
    items.push_back(draw::solid(draw::roundRect(c.x, c.y, 30, 6, 3), palette::kGoldLight));
  }
  items.push_back(
      draw::solid(draw::polygon({kThumb.at(40, 70), kThumb.at(88, 70), kThumb.at(128, 112), kThumb.at(0, 112)}),
                  Color::hex(0x7b848f)));
  // The lane lines follow the floor's perspective: its far edge is 48 wide against 128 near, a
  // factor of 0.375. So x 0, 64 and 128 at the front meet 40, 64 and 88 at the back. Change the
  // floor's corners and this factor together.
  for (double x : {0.0, 64.0, 128.0}) {
    items.push_back(draw::line(kThumb.at(40 + x * 0.375, 70).x, kThumb.at(0, 70).y, kThumb.at(x, 112).x,
                               kThumb.at(0, 112).y, palette::kWhite.withAlpha(0.5), 2));
  }
  // The hanger runs from the ceiling strip down to y 36, one unit behind the top of the target at
  // 52 - 17 = 35.
  items.push_back(draw::line(kThumb.at(64, 18).x, kThumb.at(0, 18).y, kThumb.at(64, 36).x, kThumb.at(0, 36).y,
                             palette::kSteelLight, 2));
  addMiniTarget(items, 64, 52, 17);
  return items;
}

std::vector<DrawItem> duskPicture() {
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(kThumb.box(0, 0, kThumbW, 76), Color::hex(0x4b3b78), Color::hex(0xf08a4b)));
  // The sun reaches down to y 82, and the hills added next cover its lower part, so it appears to
  // be setting.
  const engine::Vec2 sun = kThumb.at(92, 66);
  items.push_back(draw::solid(draw::circle(sun.x, sun.y, 16), Color::hex(0xffc46b)));
  items.push_back(draw::solid(draw::polygon({kThumb.at(0, 64), kThumb.at(30, 56), kThumb.at(70, 66), kThumb.at(106, 58),
                                             kThumb.at(128, 62), kThumb.at(128, 112), kThumb.at(0, 112)}),
                              Color::hex(0x2b2440)));
  items.push_back(draw::solid(kThumb.box(0, 84, kThumbW, kThumbH), Color::hex(0x3a3154)));
  // The faint glow goes behind the post and the bright bulb in front, over the post's top end at y
  // 32.
  const engine::Vec2 lamp = kThumb.at(22, 30);
  items.push_back(draw::solid(draw::circle(lamp.x, lamp.y + 4, 16), palette::kGoldLight.withAlpha(0.3)));
  items.push_back(draw::solid(draw::roundRect(lamp.x, lamp.y + 40, 4, 76, 2), Color::hex(0x1d1830)));
  items.push_back(draw::solid(draw::circle(lamp.x, lamp.y + 4, 6), palette::kGoldLight));
  addMiniTarget(items, 72, 60, 17);
  return items;
}

std::vector<DrawItem> longRangePicture() {
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(kThumb.box(0, 0, kThumbW, 70), Color::hex(0x9fd3f5), palette::kSkyLow));
  items.push_back(draw::solid(draw::polygon({kThumb.at(0, 70), kThumb.at(26, 34), kThumb.at(52, 60), kThumb.at(84, 24),
                                             kThumb.at(128, 66), kThumb.at(128, 112), kThumb.at(0, 112)}),
                              palette::kMountain));
  // The snow cap shares the peak at (84, 24). Its lower corners lie just inside the ridge, which
  // is at about y 33 where the cap's left corner is at 36.
  items.push_back(draw::solid(
      draw::polygon({kThumb.at(84, 24), kThumb.at(94, 36), kThumb.at(84, 34), kThumb.at(76, 36)}), palette::kWhite));
  items.push_back(draw::solid(draw::polygon({kThumb.at(0, 80), kThumb.at(40, 70), kThumb.at(90, 82), kThumb.at(128, 74),
                                             kThumb.at(128, 112), kThumb.at(0, 112)}),
                              palette::kHill));
  // A radius of 7 keeps the target small, as if far off. The scope view goes on after it because
  // it overlays the finished scene.
  addMiniTarget(items, 64, 78, 7);
  addScopeView(items, kThumb, 64, 60, 46, palette::kInk.withAlpha(0.82), palette::kInk);
  return items;
}

std::vector<DrawItem> pictureOf(int category) {
  constexpr std::vector<DrawItem> (*kPictures[])() = {outdoorPicture, indoorPicture, duskPicture, longRangePicture};
  static_assert(std::size(kPictures) == numbers::kScoredCategories);
  // The clamp keeps the index inside the table: category 0 would draw the first picture and 9 the
  // last. The table's order is the category order.
  return kPictures[std::clamp(category, 1, numbers::kScoredCategories) - 1]();
}

// The category must be 1 to kScoredCategories: unlike pictureOf, the position lookup does not
// clamp it.
engine::NodePtr makeCategoryCard(int category) {
  const engine::Vec2 pos = layout::kCategoryButtons[category - 1];
  const std::string name = "kateg" + std::to_string(category);
  engine::NodePtr card = engine::makeSprite(name);
  card->x = pos.x;
  card->y = pos.y;
  // The card takes taps as a whole, so its labels and shapes do not become targets of their own.
  card->mouseChildren = false;

  std::vector<DrawItem> body;
  addRaisedCard(body, kCardW, kCardH);
  card->addChild(draw::shape("body", std::move(body)));

  std::vector<DrawItem> picture = pictureOf(category);
  // The scenes are drawn with square corners. The cream corners must come after the scene to cover
  // them, and the outline last to run cleanly along the rounded edge.
  addRoundedCorners(picture, kThumb, palette::kCream);
  picture.push_back(draw::outline(draw::roundRect(kThumbX, kThumbY, kThumbW, kThumbH, 16), palette::kCreamShade, 3));
  card->addChild(draw::shape("picture", std::move(picture)));

  std::vector<DrawItem> badge;
  // Near the picture's top left corner, at (-176, -54) on the card. With a radius of 19 the badge
  // reaches -195 and -73, still inside the card's edges at -200 and -75.
  const engine::Vec2 b = kThumb.at(6, 6);
  badge.push_back(draw::solid(draw::circle(b.x, b.y + 2, 19), palette::kOrangeDark));
  badge.push_back(draw::solid(draw::circle(b.x, b.y, 19), palette::kOrange));
  card->addChild(draw::shape("badge", std::move(badge)));
  LabelDef number{.text = std::to_string(category), .x = b.x, .y = b.y, .width = 34, .size = 22};
  card->addChild(makeLabel(number));

  // Text starts 20 right of the picture, at -118 + 64 + 20 = -34. The title may then be 200 + 34 -
  // 10 = 224 wide, ending 10 short of the card's right edge.
  const double textX = kThumbX + kThumbW / 2 + 20;
  LabelDef title{.text = rangeName(category),
                 .x = textX,
                 .y = -26,
                 .width = kCardW / 2 - textX - 10,
                 .size = 26,
                 .color = palette::kInk,
                 .align = engine::TextAlign::Left};
  card->addChild(makeLabel(title));
  // At 140 wide this line ends at x 106, clear of the play disc, whose left edge is at 156 - 22 =
  // 134.
  LabelDef stages{.text = "10 STAGES",
                  .x = textX,
                  .y = 14,
                  .width = 140,
                  .size = 21,
                  .color = palette::kSteelDark,
                  .align = engine::TextAlign::Left};
  card->addChild(makeLabel(stages));

  std::vector<DrawItem> go;
  const double gx = kCardW / 2 - 44, gy = 22;
  go.push_back(draw::solid(draw::circle(gx, gy + 3, 22), palette::kGreenDark));
  go.push_back(draw::solid(draw::circle(gx, gy, 22), palette::kGreen));
  for (DrawItem& i : iconItems(Icon::Play, gx + 1, gy, 20, palette::kWhite)) go.push_back(std::move(i));
  card->addChild(draw::shape("go", std::move(go)));
  return card;
}

engine::NodePtr makeTitle() {
  return makeScreenTitle({.name = "lmenu_title", .text = "SELECT RANGE", .y = 168, .size = 56});
}

// Takes the same category range as makeCategoryCard, and reads price, place and caption for that
// one category.
engine::NodePtr makeCategoryLock(int category) {
  const engine::Vec2 pos = layout::kCategoryButtons[category - 1];
  LockDef def{.name = "unlock" + std::to_string(category),
              .x = pos.x,
              .y = pos.y,
              .width = kCardW + 16,
              .height = kCardH + 16,
              .cardWidth = kCardW,
              .cardHeight = kCardH,
              .radius = 24,
              .price = numbers::kCategoryPrices[static_cast<size_t>(category - 1)],
              .caption = rangeName(category)};
  return makeLockOverlay(def);
}

// Over the back button, which here leads to this very screen and only clicks: drawn flat and
// greyed, as a button that goes nowhere. It takes no input, so the button still hears its taps.
engine::NodePtr makeBackCover() {
  // BACK's own button in flat, muted colours, so it hides every pixel of the live one below.
  const ButtonStyle flat{palette::kNavy, palette::kNavyDeep, palette::kNavy, palette::kMuted.withAlpha(0.6)};
  // Place and size come from the shared layout values, so the cover follows the back button if
  // those change.
  engine::NodePtr cover = makeButton({.name = "lmenu_back_cover",
                                      .label = "BACK",
                                      .x = layout::kBackButton.x,
                                      .y = layout::kBackButton.y,
                                      .width = layout::kNavButtonWidth,
                                      .height = layout::kNavButtonHeight,
                                      .radius = 24,
                                      .labelSize = 24,
                                      .style = flat});
  draw::takeNoInput(*cover);
  return cover;
}

}  // namespace

// The z values set the stacking: backdrop 0, title 10, cards 30, back cover 31, locks 40. A lock
// has to stay above its card, and the cover above the button it hides.
void addCategoryMenuObjects(std::vector<engine::PlacedObjectDef>& defs) {
  const std::vector<int> menu = {screen::kCategories};
  defs.push_back({"lmenu_back", [] { return makeMenuBackdrop("lmenu_back"); }, menu, 0, {}});
  defs.push_back({"lmenu_title", makeTitle, menu, 10, {}});
  defs.push_back({"lmenu_back_cover", makeBackCover, menu, 31, {}});
  for (int c = 1; c <= numbers::kScoredCategories; ++c) {
    // The builder captures c by value, since it can run after the loop has ended.
    defs.push_back({"kateg" + std::to_string(c), [c] { return makeCategoryCard(c); }, menu, 30, {}});
  }
  // Starts at 2: the first range has no lock.
  for (int c = 2; c <= numbers::kScoredCategories; ++c) {
    defs.push_back({"unlock" + std::to_string(c), [c] { return makeCategoryLock(c); }, menu, 40, {}});
  }
}

}  // namespace assets
