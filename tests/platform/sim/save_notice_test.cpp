// The player hears about the save where they look: on the main menu and in the options panel.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/store/raw_sqlite.h"
#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"
#include "platform/store/sqlite/sqlite_store.h"
#include "sim_session.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

constexpr const char* kMenuNotice = "saveNotice";
constexpr const char* kPanelNotice = "menu99/saveNotice";

class SaveNoticeOnScreen : public ::testing::Test {
 protected:
  // Accepts answers and silent commands alike. A failed line is reported but does not stop the
  // test, and the caller then gets the error object as its value.
  platform::Json run(sim::SimSession& session, const std::string& line) {
    const sim::SimResult result = session.execute(line);
    EXPECT_FALSE(result.isError()) << line << ": " << result.line();
    return result.json;
  }
  // The intro, then the main menu.
  void toMainMenu(sim::SimSession& session) {
    run(session, "tick 200");
    run(session, "tap play1");
    run(session, "tick 2");
  }
  // A path with no object answers null, so this tells whether the notice is in the tree, not
  // whether it is drawn.
  bool shown(sim::SimSession& session, const std::string& nodePath) {
    return !run(session, "get " + nodePath).is_null();
  }
  double coins(sim::SimSession& session) { return run(session, "store")["levelC1"]["coin1"].get<double>(); }

  // Declared before path, whose initialiser calls dir.file; members are built in the order they
  // are declared.
  ScratchDir dir;
  std::string path = dir.file("save.db");
};

TEST_F(SaveNoticeOnScreen, AHealthySaveShowsNone) {
  sim::SimSession session({.storePath = path});
  toMainMenu(session);
  run(session, "tap opti1");
  EXPECT_FALSE(shown(session, kMenuNotice));
  EXPECT_FALSE(shown(session, kPanelNotice));
}

TEST_F(SaveNoticeOnScreen, ASaveThatCannotBeWrittenSaysSoUntilARetryReachesIt) {
  {
    // The block closes this store before the session opens the same file, so the 2842 coins are
    // already on disk.
    testing_support::RecordingLog quiet;
    auto store = platform::SqliteStore::open(path, quiet);
    store->write("levelC1", engine::Record{{"coin1", 2842.0}});
    ASSERT_TRUE(store->flush());
  }
  // SQLite keeps its write-ahead log in a file of this name. A folder in its place blocks that
  // file, while the coins already saved stay readable.
  fs::create_directory(path + "-wal");
  sim::SimSession session({.storePath = path});
  toMainMenu(session);
  EXPECT_EQ(coins(session), 2842) << "the save is shown as it stands";
  ASSERT_TRUE(shown(session, kMenuNotice));
  EXPECT_TRUE(shown(session, std::string(kMenuNotice) + "/saveRetry"));
  run(session, "tap stage1");
  EXPECT_FALSE(shown(session, kMenuNotice)) << "the notice leaves with the main menu";
  run(session, "tap menu1a");
  EXPECT_TRUE(shown(session, kMenuNotice)) << "and comes back with it";
  run(session, "tap opti1");
  ASSERT_TRUE(shown(session, kPanelNotice));
  EXPECT_EQ(run(session, "get " + std::string(kPanelNotice) + "/title")["text"],
            "This run's progress is not being kept.");

  run(session, "tap " + std::string(kPanelNotice) + "/saveRetry");
  EXPECT_TRUE(shown(session, kPanelNotice)) << "the fault still stands";
  // With the folder gone the same retry can succeed, and one retry must clear the notice from the
  // panel and the main menu together.
  fs::remove(path + "-wal");
  run(session, "tap " + std::string(kPanelNotice) + "/saveRetry");
  EXPECT_FALSE(shown(session, kPanelNotice));
  EXPECT_FALSE(shown(session, kMenuNotice));
  run(session, "restart");
  toMainMenu(session);
  EXPECT_EQ(coins(session), 2842);
  EXPECT_FALSE(shown(session, kMenuNotice));
}

TEST_F(SaveNoticeOnScreen, ARepairedSaveIsSaidOnceAndClosesOnATap) {
  {
    testing_support::RecordingLog quiet;
    auto store = platform::SqliteStore::open(path, quiet);
    store->write("levelC1", engine::Record{{"coin1", 150.0}});
    ASSERT_TRUE(store->flush());
  }
  // The extra view changes the schema outside the store. The next open must report a repair and
  // still give back the 150 coins.
  testing_support::RawSqlite(path).exec("CREATE VIEW v AS SELECT 1");
  sim::SimSession session({.storePath = path});
  toMainMenu(session);
  EXPECT_EQ(coins(session), 150);
  ASSERT_TRUE(shown(session, kMenuNotice));
  EXPECT_EQ(run(session, "get " + std::string(kMenuNotice) + "/title")["text"], "SAVE REPAIRED");
  run(session, "tap " + std::string(kMenuNotice));
  EXPECT_FALSE(shown(session, kMenuNotice));
  // Leaving for the stage menu and returning shows the main menu afresh, which would bring the
  // notice back if it were still pending.
  run(session, "tap stage1");
  run(session, "tick 2");
  run(session, "tap menu1a");
  run(session, "tick 2");
  EXPECT_FALSE(shown(session, kMenuNotice)) << "said once";
}

}  // namespace
