/*
 * Checks how a store that answers reads from memory passes its writes to a device that may reply
 * later. A flush hands the pending writes to send(), where the scripted device lands them, refuses
 * them or holds them in transit as the next queued answer says. A held commit ends when the test
 * calls settleOldest(), which reports back through settled() and may set off the next commit. The
 * tests compare what the store reads, what reached content, what was sent and what the notice
 * tells the player.
 */
#include "platform/store/queued/queued_store.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/store/recording_log.h"

namespace {

using engine::Record;
using engine::StoredValue;
using platform::QueuedStore;
using testing_support::RecordingLog;

// A device that answers as each test scripts it and keeps what lands, the way the page's
// IndexedDB does: a travelling commit lands or is refused only when the test settles it.
class ScriptedDevice final : public QueuedStore {
 public:
  enum class Answer { LandAtOnce, Travel, RefuseAtOnce };

  explicit ScriptedDevice(engine::Log& log) : QueuedStore(log) {}

  static std::unique_ptr<ScriptedDevice> withoutDevice(engine::Log& log) {
    auto store = std::make_unique<ScriptedDevice>(log);
    // The first text goes to the log and the second becomes the reason in the player's notice.
    store->keepInMemoryOnly({"No storage", "This browser lets the game keep nothing."});
    return store;
  }

  void holdAtStart(const std::string& key, StoredValue value) {
    // The value is on both sides, as if an earlier run had saved it. adopt() comes first because
    // the move on the next line gives the value away.
    adopt(key, value);
    content[key] = std::move(value);
  }

  // The commit that travels longest lands, or is refused when a reason is given.
  void settleOldest(const Refusal* reason = nullptr) {
    // Calling front() on an empty deque is undefined. A failed assertion leaves only this helper;
    // the calling test runs on.
    ASSERT_FALSE(inTransit.empty());
    const auto [id, writes] = inTransit.front();
    // The entry is copied out and removed before settled() runs, because settled() can send the
    // waiting writes at once and so add a new entry to inTransit.
    inTransit.pop_front();
    if (!reason) {
      for (const auto& [key, value] : writes) content[key] = value;
    }
    settled(id, reason);
  }

  std::deque<Answer> answers;
  std::deque<std::pair<int, Writes>> inTransit;
  Writes content;
  std::vector<Writes> sent;
  Refusal refusal{"QuotaExceededError: full", "The storage is full."};

 protected:
  Sent send(int id, const Writes& writes, Refusal& out) override {
    sent.push_back(writes);
    // Each scripted answer serves one commit and an empty script means travelling: with
    // {RefuseAtOnce} the first commit is refused and the second travels.
    const Answer answer = answers.empty() ? Answer::Travel : answers.front();
    if (!answers.empty()) answers.pop_front();
    switch (answer) {
      case Answer::LandAtOnce:
        for (const auto& [key, value] : writes) content[key] = value;
        return Sent::Landed;
      case Answer::Travel:
        inTransit.emplace_back(id, writes);
        return Sent::Travelling;
      case Answer::RefuseAtOnce:
        // The reason is filled in only for a refusal at once; a later refusal reaches the store
        // through settled() instead.
        out = refusal;
        return Sent::Refused;
    }
    return Sent::Refused;
  }
};

Record coins(double n) { return {{"coin1", n}}; }
Record medal(const std::string& name) { return {{"medal1", name}, {"money1", 25.0}}; }

class QueuedStoreTest : public ::testing::Test {
 protected:
  RecordingLog log;
  ScriptedDevice store{log};
};

TEST_F(QueuedStoreTest, ReadsSeeEveryWriteWhileTheDeviceHoldsOnlyWhatLanded) {
  store.holdAtStart("levelC1", coins(10));
  store.write("levelC1", coins(35));
  EXPECT_EQ(store.read("levelC1"), StoredValue{coins(35)});
  // True although the commit has only set out: with no refusal so far, a travelling commit counts
  // as kept. After a refusal the same call answers false until a commit lands.
  EXPECT_TRUE(store.flush());
  EXPECT_TRUE(store.travelling());
  EXPECT_EQ(store.read("levelC1"), StoredValue{coins(35)});
  EXPECT_EQ(store.content.at("levelC1"), StoredValue{coins(10)});
  // The key is both on the device and pending, yet it is listed once.
  EXPECT_EQ(store.all().size(), 1u);

  store.settleOldest();
  EXPECT_FALSE(store.travelling());
  EXPECT_EQ(store.content.at("levelC1"), StoredValue{coins(35)});
  EXPECT_EQ(store.notice(), engine::StoreNotice{});
}

TEST_F(QueuedStoreTest, AFlushWhileOneTravelsWaitsAndThenCarriesEverythingSince) {
  store.write("levelM1", medal("bronze"));
  store.flush();
  store.write("levelC1", coins(25));
  store.flush();
  store.write("levelSt1", Record{{"SF1", 1.0}, {"SM1", 0.0}});
  store.flush();
  ASSERT_EQ(store.sent.size(), 1u) << "one commit travels at a time";

  // No further flush is called; the answer to the first commit is itself what sends the two writes
  // that waited.
  store.settleOldest();
  ASSERT_EQ(store.sent.size(), 2u);
  EXPECT_EQ(store.sent[1].size(), 2u) << "the waiting flushes go as one unit";
  EXPECT_TRUE(store.content.contains("levelM1"));
  EXPECT_FALSE(store.content.contains("levelC1"));
  store.settleOldest();
  EXPECT_TRUE(store.content.contains("levelC1") && store.content.contains("levelSt1"));
}

TEST_F(QueuedStoreTest, ABatchSendsOneCommit) {
  {
    // The batch holds back both flushes until it is destroyed, so the inner scope has to close
    // before sent is examined.
    engine::StoreBatch batch(&store);
    store.write("levelU1", Record{{"score1", 35.0}});
    store.flush();
    store.write("levelM1", medal("bronze"));
    store.flush();
  }
  ASSERT_EQ(store.sent.size(), 1u);
  EXPECT_EQ(store.sent[0].size(), 2u);
}

// However the device refuses (at once, or once the commit has travelled), nothing of the
// commit lands, everything stays pending, the player is told, and the next flush lands it all.
class RefusedCommit : public QueuedStoreTest, public ::testing::WithParamInterface<ScriptedDevice::Answer> {
 protected:
  // Brings both kinds of refusal to the same point: two writes pending, none landed and the script
  // used up, so that later commits travel unless a test sets new answers.
  void refuseFirstCommit() {
    store.answers = {GetParam()};
    store.write("levelU1", Record{{"score1", 90.0}});
    store.write("levelM1", medal("gold"));
    store.flush();
    if (GetParam() == ScriptedDevice::Answer::Travel) store.settleOldest(&store.refusal);
  }
};

TEST_P(RefusedCommit, LeavesTheDeviceAsItWasKeepsEverythingAndSaysSo) {
  store.holdAtStart("levelC1", coins(100));
  refuseFirstCommit();
  EXPECT_EQ(store.content.size(), 1u) << "no write of the refused commit landed";
  EXPECT_EQ(store.pendingCount(), 2u);
  EXPECT_EQ(store.read("levelM1"), StoredValue{medal("gold")});
  EXPECT_EQ(store.notice(), (engine::StoreNotice{.kept = false, .why = "The storage is full."}));
  EXPECT_TRUE(log.mentions("Save flush failed, 2 writes kept for the next flush: QuotaExceededError: full"));

  store.write("levelC1", coins(150));
  EXPECT_FALSE(store.flush()) << "not kept until a commit lands";
  ASSERT_EQ(store.sent.size(), 2u);
  // The two refused keys and levelC1 make three.
  EXPECT_EQ(store.sent[1].size(), 3u) << "the refused writes go with the new one";
  store.settleOldest();
  EXPECT_EQ(store.content.at("levelU1"), (StoredValue{Record{{"score1", 90.0}}}));
  EXPECT_EQ(store.content.at("levelC1"), StoredValue{coins(150)});
  EXPECT_EQ(store.notice(), engine::StoreNotice{});
  EXPECT_TRUE(log.mentions("Save commits land again"));
}

TEST_P(RefusedCommit, ANewerWriteOfTheSameKeyWinsOverTheRefusedOne) {
  // Bronze travels while silver waits. When bronze is refused it returns to the pending writes,
  // where it must not replace the newer silver.
  if (GetParam() == ScriptedDevice::Answer::Travel) {
    store.write("levelM1", medal("bronze"));
    store.flush();
    store.write("levelM1", medal("silver"));
    store.flush();
    store.settleOldest(&store.refusal);
    // The waiting flush went at once with both keys' newest values.
    ASSERT_EQ(store.sent.size(), 2u);
    EXPECT_EQ(store.sent[1].at("levelM1"), StoredValue{medal("silver")});
  } else {
    refuseFirstCommit();
    // Here gold is already back among the pending writes, and the later bronze takes its place.
    store.write("levelM1", medal("bronze"));
    EXPECT_EQ(store.read("levelM1"), StoredValue{medal("bronze")});
  }
}

TEST_P(RefusedCommit, ARetryLandsWhatWasRefused) {
  refuseFirstCommit();
  // Landing at once lets retry() know the outcome before it returns, hence true; had the commit
  // travelled, it would answer false.
  store.answers = {ScriptedDevice::Answer::LandAtOnce};
  EXPECT_TRUE(store.retry());
  EXPECT_EQ(store.content.size(), 2u);
  EXPECT_TRUE(store.notice().kept);
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedCommit,
                         ::testing::Values(ScriptedDevice::Answer::RefuseAtOnce, ScriptedDevice::Answer::Travel),
                         [](const auto& testCase) {
                           return testCase.param == ScriptedDevice::Answer::Travel ? "OnceItTravelled" : "AtOnce";
                         });

TEST_F(QueuedStoreTest, ARetryWhoseCommitTravelsIsNotKeptUntilItLands) {
  store.answers = {ScriptedDevice::Answer::RefuseAtOnce};
  store.write("levelC1", coins(5));
  store.flush();
  EXPECT_FALSE(store.retry());
  EXPECT_FALSE(store.notice().kept);
  store.settleOldest();
  EXPECT_TRUE(store.notice().kept);
  EXPECT_TRUE(store.retry()) << "nothing left to send";
}

TEST_F(QueuedStoreTest, AnAnswerToNoTravellingCommitChangesNothing) {
  store.write("levelC1", coins(5));
  store.flush();
  // A refusal and then a landing, each under an id other than the travelling commit's. Neither may
  // end that commit or touch the notice.
  store.settled(99, &store.refusal);
  store.settled(0, nullptr);
  EXPECT_TRUE(store.travelling());
  EXPECT_TRUE(store.notice().kept);
}

TEST(QueuedStoreWithoutDevice, KeepsTheRunInMemoryAndSaysSoFromTheStart) {
  RecordingLog log;
  auto store = ScriptedDevice::withoutDevice(log);
  EXPECT_EQ(store->notice(), (engine::StoreNotice{.kept = false, .why = "This browser lets the game keep nothing."}));
  store->write("levelC1", coins(5));
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(store->read("levelC1"), StoredValue{coins(5)});
  // With no device nothing waits to be sent, so the write is readable but not counted as pending.
  EXPECT_EQ(store->pendingCount(), 0u);
  EXPECT_TRUE(store->sent.empty());
  EXPECT_FALSE(store->retry());
  EXPECT_TRUE(log.mentions("No storage; progress of this run is kept in memory only"));
}

}  // namespace
