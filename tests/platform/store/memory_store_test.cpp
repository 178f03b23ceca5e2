/*
 * Checks that the in-memory store lays pending writes over its durable content and moves them
 * there only on a successful flush. The constructor seeds the durable side, and a flush hook lets
 * a test make flushing fail.
 */
#include "platform/store/memory/memory_store.h"

#include <gtest/gtest.h>

namespace {

using engine::Record;
using engine::StoredValue;

TEST(MemoryStore, ReadsSeeWritesBeforeTheyAreDurable) {
  platform::MemoryStore store({{"levelC1", Record{{"coin1", 10.0}}}});
  store.write("levelC1", Record{{"coin1", 35.0}});
  EXPECT_EQ(store.read("levelC1"), (StoredValue{Record{{"coin1", 35.0}}}));
  EXPECT_EQ(store.durable().at("levelC1"), (StoredValue{Record{{"coin1", 10.0}}}));
  EXPECT_TRUE(store.flush());
  EXPECT_EQ(store.durable().at("levelC1"), (StoredValue{Record{{"coin1", 35.0}}}));
  EXPECT_TRUE(store.pending().empty());
}

TEST(MemoryStore, AbsentKeyReadsAsNothing) {
  platform::MemoryStore store;
  EXPECT_EQ(store.read("levelO1"), StoredValue{});
}

TEST(MemoryStore, FailedFlushKeepsWritesForTheNextFlush) {
  platform::MemoryStore store;
  bool fail = true;
  std::vector<std::size_t> pendingSeen;
  // The hook sees the pending writes, and its result decides whether the flush succeeds.
  store.setFlushHook([&](const auto& pending) {
    pendingSeen.push_back(pending.size());
    return !fail;
  });
  store.write("a", std::string("1"));
  EXPECT_FALSE(store.flush());
  store.write("b", 2.0);
  EXPECT_TRUE(store.durable().empty());
  EXPECT_EQ(store.read("a"), StoredValue{std::string("1")});
  fail = false;
  EXPECT_TRUE(store.flush());
  // The failed flush saw only "a"; the next one saw "a" still waiting plus "b". Both attempts
  // count in flushCount().
  EXPECT_EQ(pendingSeen, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(store.durable().size(), 2u);
  EXPECT_EQ(store.flushCount(), 2u);
}

TEST(MemoryStore, AllListsDurableAndPendingValuesByKey) {
  platform::MemoryStore store({{"b", 1.0}, {"c", 2.0}});
  store.write("a", 3.0);
  store.write("c", 4.0);
  // Sorted by key, with the pending 4.0 for "c" hiding the durable 2.0.
  const std::vector<std::pair<std::string, StoredValue>> expected = {{"a", 3.0}, {"b", 1.0}, {"c", 4.0}};
  EXPECT_EQ(store.all(), expected);
}

}  // namespace
