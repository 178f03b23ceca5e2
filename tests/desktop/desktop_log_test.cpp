/*
 * Writes through the log into a scratch folder with stderr captured, then checks the file and
 * terminal text. The first constructor argument turns on the terminal echo; the second caps the
 * file's bytes. A line that would pass the cap first moves the old content to a ".1" file.
 */
#include "platform/desktop/desktop_log.h"

#include <gtest/gtest.h>

#include <filesystem>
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
    log.write("Hit Occurs2");
    // Newlines count: 23 + 12 bytes make 35, and this line's 12 would reach 47, past 40, so the
    // older two move to ".1".
    log.write("Hit Occurs3");
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(readBytes(path + ".1"), "New game save created1\nHit Occurs2\n");
  EXPECT_EQ(readBytes(path), "Hit Occurs3\n");

  // A later run appends to what the last one left.
  platform::DesktopLog again(false, 40);
  again.openFile(path);
  again.write("Hit Occurs4");
  EXPECT_EQ(readBytes(path), "Hit Occurs3\nHit Occurs4\n");
}

TEST(DesktopLog, EchoesWhenVerboseAndFallsBackToTheTerminal) {
  ScratchDir dir;
  testing::internal::CaptureStderr();
  platform::DesktopLog verbose(true);
  verbose.write("before the file");
  verbose.openFile(dir.file("marksman.log"));
  verbose.write("Hit Occurs1");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "marksman: before the file\nmarksman: Hit Occurs1\n");
  EXPECT_EQ(readBytes(dir.file("marksman.log")), "Hit Occurs1\n");

  testing::internal::CaptureStderr();
  platform::DesktopLog quiet(false);
  // The missing folder makes opening fail, so even a quiet log must print its lines.
  quiet.openFile(dir.file("no-such-folder/marksman.log"));
  quiet.write("Hit Occurs1");
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot write the log file"), std::string::npos);
  EXPECT_NE(err.find("marksman: Hit Occurs1\n"), std::string::npos);
}

}  // namespace
