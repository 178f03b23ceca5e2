/*
 * Builds the table that ties each stage screen to its handlers, ad slot and scope setting. Small
 * tables hold what varies by stage number, by category and by bonus stage, and two row builders
 * combine them. The finished table is built once and shared, and stage cleanup takes the names it
 * removes from these same rows. Changing a handler here therefore changes what cleanup removes as
 * well.
 */
#include "game/stages/stage_table.h"

#include <iterator>

#include "assets/game_numbers.h"
#include "assets/screen_numbers.h"
#include "game/kernel/handler_names.h"

namespace game {
namespace {

using namespace handlers;
using assets::numbers::kBonusCategory;

// By stage number: resolver of categories 1 to 3, zone scorer of categories 1, 2 and 4 and of
// category 3, ad slot.
struct ByNumber {
  HandlerName rangeResolver;
  HandlerName scorer;
  HandlerName scorerCategory3;
  // Even stages carry slots 1 to 5 and odd stages carry 0. Cleanup counts its ad slots from 1, so
  // 0 matches none of them.
  int adSlot;
};

// Entry 0 is stage 1. Stage 3 is the only entry whose two scorers differ: kMetaBod1 in category 3,
// kMetaBod2 in the others.
constexpr ByNumber kByNumber[] = {
    {kMoveBulletBullet, kMetaBod1, kMetaBod1, 0},  {kMoveBulletBullet2, kMetaBod1, kMetaBod1, 1},
    {kMoveBulletBullet2, kMetaBod2, kMetaBod1, 0}, {kMoveBulletBullet2, kMetaBod1, kMetaBod1, 2},
    {kMoveBulletBullet3, kMetaBod1, kMetaBod1, 0}, {kMoveBulletBullet4, kMetaBod1, kMetaBod1, 3},
    {kMoveBulletBullet4, kMetaBod2, kMetaBod2, 0}, {kMoveBulletBullet5, kMetaBod1, kMetaBod1, 4},
    {kMoveBulletBullet6, kMetaBod1, kMetaBod1, 0}, {kMoveBulletBullet7, kMetaBod1, kMetaBod1, 5},
};
static_assert(std::size(kByNumber) == assets::numbers::kStagesPerCategory);

struct ByCategory {
  HandlerName fire;
  HandlerName bounds;
  HandlerName menu;
  bool scope;
};

constexpr ByCategory kByCategory[] = {
    {kRpClick, kFollowKeep, kM1Click, false},
    {kRClick, kFollowKeep, kM1Clickb, false},
    {kRClick, kFollowKeep, kM1Clickc, false},
    {kRClick, kFollowKeep2, kM1Clickd, true},
};
static_assert(std::size(kByCategory) == assets::numbers::kScoredCategories);

// Both arguments count from 1 and index the tables unchecked. Category 3, stage 3 reads
// kByCategory[2] and kByNumber[2], which gives kRClick, kFollowKeep, kMetaBod1 and
// kMoveBulletBullet2.
StageRow scoredRow(int category, int stage) {
  const ByNumber& n = kByNumber[stage - 1];
  const ByCategory& c = kByCategory[category - 1];
  StageRow row;
  row.label = assets::stageLabel(category, stage);
  row.screen = assets::stageScreen(category, stage);
  row.category = category;
  row.stage = stage;
  row.fireHandler = c.fire;
  row.boundsHandler = c.bounds;
  row.zoneScorer = category == 3 ? n.scorerCategory3 : n.scorer;
  // A scope category has its own resolver for each stage, so the rangeResolver column is ignored
  // for it.
  row.resolver = c.scope ? scopeResolver(stage) : n.rangeResolver;
  row.liveResult = liveResult(category, stage);
  row.resultSaver = resultSaver(category, stage);
  row.unlockHandler = stageUnlocker(category);
  row.menuHandler = c.menu;
  row.resultMenuHandler = resultMenu(category);
  row.adSlot = n.adSlot;
  row.scopeMask = c.scope;
  return row;
}

// By bonus stage: each has its own fire, bounds and resolver; only the hits stage keeps results.
struct ByBonusStage {
  HandlerName fire;
  HandlerName bounds;
  HandlerName resolver;
  bool results;
  HandlerName menu;
  HandlerName close;
  bool scope;
};

// Entry 0 is bonus stage 1. Only stage 2 has results, and it also differs from the rest in its
// menu and close handlers.
constexpr ByBonusStage kByBonusStage[] = {
    {kRpBClick, kFollowKeepB1, kMoveBulletBulletB1, false, kM1Clicke, kC2Click, false},
    {kRBClick, kFollowKeepB1, kMoveBulletBulletB2, true, kM2Clicke, kC1Click, false},
    {kRB2Click, kFollowKeep, kMoveBulletBulletB3, false, kM1Clicke, kC2Click, false},
    {kRB4Click, kFollowKeep2, kMoveBulletBulletB4, false, kM1Clicke, kC2Click, true},
};
static_assert(std::size(kByBonusStage) == assets::numbers::kBonusStages);

// The zone scorer and unlock handler are not set for bonus stages and keep the defaults of
// StageRow. So do the two result handlers unless the stage keeps results; cleanup skips names that
// are empty.
StageRow bonusRow(int stage) {
  const ByBonusStage& b = kByBonusStage[stage - 1];
  StageRow row;
  row.label = assets::stageLabel(kBonusCategory, stage);
  row.screen = assets::stageScreen(kBonusCategory, stage);
  row.category = kBonusCategory;
  row.stage = stage;
  row.fireHandler = b.fire;
  row.boundsHandler = b.bounds;
  row.resolver = b.resolver;
  if (b.results) {
    row.liveResult = liveResult(kBonusCategory, stage);
    row.resultSaver = resultSaver(kBonusCategory, stage);
  }
  row.menuHandler = b.menu;
  row.closeHandler = b.close;
  row.resultMenuHandler = resultMenu(kBonusCategory);
  // Bonus stages use their own number as the slot, so slots 1 to 4 are shared with scored stages
  // 2, 4, 6 and 8.
  row.adSlot = stage;
  row.scopeMask = b.scope;
  return row;
}

}  // namespace

const std::vector<StageRow>& stageTable() {
  // Built on the first call and never changed afterwards, so row pointers and references stay
  // valid. Ten stages in each of four categories come first, then four bonus stages, 44 rows in
  // total.
  static const std::vector<StageRow> table = [] {
    std::vector<StageRow> rows;
    for (int category = 1; category <= assets::numbers::kScoredCategories; ++category) {
      for (int stage = 1; stage <= assets::numbers::kStagesPerCategory; ++stage)
        rows.push_back(scoredRow(category, stage));
    }
    for (int stage = 1; stage <= assets::numbers::kBonusStages; ++stage) rows.push_back(bonusRow(stage));
    return rows;
  }();
  return table;
}

// Searches by screen number and gives null when no row has it, so a caller must check before using
// the row.
const StageRow* stageRow(int screen) {
  for (const StageRow& row : stageTable()) {
    if (row.screen == screen) return &row;
  }
  return nullptr;
}

}  // namespace game
