/*
 * Checks platform::DesktopLog on real files in a scratch folder, with stderr captured to see what
 * reaches the terminal. A log is built with its verbosity and sometimes a size cap, is given its
 * path by openFile, and then takes lines through write. When the file cannot be used, the lines go
 * to the terminal even if the log is quiet.
 */
#include "platform/desktop/desktop_log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/store/scratch_dir.h"

namespace {

using testing_support::readBytes;
using testing_support::ScratchDir;

TEST(DesktopLog, KeepsTheTerminalQuietAndTheFileCapped) {
  ScratchDir dir;
  const std::string path = dir.file("marksman.log");
  testing::internal::CaptureStderr();
  {
    platform::DesktopLog log(false, 40);
    log.openFile(path);
    log.write("New game save created1");
    // With their newlines the first two lines take 23 + 12 = 35 bytes. The third would make 47,
    // over the cap of 40, so the full file moves to marksman.log.1 and a new one starts.
    log.write("Hit Occurs2");
    log.write("Hit Occurs3");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(readBytes(path + ".1"), "New game save created1\nHit Occurs2\n");
  EXPECT_EQ(readBytes(path), "Hit Occurs3\n");

  // A later run appends to what the last one left.
  platform::DesktopLog again(false, 40);
  again.openFile(path);
  again.write("Hit Occurs4");
  // Read while the log is still open, so a line has to be in the file once write returns.
  EXPECT_EQ(readBytes(path), "Hit Occurs3\nHit Occurs4\n");
}

TEST(DesktopLog, EchoesWhenVerboseAndFallsBackToTheTerminal) {
  ScratchDir dir;
  testing::internal::CaptureStderr();
  platform::DesktopLog verbose(true);
  // With no file open yet, this line reaches the terminal alone and is not added to the file
  // later.
  verbose.write("before the file");
  verbose.openFile(dir.file("marksman.log"));
  verbose.write("Hit Occurs1");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "marksman: before the file\nmarksman: Hit Occurs1\n");
  EXPECT_EQ(readBytes(dir.file("marksman.log")), "Hit Occurs1\n");

  testing::internal::CaptureStderr();
  platform::DesktopLog quiet(false);
  // The folder does not exist, so the file cannot be opened.
  quiet.openFile(dir.file("no-such-folder/marksman.log"));
  quiet.write("Hit Occurs1");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot write the log file"), std::string::npos);
  EXPECT_NE(err.find("marksman: Hit Occurs1\n"), std::string::npos);
}

struct LogPlace {
  const char* name;
  // Puts something at dir/marksman.log before the log opens it.
  std::function<void(const ScratchDir& dir)> make;
};

class DesktopLogPlace : public ::testing::TestWithParam<LogPlace> {};

// Whatever stands in the log's place, the game neither waits on it nor writes through it.
TEST_P(DesktopLogPlace, IsNeverFollowedNorWaitedOn) {
  ScratchDir dir;
  testing_support::writeBytes(dir.file("elsewhere.txt"), "precious\n");
  GetParam().make(dir);
  testing::internal::CaptureStderr();
  {
    platform::DesktopLog log(false);
    // Opening a fifo for writing normally waits for a reader, and there is none, so an open that
    // waited would hang here.
    log.openFile(dir.file("marksman.log"));
    log.write("Hit Occurs1");
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot write the log file"), std::string::npos) << err;
  EXPECT_NE(err.find("marksman: Hit Occurs1"), std::string::npos) << err;
  // For the symlink case: a followed link would have added the log line to this file.
  EXPECT_EQ(readBytes(dir.file("elsewhere.txt")), "precious\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopLogPlace,
    ::testing::Values(
        LogPlace{"Symlink",
                 [](const ScratchDir& d) {
                   std::filesystem::create_symlink(d.file("elsewhere.txt"), d.file("marksman.log"));
                 }},
        LogPlace{"Fifo", [](const ScratchDir& d) { ASSERT_EQ(::mkfifo(d.file("marksman.log").c_str(), 0600), 0); }},
        LogPlace{"Folder", [](const ScratchDir& d) { std::filesystem::create_directory(d.file("marksman.log")); }}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DesktopLog, IsThePlayersAloneWhateverTheUmask) {
  ScratchDir dir;
  // With no umask, the files get exactly the permissions the log asks for. It holds for the whole
  // process, so the old one is put back before the checks.
  const mode_t previous = ::umask(0);
  {
    platform::DesktopLog log(false, 40);
    log.openFile(dir.file("marksman.log"));
    log.write("New game save created1");
    // 23 + 26 bytes pass the cap of 40, so both files exist to be checked.
    log.write("Hit Occurs2 after the cap");
  }
  ::umask(previous);
  for (const char* name : {"marksman.log", "marksman.log.1"}) {
    EXPECT_EQ(std::filesystem::status(dir.file(name)).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << name;
  }
}

}  // namespace
