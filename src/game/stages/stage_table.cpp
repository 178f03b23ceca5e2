/*
 * Builds the table of 44 stages that drives stage entry and cleanup. The forty rows of categories
 * 1 to 4 are each put together from two arrays, one by stage number and one by category, while the
 * four bonus rows of category 5 are spelled out as arguments. The table is made on the first call
 * of stageTable and shared by reference from then on. Handler names that do not apply to a stage
 * are left unset, and the users of a row test for empty ones.
 */
#include "game/stages/stage_table.h"

#include "assets/screen_numbers.h"
#include "game/kernel/handler_names.h"

namespace game {
namespace {

using namespace handlers;

// By stage number: resolver of categories 1 to 3, zone scorer of categories 1, 2 and 4 and of
// category 3, ad slot.
struct ByNumber {
  HandlerName rangeResolver;
  HandlerName scorer;
  HandlerName scorerCategory3;
  int adSlot;
};

// Index 0 is stage 1. Even stages have an ad slot of half their number, so stage 6 has slot 3, and
// odd stages have 0. The two scorer columns differ only at stage 3.
constexpr ByNumber kByNumber[10] = {
    {kMoveBulletBullet, kMetaBod1, kMetaBod1, 0},  {kMoveBulletBullet2, kMetaBod1, kMetaBod1, 1},
    {kMoveBulletBullet2, kMetaBod2, kMetaBod1, 0}, {kMoveBulletBullet2, kMetaBod1, kMetaBod1, 2},
    {kMoveBulletBullet3, kMetaBod1, kMetaBod1, 0}, {kMoveBulletBullet4, kMetaBod1, kMetaBod1, 3},
    {kMoveBulletBullet4, kMetaBod2, kMetaBod2, 0}, {kMoveBulletBullet5, kMetaBod1, kMetaBod1, 4},
    {kMoveBulletBullet6, kMetaBod1, kMetaBod1, 0}, {kMoveBulletBullet7, kMetaBod1, kMetaBod1, 5},
};

struct ByCategory {
  HandlerName fire;
  HandlerName bounds;
  HandlerName menu;
  bool scope;
};

constexpr ByCategory kByCategory[4] = {
    {kRpClick, kFollowKeep, kM1Click, false},
    {kRClick, kFollowKeep, kM1Clickb, false},
    {kRClick, kFollowKeep, kM1Clickc, false},
    {kRClick, kFollowKeep2, kM1Clickd, true},
};

// Category must be 1 to 4 and stage 1 to 10, as both arrays are indexed unchecked. For category 3,
// stage 3 the row joins kByNumber[2] with kByCategory[2]: kRClick fires, kMoveBulletBullet2
// resolves and kMetaBod1 scores.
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
  // Category 4 has a resolver of its own for each stage, so the array's range resolver is ignored
  // there.
  row.resolver = category == 4 ? scopeResolver(stage) : n.rangeResolver;
  row.liveResult = liveResult(category, stage);
  row.resultSaver = resultSaver(category, stage);
  row.unlockHandler = stageUnlocker(category);
  row.menuHandler = c.menu;
  row.resultMenuHandler = resultMenu(category);
  row.adSlot = n.adSlot;
  row.scopeMask = c.scope;
  return row;
}

StageRow bonusRow(int stage, HandlerName fire, HandlerName bounds, HandlerName resolver, bool results, HandlerName menu,
                  HandlerName close, bool scope) {
  constexpr int kBonus = 5;
  StageRow row;
  row.label = assets::stageLabel(kBonus, stage);
  row.screen = assets::stageScreen(kBonus, stage);
  row.category = kBonus;
  row.stage = stage;
  row.fireHandler = fire;
  row.boundsHandler = bounds;
  row.resolver = resolver;
  // Without results both names stay unset, and clearRow then skips them.
  if (results) {
    row.liveResult = liveResult(kBonus, stage);
    row.resultSaver = resultSaver(kBonus, stage);
  }
  row.menuHandler = menu;
  row.closeHandler = close;
  row.resultMenuHandler = resultMenu(kBonus);
  // Bonus stages reuse the slots of the scored ones: bonus stage 3 shares slot 3 with stage 6 of
  // the other categories.
  row.adSlot = stage;
  row.scopeMask = scope;
  return row;
}

}  // namespace

const std::vector<StageRow>& stageTable() {
  // The static is initialised once and not changed afterwards, which keeps the pointers handed out
  // by stageRow valid.
  static const std::vector<StageRow> table = [] {
    std::vector<StageRow> rows;
    for (int category = 1; category <= 4; ++category) {
      for (int stage = 1; stage <= 10; ++stage) rows.push_back(scoredRow(category, stage));
    }
    rows.push_back(bonusRow(1, kRpBClick, kFollowKeepB1, kMoveBulletBulletB1, false, kM1Clicke, kC2Click, false));
    rows.push_back(bonusRow(2, kRBClick, kFollowKeepB1, kMoveBulletBulletB2, true, kM2Clicke, kC1Click, false));
    rows.push_back(bonusRow(3, kRB2Click, kFollowKeep, kMoveBulletBulletB3, false, kM1Clicke, kC2Click, false));
    rows.push_back(bonusRow(4, kRB4Click, kFollowKeep2, kMoveBulletBulletB4, false, kM1Clicke, kC2Click, true));
    return rows;
  }();
  return table;
}

// Returns null for a screen that is not a stage, so the result must be tested before use. The
// pointer belongs to the table and must not be deleted.
const StageRow* stageRow(int screen) {
  for (const StageRow& row : stageTable()) {
    if (row.screen == screen) return &row;
  }
  return nullptr;
}

}  // namespace game
