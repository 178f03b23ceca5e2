#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "platform/store/recording_log.h"
#include "platform/store/scratch_dir.h"
#include "platform/store/sqlite/sqlite_store.h"

namespace {

using engine::Record;
using engine::StoredValue;
using testing_support::RecordingLog;
using testing_support::ScratchDir;

double counterIn(const engine::Store& store) {
  const auto value = store.read("counter");
  return std::holds_alternative<double>(value) ? std::get<double>(value) : 0.0;
}

// The child writes two keys per flush and reports each successful flush through the pipe,
// until it is killed; it never returns into the test runner.
[[noreturn]] void writeUntilKilled(const std::string& path, int reportFd) {
  RecordingLog log;
  auto store = platform::SqliteStore::open(path, log);
  for (int n = static_cast<int>(counterIn(*store)) + 1;; ++n) {
    store->write("counter", static_cast<double>(n));
    store->write("record", Record{{"n", static_cast<double>(n)}, {"padding", std::string(300, 'p')}});
    if (store->flush() && ::write(reportFd, &n, sizeof n) != sizeof n) _exit(1);
  }
}

TEST(SqliteCrash, EveryAcknowledgedFlushSurvivesAKillMidRun) {
  ScratchDir dir;
  const std::string path = dir.file("save.db");
  int acknowledged = 0;
  // Each round kills the writer after a different number of flushes, so the kill lands at
  // varying points of a write, and every round reopens what the previous crash left.
  for (int round = 0; round < 4; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      writeUntilKilled(path, pipeFds[1]);
    }
    close(pipeFds[1]);
    const int target = acknowledged + 40 + 23 * round;
    int n = 0;
    while (acknowledged < target && read(pipeFds[0], &n, sizeof n) == sizeof n) acknowledged = n;
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself in round " << round;
    while (read(pipeFds[0], &n, sizeof n) == sizeof n) acknowledged = n;
    close(pipeFds[0]);

    RecordingLog log;
    auto store = platform::SqliteStore::open(path, log);
    ASSERT_TRUE(store->keepsToFile()) << "round " << round;
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    const double counter = counterIn(*store);
    EXPECT_GE(counter, acknowledged) << "round " << round;
    const auto record = store->read("record");
    ASSERT_TRUE(std::holds_alternative<Record>(record));
    EXPECT_EQ(std::get<Record>(record).at("n"), engine::FieldValue{counter})
        << "the two writes of one flush were not committed together";
    acknowledged = static_cast<int>(counter);
  }
}

}  // namespace
