/*
 * Registers the objects of one stage-select screen for each scored category. addCategory hands
 * over a name, a builder and a stacking number for each object, and the builders make the nodes.
 * tileCentre is the shared layout: tiles, backings, locks, plates and score texts all take their
 * position from it, so they move together when the grid changes. Tiles and score texts are
 * registered under the same generated names that their nodes carry.
 */
#include "assets/select/stage_select.h"

#include <cctype>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "assets/game_numbers.h"
#include "assets/kit/bleed.h"
#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/range_palette.h"
#include "assets/kit/screen_title.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/placement.h"
#include "assets/screen_numbers.h"
#include "assets/select/select_parts.h"
#include "assets/select/stage_locks.h"
#include "assets/stages/range_scenes.h"
#include "assets/stages/scene_parts.h"
#include "assets/stages/stage_art.h"

namespace assets {
namespace {

using engine::DrawItem;
using engine::Vec2;

// Tiles are 176 wide, so 34 units stay free between neighbours.
constexpr double kTileSpacing = 210;
// Two rows of five tiles; the build stops when the stages outgrow them.
constexpr int kTilesPerRow = 5;
// The rows are 206 apart. A lock's pill reaches 131 below its tile's centre and the next row's
// tiles start 75 above theirs, so 206 is the least that keeps them from overlapping.
constexpr double kRowY[] = {300, 506};
static_assert(numbers::kStagesPerCategory <= kTilesPerRow * static_cast<int>(std::size(kRowY)));
using select::kScoreDrop;
constexpr Vec2 kInfoButton{667, 692};
// The stage view behind the tiles looks past the target, so the tiles stand over open range.
constexpr Vec2 kBackdropAim{800, 100};

// Stages count from 1; one beyond the grid would read past the end of kRowY. Stage 7 gives i = 1
// in the second row: one spacing left of the screen's middle, at y 506.
Vec2 tileCentre(int stage) {
  const int i = (stage - 1) % kTilesPerRow;
  return {layout::kScreenWidth / 2 + (i - (kTilesPerRow - 1) / 2.0) * kTileSpacing, kRowY[(stage - 1) / kTilesPerRow]};
}

engine::NodePtr makeBackground(int category) {
  engine::NodePtr back = draw::untouchable("select_back");
  engine::NodePtr far = stages::makeBackdrop(category);
  far->name = "far";
  // The far layer shifts by two thirds of what the scene does, about 533 and 67 against 800 and
  // 100, because distant scenery moves less when the view turns.
  far->x = -kBackdropAim.x / 1.5;
  far->y = -kBackdropAim.y / 1.5;
  back->addChild(std::move(far));
  engine::NodePtr scene = stages::makeStageScene(stages::stageArt(category, 1));
  scene->name = "scene";
  scene->x = -kBackdropAim.x;
  scene->y = -kBackdropAim.y;
  back->addChild(std::move(scene));
  // One piece with the margins around the screen: two translucent pieces would show their seam.
  const double reach = bleed::kReach, tall = bleed::kTopReach;
  std::vector<DrawItem> veil;
  veil.push_back(draw::gradient(bleed::around(0, layout::kScreenWidth, 0, layout::kScreenHeight), 0,
                                layout::kScreenHeight, palette::kNavyDeep.withAlpha(0.82),
                                palette::kNavyDeep.withAlpha(0.55)));
  if (stages::categoryArt(category).scope) {
    // Rectangle and circle share one path, so the band darkens the surroundings and leaves a round
    // view of radius 520. The extra 10 on each side carries the dark past the outer edge of the
    // margins.
    engine::Path scope = stages::box(-reach - 10, -tall - 10, layout::kScreenWidth + 2 * reach + 20,
                                     layout::kScreenHeight + 2 * tall + 20);
    scope.circle(layout::kScreenWidth / 2, 420, 520);
    veil.push_back(draw::band(std::move(scope), palette::kScopeBlack.withAlpha(0.55)));
  }
  // Added last, so that it dims both the far layer and the scene.
  back->addChild(bleed::shape("veil", std::move(veil)));
  return back;
}

engine::NodePtr makeTitle(int category) {
  std::string name = stages::categoryArt(category).name;
  // toupper is undefined for most negative values and a plain char may be negative, hence the
  // cast. The loop changes a local copy of the name.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  LabelDef sub{.text = "CHOOSE A STAGE",
               .x = layout::kScreenWidth / 2,
               .y = 192,
               .size = 22,
               .color = select::accentOf(category).highlight};
  return makeScreenTitle({.name = "select_title", .text = name, .y = 140}, {makeLabel(sub)});
}

engine::NodePtr makeScorePlates() {
  std::vector<DrawItem> items;
  for (int stage = 1; stage <= numbers::kStagesPerCategory; ++stage) {
    const Vec2 c = tileCentre(stage);
    // Spans y 80 to 116 from the tile's centre, which starts 5 below the tile's edge. The outline
    // runs 2 inside it.
    items.push_back(
        draw::solid(draw::roundRect(c.x, c.y + kScoreDrop, 140, 36, 18), palette::kNavyDeep.withAlpha(0.85)));
    items.push_back(draw::outline(draw::roundRect(c.x, c.y + kScoreDrop, 136, 32, 16), palette::kPanelLine, 2));
  }
  engine::NodePtr plates = draw::shape("select_plates", std::move(items));
  return plates;
}

engine::NodePtr makeScoreText(int category, int stage) {
  const Vec2 c = tileCentre(stage);
  LabelDef def{.name = names::bestScoreText(stage, categorySuffix(category)),
               .text = "0pts",
               .x = c.x,
               .y = c.y + kScoreDrop,
               .width = 132,
               .height = 30,
               .size = 22,
               .color = palette::kGoldLight};
  return makeLabel(def);
}

engine::NodePtr makeInfoButton(int category) {
  ButtonDef def{.name = names::kInfoButton,
                .label = "HOW IT WORKS",
                .x = kInfoButton.x,
                .y = kInfoButton.y,
                .width = 340,
                .height = 88,
                .radius = 36,
                .labelSize = 24,
                .style = select::accentOf(category)};
  engine::NodePtr button = makeButton(def);
  // Stands 36 in from the button's left edge, at x -134, and is added to the finished button so
  // that it lies over the face.
  button->addChild(select::infoMark(-def.width / 2 + 36, -3, 16, def.style));
  return button;
}

void addCategory(std::vector<engine::PlacedObjectDef>& defs, int category) {
  // The select screens must be numbered in category order without gaps: category 3 lands on
  // kSelect1 + 2.
  const std::vector<int> span = {screen::kSelect1 + category - 1};
  const Placement add{defs, span};
  // The last number of each call stacks the parts: backings at 25 lie under the tiles at 30, score
  // texts at 31 above those, and locks at 32 over both, which lets a lock's pill hide the score.
  // The panel at 60 covers the rest.
  add(
      "select_back", [category] { return makeBackground(category); }, 0);
  add(
      "select_title", [category] { return makeTitle(category); }, 10);
  add("select_plates", makeScorePlates, 20);
  add(
      "select_backings", [] { return select::makeTileBackings(tileCentre); }, 25);
  add(
      "select_locks", [] { return select::makeTileLocks(tileCentre); }, 32);
  for (int stage = 1; stage <= numbers::kStagesPerCategory; ++stage) {
    // The builder keeps its own copies of category and stage, so it still makes the right tile
    // when it runs after the loop has moved on.
    add(
        names::stageButton(stage),
        [category, stage] { return select::makeStageTile(category, stage, tileCentre(stage)); }, 30);
    add(
        names::bestScoreText(stage, categorySuffix(category)),
        [category, stage] { return makeScoreText(category, stage); }, 31);
  }
  add(
      names::kInfoButton, [category] { return makeInfoButton(category); }, 30);
  add(
      names::kInfoPanel, [category] { return select::makeInfoPanel(category); }, 60);
}

}  // namespace

void addStageSelectObjects(std::vector<engine::PlacedObjectDef>& defs) {
  for (int category = 1; category <= numbers::kScoredCategories; ++category) addCategory(defs, category);
}

}  // namespace assets
