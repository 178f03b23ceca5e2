/*
 * Builds a GameSession over in-memory devices and checks where its store comes from. When the
 * services carry no store, the session calls openStore once and adopts the store it returns; when
 * they carry one, the callback stays unused. The line the callback writes must reach the device's
 * log in both modes, while takeActivity hands it back only when recorded is true.
 */
#include "platform/session/game_session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/random.h"
#include "platform/headless/memory_log.h"
#include "platform/headless/recording_sound.h"
#include "platform/store/memory/memory_store.h"

namespace {

using Lines = std::vector<std::string>;

struct Devices {
  platform::MemoryLog log;
  platform::RecordingSound sound;
  engine::Random random{7};
  platform::MemoryStore store;

  // Leaves store unset, which is what makes a session call openStore. The pointers refer to
  // members, so a Devices must outlive the session built on it.
  game::Services services() { return {.sound = &sound, .log = &log, .random = &random}; }
};

// The page opens its store through the recorders, so the seam reports what the store said as
// it opened; the store it opens is the one the game keeps its progress in.
TEST(GameSession, OpensTheStoreThroughTheLogTheGameWritesTo) {
  for (const bool recorded : {true, false}) {
    SCOPED_TRACE(recorded);
    Devices devices;
    int opened = 0;
    platform::GameSession session({.services = devices.services(),
                                   .openStore = [&](engine::Log& log) -> engine::Store& {
                                     ++opened;
                                     log.write("the save opened");
                                     return devices.store;
                                   },
                                   .recorded = recorded});
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(session.services().store, &devices.store);
    const Lines real = devices.log.takeLines();
    ASSERT_FALSE(real.empty());
    // Only the first line is pinned: the store's message must come before anything else the
    // session logs.
    EXPECT_EQ(real.front(), "the save opened");
    const Lines heard = session.takeActivity().log;
    EXPECT_EQ(heard, recorded ? real : Lines{});
  }
}

TEST(GameSession, AStoreHandedInIsNotOpenedAgain) {
  Devices devices;
  game::Services services = devices.services();
  services.store = &devices.store;
  bool opened = false;
  platform::GameSession session({.services = services, .openStore = [&](engine::Log&) -> engine::Store& {
                                   opened = true;
                                   return devices.store;
                                 }});
  EXPECT_FALSE(opened);
  EXPECT_EQ(session.services().store, &devices.store);
}

}  // namespace
