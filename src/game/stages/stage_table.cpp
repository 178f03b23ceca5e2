#include "game/stages/stage_table.h"

#include "assets/screen_numbers.h"

namespace game {
namespace {

// By stage number: resolver of categories 1 to 3, zone scorer of categories 1, 2 and 4 and of
// category 3, ad slot.
struct ByNumber {
  const char* rangeResolver;
  const char* scorer;
  const char* scorerCategory3;
  int adSlot;
};

constexpr ByNumber kByNumber[10] = {
    {"moveBulletBullet", "metaBod1", "metaBod1", 0},  {"moveBulletBullet2", "metaBod1", "metaBod1", 1},
    {"moveBulletBullet2", "metaBod2", "metaBod1", 0}, {"moveBulletBullet2", "metaBod1", "metaBod1", 2},
    {"moveBulletBullet3", "metaBod1", "metaBod1", 0}, {"moveBulletBullet4", "metaBod1", "metaBod1", 3},
    {"moveBulletBullet4", "metaBod2", "metaBod2", 0}, {"moveBulletBullet5", "metaBod1", "metaBod1", 4},
    {"moveBulletBullet6", "metaBod1", "metaBod1", 0}, {"moveBulletBullet7", "metaBod1", "metaBod1", 5},
};

struct ByCategory {
  const char* fire;
  const char* bounds;
  const char* menu;
  const char* resultMenu;
  bool scope;
};

constexpr ByCategory kByCategory[4] = {
    {"rpClick", "followKeep", "m1Click", "mfClick1", false},
    {"rClick", "followKeep", "m1Clickb", "mfClick1b", false},
    {"rClick", "followKeep", "m1Clickc", "mfClick1c", false},
    {"rClick", "followKeep2", "m1Clickd", "mfClick1d", true},
};

StageRow scoredRow(int category, int stage) {
  const ByNumber& n = kByNumber[stage - 1];
  const ByCategory& c = kByCategory[category - 1];
  const std::string suffix = assets::categorySuffix(category);
  const std::string id = std::to_string(stage) + suffix;
  StageRow row;
  row.label = assets::stageLabel(category, stage);
  row.screen = assets::stageScreen(category, stage);
  row.category = category;
  row.stage = stage;
  row.fireHandler = c.fire;
  row.boundsHandler = c.bounds;
  row.zoneScorer = category == 3 ? n.scorerCategory3 : n.scorer;
  row.resolver = category == 4 ? "moveBulletBulletS" + std::to_string(stage) : n.rangeResolver;
  row.liveResult = "cpuScore" + id;
  row.resultSaver = "saveScore" + id;
  row.unlockHandler = "Uscore1" + suffix;
  row.menuHandler = c.menu;
  row.resultMenuHandler = c.resultMenu;
  row.adSlot = n.adSlot;
  row.scopeMask = c.scope;
  return row;
}

StageRow bonusRow(int stage, const char* fire, const char* bounds, const char* resolver, bool results,
                  const char* menu, const char* close, bool scope) {
  StageRow row;
  row.label = assets::stageLabel(5, stage);
  row.screen = assets::stageScreen(5, stage);
  row.category = 5;
  row.stage = stage;
  row.fireHandler = fire;
  row.boundsHandler = bounds;
  row.resolver = resolver;
  if (results) {
    row.liveResult = "cpuScore2e";
    row.resultSaver = "saveScore2e";
  }
  row.menuHandler = menu;
  row.closeHandler = close;
  row.resultMenuHandler = "mfClick1e";
  row.adSlot = stage;
  row.scopeMask = scope;
  return row;
}

}  // namespace

const std::vector<StageRow>& stageTable() {
  static const std::vector<StageRow> table = [] {
    std::vector<StageRow> rows;
    for (int category = 1; category <= 4; ++category) {
      for (int stage = 1; stage <= 10; ++stage) rows.push_back(scoredRow(category, stage));
    }
    rows.push_back(bonusRow(1, "rpBClick", "followKeepB1", "moveBulletBulletB1", false, "m1Clicke", "c2Click", false));
    rows.push_back(bonusRow(2, "rBClick", "followKeepB1", "moveBulletBulletB2", true, "m2Clicke", "c1Click", false));
    rows.push_back(bonusRow(3, "rB2Click", "followKeep", "moveBulletBulletB3", false, "m1Clicke", "c2Click", false));
    rows.push_back(bonusRow(4, "rB4Click", "followKeep2", "moveBulletBulletB4", false, "m1Clicke", "c2Click", true));
    return rows;
  }();
  return table;
}

const StageRow* stageRow(int screen) {
  for (const StageRow& row : stageTable()) {
    if (row.screen == screen) return &row;
  }
  return nullptr;
}

}  // namespace game
