/*
 * Feeds argument lists to parseOptions and checks either the HeadlessOptions it returns or the
 * CommandError it throws. Parsing goes beyond syntax: a store path is also looked at on disk, so a
 * folder, a device or a file of another kind is refused before a session could open it.
 */
#include "sim_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command_line.h"
#include "platform/store/scratch_dir.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(SimOptions, NoArgumentsRunInMemoryWithTheDefaultSeedAndEveryService) {
  const platform::HeadlessOptions options = sim::parseOptions({});
  EXPECT_EQ(options.storePath, "");
  // Compared with a default-constructed HeadlessOptions, so a new default seed needs no change
  // here.
  EXPECT_EQ(options.seed, platform::HeadlessOptions{}.seed);
  EXPECT_TRUE(options.ads);
  EXPECT_TRUE(options.vibration);
}

TEST(SimOptions, EveryOptionSetsItsOwnField) {
  const platform::HeadlessOptions options =
      sim::parseOptions({"--no-vibration", "--store", "/tmp/save.db", "--seed", "42", "--no-ads"});
  EXPECT_EQ(options.storePath, "/tmp/save.db");
  EXPECT_EQ(options.seed, 42u);
  EXPECT_FALSE(options.ads);
  EXPECT_FALSE(options.vibration);
}

TEST(SimOptions, UnknownOrIncompleteOptionsAreRefused) {
  // Names are case-sensitive, a switch takes no value, and a value may be neither missing nor
  // empty. One bad argument refuses the whole list, as "-v" does after the valid "--no-ads".
  const std::vector<Arguments> cases = {
      {"--bogus"},
      {"--store"},
      {"--seed"},
      {"--seed", "abc"},
      {"--seed", "-3"},
      {"--store", ""},
      {"script.txt"},
      {"--no-ads=1"},
      {"--no-ads", "-v"},
      {"--Seed", "1"},
      // Not a save file: a folder or a device is never taken for one.
      {"--store", "/tmp"},
      {"--store", "/dev/null"},
  };
  for (const Arguments& arguments : cases) {
    EXPECT_THROW(sim::parseOptions(arguments), sim::CommandError) << ::testing::PrintToString(arguments);
  }
}

TEST(SimOptions, AnUnknownOptionIsNamedWithTheUsage) {
  try {
    sim::parseOptions({"--help"});
    // Reached only when nothing was thrown; without it an accepted option would pass the test.
    ADD_FAILURE() << "--help was accepted";
  } catch (const sim::CommandError& error) {
    EXPECT_THAT(error.what(), ::testing::HasSubstr("\"--help\""));
    EXPECT_THAT(error.what(), ::testing::HasSubstr(sim::kUsage));
  }
}

// A file of someone else's named by mistake is refused, never turned into a save.
TEST(SimOptions, AStoreThatIsNoSaveIsRefusedAndLeftAsItIs) {
  testing_support::ScratchDir dir;
  const std::string thesis = dir.file("thesis.txt");
  testing_support::writeBytes(thesis, "Chapter 1\n");
  try {
    sim::parseOptions({"--store", thesis});
    ADD_FAILURE() << "a text file was taken for a save";
  } catch (const sim::CommandError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("which is no Marksman save"));
  }
  EXPECT_EQ(testing_support::readBytes(thesis), "Chapter 1\n");
  // SQLite reads a zero-byte file as an empty database, so this one is accepted as a new save.
  testing_support::writeBytes(dir.file("empty.db"), "");
  EXPECT_EQ(sim::parseOptions({"--store", dir.file("empty.db")}).storePath, dir.file("empty.db"));
}

}  // namespace
