// Thousands of random touches, taps and clicks over every screen on a fixed seed, checking
// what must always hold.

#include <map>
#include <set>
#include <random>

#include "engine/bounds.h"
#include "engine/input.h"
#include "game/stage_fixture.h"

namespace {

using testing_support::StageFixture;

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
    if (!targets.empty() && uniform(0, 1) < 0.75) return targets[static_cast<size_t>(uniform(0, targets.size()))];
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
};

TEST_F(RandomPlay, InvariantsHoldOverThousandsOfRandomTouches) {
  reachMainMenu();
  game().save().replace("levelC1", {{"coin1", 5000.0}});
  std::map<std::string, int> medals;
  std::map<std::string, double> bests;
  std::set<std::string> screens;
  int resolvedOnStages = 0;
  for (int step = 0; step < 4000; ++step) {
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
      ASSERT_EQ(shotsAfter - shotsBefore, parked ? 1 : 0) << "step " << step;
      resolvedOnStages += parked ? 1 : 0;
    }
    screens.insert(screen());

    ASSERT_GE(savedNumber("levelC1", "coin1"), 0) << "step " << step;
    for (int category = 1; category <= 4; ++category) {
      for (int stage = 1; stage <= 10; ++stage) {
        const std::string suffix = assets::categorySuffix(category);
        const std::string medalKey = "levelM" + suffix + std::to_string(stage);
        const int rank = medalRank(saved(medalKey, "medal1"));
        ASSERT_GE(rank, medals[medalKey]) << medalKey << " at step " << step;
        medals[medalKey] = rank;
        ASSERT_LE(savedNumber(medalKey, "money1"), 100) << medalKey;
        const std::string field = "score" + std::to_string(stage) + suffix;
        const double best = savedNumber("levelU" + std::to_string(category), field);
        ASSERT_GE(best, bests[field]) << field << " at step " << step;
        bests[field] = best;
      }
    }
  }
  for (const std::string& line : headless.log().takeLines()) {
    EXPECT_EQ(line.find("No handler"), std::string::npos) << line;
  }
  // The walk must reach play for the checks above to mean anything.
  EXPECT_GE(screens.size(), 6u);
  EXPECT_GT(resolvedOnStages, 20);
  std::string seen;
  for (const auto& s : screens) seen += s + " ";
  RecordProperty("screens", seen);
  RecordProperty("resolvedOnStages", resolvedOnStages);
}

}  // namespace
