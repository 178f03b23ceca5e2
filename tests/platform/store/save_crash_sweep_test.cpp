// A play-through that earns, buys and scores on a save file, with a power cut at every sync of
// the store: each time, what the cut would leave is opened as the next start would open it.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "assets/screen_numbers.h"
#include "engine/bounds.h"
#include "engine/node_path.h"
#include "engine/transform.h"
#include "game/save/stage_keys.h"
#include "game/save/stored_values.h"
#include "platform/headless/headless_game.h"
#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"
#include "platform/store/sqlite/sqlite_store.h"
#include "platform/store/watched_vfs.h"

namespace {

using Content = std::vector<std::pair<std::string, engine::StoredValue>>;
using testing_support::RecordingLog;
using testing_support::ScratchDir;
using testing_support::WatchedVfs;

// Odd, so a reward can never stand in for medal coins or a price in the purse's sum.
constexpr double kReward = 211;
// Added back in expectInvariants() once the save shows category 2 as unlocked.
constexpr double kCategory2Price = 300;

// The real store, telling the sweep what each flush had confirmed and what it was making durable.
class WatchedStore final : public engine::Store {
 public:
  explicit WatchedStore(std::unique_ptr<platform::SqliteStore> inner) : inner_(std::move(inner)) {}
  engine::StoredValue read(const std::string& key) const override { return inner_->read(key); }
  void write(const std::string& key, engine::StoredValue value) override { inner_->write(key, std::move(value)); }
  Content all() const override { return inner_->all(); }

  // Stays empty until a flush succeeds, which matches a save that has just been created.
  Content confirmed;
  // Holds a value only while a flush is running.
  std::optional<Content> inFlight;

 protected:
  // Syncs happen inside the inner flush, and crashHere() reads both snapshots from there. So
  // inFlight must be set before the flush, and confirmed may move on only after it succeeds. A
  // failed flush leaves confirmed as it was.
  bool commit() override {
    inFlight = inner_->all();
    const bool ok = inner_->flush();
    if (ok) confirmed = inner_->all();
    inFlight.reset();
    return ok;
  }

 private:
  std::unique_ptr<platform::SqliteStore> inner_;
};

// Gives 0 for a missing key, a value that is no record, a missing field or a field that is no
// number, so stages not yet played add nothing to a sum.
double numberIn(const Content& content, const std::string& key, const std::string& field) {
  for (const auto& [k, value] : content) {
    if (k != key) continue;
    const auto* record = std::get_if<engine::Record>(&value);
    if (!record || !record->contains(field)) return 0;
    return game::numberOf(record->at(field)).value_or(0);
  }
  return 0;
}

// Ranks run from 0 for no medal to 3 for gold, so a caller can ask for "at least silver" with rank
// >= 2.
int medalRankIn(const Content& content, const std::string& key) {
  for (const auto& [k, value] : content) {
    const auto* record = std::get_if<engine::Record>(&value);
    if (k != key || !record || !record->contains("medal1")) continue;
    const std::string medal = game::showText(record->at("medal1"));
    if (medal == "bronze") return 1;
    if (medal == "silver") return 2;
    if (medal == "gold") return 3;
  }
  return 0;
}

// What must hold in every save the game ever leaves on the device.
void expectInvariants(const Content& content, int rewardsPaid, const std::string& where) {
  // Sums the medal money of all 40 stages, the part of the purse that the save itself can account
  // for.
  double earned = 0;
  for (int category = 1; category <= 4; ++category) {
    for (int stage = 1; stage <= 10; ++stage) {
      const std::string medal = game::medalKey(category, stage);
      earned += numberIn(content, medal, "money1");
      const double best = numberIn(content, game::scoreKey(category), game::scoreField(category, stage));
      const int rank = medalRankIn(content, medal);
      // Each check reads "a best this high implies this medal". A best of 65 needs rank 1 here and
      // rank 2 on the next line, and passes the gold check because it is below 90.
      EXPECT_TRUE(best < 30 || rank >= 1) << where << ": best " << best << " of " << medal << " without bronze";
      EXPECT_TRUE(best < 60 || rank >= 2) << where << ": best " << best << " of " << medal << " without silver";
      EXPECT_TRUE(best < 90 || rank >= 3) << where << ": best " << best << " of " << medal << " without gold";
    }
  }
  const double prices = numberIn(content, "levelUnl1", "unlock2") == 2500 ? kCategory2Price : 0;
  // Solves the purse for its rewards. If medals had paid 350, one reward had come in and category
  // 2 was bought, coin1 would be 350 + 211 - 300 = 261, and 261 - 350 + 300 gives 211 back.
  const double rewards = numberIn(content, "levelC1", "coin1") - earned + prices;
  bool matches = false;
  // Any count up to rewardsPaid will do, since a cut may come before the latest reward is saved.
  // Whole numbers of this size are exact in a double, so == is sound.
  for (int paid = 0; paid <= rewardsPaid; ++paid) matches = matches || rewards == paid * kReward;
  EXPECT_TRUE(matches) << where << ": the purse is off its medals, rewards and prices by " << rewards;
}

// Drives the game through its screens while crashHere() inspects the save from inside the store's
// syncs. The two sides meet in store, closed and rewardsPaid, which must therefore be up to date
// before any step that can sync.
class CrashSweep : public ::testing::Test {
 protected:
  // Called before every sync: opens what a cut there would leave, as a new start would.
  void crashHere(const WatchedVfs::Image& image) {
    ++crashes;
    const std::string where = "cut before sync " + std::to_string(crashes);
    const std::string folder = crashDir.file(std::to_string(crashes));
    WatchedVfs::materialise(image, folder);
    {
      RecordingLog log;
      auto reopened = platform::SqliteStore::open(folder + "/save.db", log);
      EXPECT_TRUE(reopened->keepsToFile()) << where;
      // The message is evaluated only when the check fails, so front() is not called on an empty
      // log.
      EXPECT_TRUE(log.lines.empty()) << where << ": " << log.lines.front();
      const Content found = reopened->all();
      // There is no store yet while the file is first opened, and none again while it closes;
      // closed stands in both times, empty at first and the final content later.
      const Content confirmed = store ? store->confirmed : closed;
      // A cut during a flush may fall on either side of the commit, so the old and the new content
      // are both right, but no mixture of them.
      const bool known = found == confirmed || (store && store->inFlight && found == *store->inFlight);
      EXPECT_TRUE(known) << where << ": the save holds neither the confirmed nor the flushing content";
      expectInvariants(found, rewardsPaid, where);
    }
    // The block above has already closed the reopened store, so its folder can be removed.
    std::filesystem::remove_all(folder);
  }

  // Taps the centre of the node's bounds on screen. A failed ASSERT leaves only this helper; the
  // caller carries on.
  void tapAt(const std::string& path) {
    engine::Node* node = engine::findPath(game->root(), path);
    ASSERT_NE(node, nullptr) << path;
    const engine::Vec2 c = engine::screenBounds(*node).centre();
    game->tapAt(c.x, c.y);
  }

  void shootBull() {
    engine::Node& root = game->root();
    engine::Node& scene = *engine::findPath(root, "mc_scene");
    // The bull's centre is found on screen and then converted to mc_scene's own coordinates.
    const engine::Vec2 bull =
        engine::globalToLocal(scene, engine::screenBounds(*engine::findPath(root, "mc_scene/mc_in/t1/bod10")).centre());
    // Subtracting player2's position makes the positions of mcPlayer and player2 add up to the
    // bull.
    engine::findPath(root, "mcPlayer")->x = bull.x - engine::findPath(root, "player2")->x;
    engine::findPath(root, "mcPlayer")->y = bull.y - engine::findPath(root, "player2")->y;
    // Both zeros have to be queued before the tap that fires.
    game->random().queue(0);
    game->random().queue(0);
    tapAt("Fbtn_mc/F_btn1");
    game->tick(20);
  }

  void playFirstStage(int category, int shots) {
    if (game->game().screenLabel() != "gmenu") game->game().moveTo("gmenu");
    tapAt("stage1");
    tapAt("kateg" + std::to_string(category));
    game->tick();
    tapAt("start1");
    // Returns before any shot if the taps led to another screen.
    ASSERT_EQ(game->game().screenLabel(), assets::stageLabel(category, 1));
    for (int shot = 0; shot < shots; ++shot) shootBull();
  }

  void reward() {
    // Counted before delivery, because a sync during deliver() may already hold the new coins, and
    // the purse check would refuse an uncounted reward.
    ++rewardsPaid;
    game->ads()->reward("coins", kReward);
    game->deliver();
  }

  ScratchDir dir;
  ScratchDir crashDir;
  std::unique_ptr<WatchedStore> store;
  // Declared after store and so destroyed before it, as the game was given a raw pointer to that
  // store.
  std::unique_ptr<platform::HeadlessGame> game;
  // What the store had confirmed when it was closed; its close still syncs.
  Content closed;
  int crashes = 0;
  int rewardsPaid = 0;
};

TEST_F(CrashSweep, EveryCutLeavesASaveThatOpensWithNothingConfirmedLost) {
  WatchedVfs vfs(dir.path().string());
  // Set before the store is opened, so that syncs made while creating the file are swept too.
  vfs.onSync([this](const WatchedVfs::Image& image) { crashHere(image); });
  RecordingLog log;
  store = std::make_unique<WatchedStore>(platform::SqliteStore::open(dir.file("save.db"), log));
  platform::HeadlessOptions options;
  options.store = store.get();
  game = std::make_unique<platform::HeadlessGame>(options);

  tapAt("play1");
  playFirstStage(1, 10);
  reward();
  game->game().moveTo("gmenu");
  tapAt("stage1");
  ASSERT_EQ(game->game().screenLabel(), "lmenu");
  tapAt("unlock2");
  // 2500 is also the value by which expectInvariants() recognises the purchase.
  ASSERT_EQ(numberIn(store->all(), "levelUnl1", "unlock2"), 2500) << "category 2 was not bought";
  playFirstStage(2, 7);
  reward();
  ASSERT_GE(numberIn(store->all(), "levelMb1", "money1"), 50) << "the second stage earned nothing";

  // The order matters. The game lets go of the store first, then the confirmed content is copied,
  // and then the store closes. reset() clears the pointer before destroying the store, so syncs
  // during the close compare against closed.
  game.reset();
  closed = store->confirmed;
  store.reset();
  RecordingLog reopenLog;
  auto last = platform::SqliteStore::open(dir.file("save.db"), reopenLog);
  expectInvariants(last->all(), rewardsPaid, "after the run");
  RecordProperty("cuts", crashes);
  // Without a lower bound, a callback that never ran would let the sweep pass with nothing
  // checked.
  EXPECT_GT(crashes, 80);
}

}  // namespace
