// Thousands of random touches, taps and clicks over every screen on a fixed seed, checking
// what must always hold.

#include <map>
#include <random>
#include <set>

#include "assets/layout.h"
#include "engine/bounds.h"
#include "engine/input.h"
#include "game/stage_fixture.h"

namespace {

using testing_support::StageFixture;

constexpr int kStepsFromEachScreen = 150;

int medalRank(const engine::FieldValue& medal) {
  const auto* text = std::get_if<std::string>(&medal);
  if (!text) return 0;
  if (*text == "bronze") return 1;
  if (*text == "silver") return 2;
  if (*text == "gold") return 3;
  return 0;
}

class RandomPlay : public StageFixture {
 protected:
  // What the store holds, which outlives restarts (the in-memory copies do not).
  engine::FieldValue saved(const std::string& key, const std::string& field) {
    const engine::StoredValue value = headless.store().read(key);
    const auto* record = std::get_if<engine::Record>(&value);
    if (!record || !record->count(field)) return engine::NoValue{};
    return record->at(field);
  }
  double savedNumber(const std::string& key, const std::string& field) {
    return game::numberOf(saved(key, field)).value_or(0);
  }

  std::mt19937 rng{20261223};

  double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

  // The centres of what a player could touch now: every shown event target on screen.
  std::vector<engine::Vec2> touchables() {
    std::vector<engine::Vec2> out;
    collect(headless.root(), out);
    return out;
  }
  void collect(engine::Node& node, std::vector<engine::Vec2>& out) {
    if (!node.visible) return;
    for (const auto& c : node.children()) {
      if (!c->visible) continue;
      if (c->isEventTarget() && c->mouseEnabled) {
        const engine::Rect b = engine::screenBounds(*c);
        const engine::Vec2 centre = b.centre();
        if (!b.empty && engine::isOnScreen(centre)) out.push_back(centre);
      }
      collect(*c, out);
    }
  }

  engine::Vec2 somewhere() {
    auto targets = touchables();
    if (!targets.empty() && uniform(0, 1) < 0.75)
      return targets[static_cast<size_t>(uniform(0, static_cast<double>(targets.size())))];
    return {uniform(-50, 1384), uniform(-50, 800)};
  }

  void randomAction(int step) {
    // On a stage a player mostly shoots.
    if (screen().rfind("lev", 0) == 0 && find("Fbtn_mc/F_btn1") && uniform(0, 1) < 0.5) {
      const engine::Vec2 fire = centreOf("Fbtn_mc/F_btn1");
      headless.tapAt(fire.x, fire.y);
      return;
    }
    const double pick = uniform(0, 1);
    const engine::Vec2 p = somewhere();
    if (pick < 0.35) {
      headless.tapAt(p.x, p.y);
    } else if (pick < 0.5) {
      headless.clickAt(p.x, p.y);
    } else if (pick < 0.65) {
      // Hold the joystick with the first finger and fire with a second.
      const engine::Vec2 j{state()._startX, state()._startY};
      headless.down(1, j.x, j.y);
      headless.move(1, j.x + uniform(-150, 150), j.y + uniform(-150, 150));
      headless.tick(static_cast<int>(uniform(1, 8)));
      headless.tapAt(p.x, p.y);
      headless.up(1, uniform(0, 1334), uniform(0, 750));
    } else if (pick < 0.72) {
      headless.down(7, p.x, p.y);
      headless.move(7, p.x + uniform(-300, 300), p.y + uniform(-300, 300));
    } else if (pick < 0.75) {
      headless.up(7, uniform(-100, 1434), uniform(-100, 850));
    } else if (pick < 0.76 && step % 3 == 0) {
      headless.restart();
    }
  }
  // Goes to the screen labelled label: the intro by a restart, a menu screen as its button
  // would, a stage through its stage button.
  void enter(const std::string& label) {
    // Fingers the walk still holds are lifted off the screen, or the taps below would not count
    // as clicks.
    headless.up(1, -100, -100);
    headless.up(7, -100, -100);
    if (label.empty()) {
      headless.restart();
      return;
    }
    // A stage is left for its own stage-select screen, which takes its handlers off the tick list.
    if (screen().rfind("lev", 0) == 0) game().moveTo("kateg" + std::to_string(categoryOf(screen())));
    reachMainMenu();
    // The category-select screen also sets the stage score back to 0, as every stage exit does.
    if (label != "gmenu") game().moveTo("lmenu");
    if (label == "gmenu" || label == "lmenu") return;
    game().moveTo("kateg" + std::to_string(categoryOf(label)));
    if (label.rfind("kateg", 0) == 0) return;
    headless.tick();  // the stage buttons open in the first tick
    closePanels();
    tap("start" + std::to_string(std::stoi(label.substr(3))));
  }

  // A panel that the walk left open travels with the player; they close it as a player would.
  void closePanels() {
    if (engine::Node* options = find("menu99"); options && options->x == assets::layout::kOptionsShownX) {
      tap("menu99/close1");
    }
    for (const char* panel : {"profile1b", "info1a", "info1ab", "info1ac", "info1ad", "info1ae"}) {
      if (engine::Node* shown = find(panel); shown && shown->y == assets::layout::kPanelShownY) tap(panel);
    }
  }

  // The category of a stage-select screen ("kateg3") or a stage ("lev7d", "lev2e").
  static int categoryOf(const std::string& label) {
    const char last = label.back();
    if (label.rfind("kateg", 0) == 0) return last - '0';
    if (last == 'e') return 5;
    return last >= 'b' && last <= 'd' ? last - 'a' + 1 : 1;
  }

  // What one walk saw.
  struct Walk {
    std::set<std::string> screens;
    int resolvedOnStages = 0;
  };

  // Steps of random play from where the game stands, checking after each what must always hold.
  Walk walk(int steps) {
    Walk seen;
    std::map<std::string, int> medals;
    std::map<std::string, double> bests;
    for (int step = 0; step < steps; ++step) {
      randomAction(step);
      engine::Node* probe = find("Bullet");
      const bool armed = probe && probe->x != 3970;
      const double shotsBefore = savedNumber("levelSt1", "SF1") + savedNumber("levelSt1", "SM1");
      // On a scored stage the statistics counter and the resolver see every shot in one tick.
      const bool scoredStage = headless.runtime().tickList().contains("stats1a") && find("mc_scene/mc_in/t1") &&
                               screen().rfind("lev", 0) == 0;
      headless.tick(static_cast<int>(uniform(1, 4)));
      probe = find("Bullet");
      const bool parked = armed && probe && probe->x == 3970;
      const double shotsAfter = savedNumber("levelSt1", "SF1") + savedNumber("levelSt1", "SM1");
      if (scoredStage) {
        EXPECT_EQ(shotsAfter - shotsBefore, parked ? 1 : 0) << "step " << step;
        if (shotsAfter - shotsBefore != (parked ? 1 : 0)) return seen;
        seen.resolvedOnStages += parked ? 1 : 0;
      }
      seen.screens.insert(screen());

      EXPECT_GE(savedNumber("levelC1", "coin1"), 0) << "step " << step;
      for (int category = 1; category <= 4; ++category) {
        for (int stage = 1; stage <= 10; ++stage) {
          const std::string suffix = assets::categorySuffix(category);
          const std::string medalKey = "levelM" + suffix + std::to_string(stage);
          const int rank = medalRank(saved(medalKey, "medal1"));
          EXPECT_GE(rank, medals[medalKey]) << medalKey << " at step " << step;
          medals[medalKey] = rank;
          EXPECT_LE(savedNumber(medalKey, "money1"), 100) << medalKey;
          const std::string field = "score" + std::to_string(stage) + suffix;
          const double best = savedNumber("levelU" + std::to_string(category), field);
          EXPECT_GE(best, bests[field]) << field << " at step " << step;
          bests[field] = best;
        }
      }
      if (::testing::Test::HasFailure()) return seen;
    }
    for (const std::string& line : headless.log().takeLines()) {
      EXPECT_EQ(line.find("No handler"), std::string::npos) << line;
    }
    std::string names;
    for (const auto& s : seen.screens) names += s + " ";
    RecordProperty("screens", names);
    RecordProperty("resolvedOnStages", seen.resolvedOnStages);
    return seen;
  }
};

TEST_F(RandomPlay, InvariantsHoldOverThousandsOfRandomTouches) {
  reachMainMenu();
  game().save().replace("levelC1", {{"coin1", 5000.0}});
  const Walk seen = walk(4000);
  // The walk must reach play for the checks above to mean anything.
  EXPECT_GE(seen.screens.size(), 6u);
  EXPECT_GT(seen.resolvedOnStages, 20);
}

// Everything bought and every stage open: a walk of random play starts from each screen in
// turn, entered through the menus as a player would, so the last stages of every category and
// every bonus stage are played too.
TEST_F(RandomPlay, InvariantsHoldFromEveryScreenWithEverythingBought) {
  rng.seed(20261224);
  reachMainMenu();
  unlockEverything();
  for (int category = 1; category <= 4; ++category) {
    for (int stage = 1; stage <= 9; ++stage) setBest(category, stage, 30);
  }
  headless.restart();
  std::set<std::string> entered;
  int resolvedOnStages = 0;
  for (const auto& slot : assets::screenSlots()) {
    enter(slot.label);
    ASSERT_EQ(screen(), slot.label) << "entering \"" << slot.label << "\"";
    entered.insert(screen());
    const Walk seen = walk(kStepsFromEachScreen);
    if (HasFailure()) return;
    resolvedOnStages += seen.resolvedOnStages;
  }
  EXPECT_EQ(entered.size(), assets::screenSlots().size());
  EXPECT_GT(resolvedOnStages, 200);
}

}  // namespace
