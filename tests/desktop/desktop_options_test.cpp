/*
 * Runs command lines through parseDesktopOptions and checks the DesktopCommand that comes back. A
 * table of cases feeds one parameterized test, which compares the action first and then, depending
 * on it, either the refusal's message or the parsed options. Two tests stand apart from the table:
 * one holds the help text and the parser to the same option names, the other writes a real file to
 * show that a refused save path leaves its bytes alone.
 */
#include "platform/desktop/desktop_options.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/store/scratch_dir.h"

namespace {

using platform::DesktopCommand;
using platform::DesktopOptions;
using Action = DesktopCommand::Action;

// One command line and what must come of it. The test reads options only for Play and errorHolds
// only for Refuse, so the {} in the help and version rows says nothing about the options there.
struct OptionsCase {
  const char* name;
  std::vector<std::string> arguments;
  Action action;
  DesktopOptions options;
  // For a refusal: words the message must hold, so the player sees what to fix.
  const char* errorHolds = "";
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failing case would show up as raw bytes.
void PrintTo(const OptionsCase& c, std::ostream* out) { *out << c.name; }

// This helper and the two below start from default options and change only what a row is about, so
// the comparison also catches a flag that alters some other field.
DesktopOptions fullscreenVerbose() {
  DesktopOptions options;
  options.fullscreen = true;
  options.verbose = true;
  return options;
}

DesktopOptions savingTo(const std::string& path) {
  DesktopOptions options;
  options.savePath = path;
  return options;
}

DesktopOptions statsTo(const std::string& path) {
  DesktopOptions options;
  options.frameStatsPath = path;
  return options;
}

// The no-such-folder rows count on no folder of that name in the directory the test runs from.
const OptionsCase kCases[] = {
    {"NoArgumentsPlays", {}, Action::Play, {}},
    {"Flags", {"--verbose", "--fullscreen"}, Action::Play, fullscreenVerbose()},
    {"SaveAsNextWord", {"--save", "elsewhere.db"}, Action::Play, savingTo("elsewhere.db")},
    {"SaveAfterEquals", {"--save=elsewhere.db"}, Action::Play, savingTo("elsewhere.db")},
    {"FrameStatsToADevice", {"--frame-stats", "/dev/null"}, Action::Play, statsTo("/dev/null")},
    {"Help", {"--help"}, Action::ShowHelp, {}},
    {"ShortHelp", {"-h"}, Action::ShowHelp, {}},
    {"Version", {"--fullscreen", "--version"}, Action::ShowVersion, {}},
    {"HelpWinsOverVersion", {"--version", "--help"}, Action::ShowHelp, {}},
    {"UnknownOption", {"--windowed"}, Action::Refuse, {}, "\"--windowed\""},
    {"UnknownEvenWithHelp", {"--help", "-x"}, Action::Refuse, {}, "\"-x\""},
    {"StrayWord", {"save.db"}, Action::Refuse, {}, "\"save.db\""},
    {"SaveWithoutFile", {"--save"}, Action::Refuse, {}, "--save needs a file name"},
    {"SaveWithEmptyFile", {"--save="}, Action::Refuse, {}, "--save needs a file name"},
    {"SaveInAFolder", {"--save", "."}, Action::Refuse, {}, "folder"},
    {"SaveOnADevice", {"--save", "/dev/null"}, Action::Refuse, {}, "not one"},
    {"SaveInAMissingFolder", {"--save", "no-such-folder/save.db"}, Action::Refuse, {}, "\"no-such-folder\""},
    {"FrameStatsInAMissingFolder", {"--frame-stats=no-such-folder/frames.txt"}, Action::Refuse, {}, "no such folder"},
    {"FrameStatsWithoutFile", {"--verbose", "--frame-stats"}, Action::Refuse, {}, "--frame-stats needs a file name"},
    {"FlagWithValue", {"--fullscreen=yes"}, Action::Refuse, {}, "--fullscreen takes no value"},
};

class DesktopOptionsParsing : public testing::TestWithParam<OptionsCase> {};

TEST_P(DesktopOptionsParsing, ReadsTheArgumentsAsThePlayerMeantThem) {
  const OptionsCase& c = GetParam();
  const DesktopCommand command = platform::parseDesktopOptions(c.arguments);
  // A wrong action ends the test here, because it decides which fields are worth comparing.
  ASSERT_EQ(command.action, c.action) << command.error;
  if (c.action == Action::Refuse) {
    EXPECT_NE(command.error.find(c.errorHolds), std::string::npos) << command.error;
    EXPECT_NE(command.error.find("marksman --help"), std::string::npos) << command.error;
    return;
  }
  EXPECT_EQ(command.error, "");
  // The Version row passes --fullscreen but expects default options, so comparing them would tie
  // the test to what the parser keeps of the flags it read before --version.
  if (c.action != Action::Play) return;
  EXPECT_EQ(command.options.fullscreen, c.options.fullscreen);
  EXPECT_EQ(command.options.verbose, c.options.verbose);
  EXPECT_EQ(command.options.savePath, c.options.savePath);
  EXPECT_EQ(command.options.frameStatsPath, c.options.frameStatsPath);
}

INSTANTIATE_TEST_SUITE_P(Desktop, DesktopOptionsParsing, testing::ValuesIn(kCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DesktopHelp, NamesEveryOptionTheParserTakes) {
  const std::string help = platform::desktopHelp();
  for (const char* option : {"--fullscreen", "--save FILE", "--verbose", "--frame-stats FILE", "--help", "--version"}) {
    EXPECT_NE(help.find(option), std::string::npos) << option;
    // Cuts "--save FILE" down to "--save"; for an option without a space, find gives npos and
    // substr keeps the whole name.
    const std::string name = std::string(option).substr(0, std::string(option).find(' '));
    // The extra word serves as the file name for --save and --frame-stats. For the plain flags it
    // is a stray word and may be refused, so only the wording "unknown option" is ruled out, not a
    // refusal.
    const DesktopCommand command = platform::parseDesktopOptions({name, "file"});
    EXPECT_EQ(command.error.find("unknown option"), std::string::npos) << command.error;
  }
}

TEST(DesktopOptions, ASaveThatIsNoSaveIsRefusedAndLeftAsItIs) {
  testing_support::ScratchDir dir;
  const std::string thesis = dir.file("thesis.txt");
  testing_support::writeBytes(thesis, "Chapter 1\n");
  const DesktopCommand command = platform::parseDesktopOptions({"--save", thesis});
  EXPECT_EQ(command.action, Action::Refuse);
  EXPECT_NE(command.error.find("which is no Marksman save"), std::string::npos) << command.error;
  // Deciding that the file is no save means looking into it, so its bytes are read back to show
  // that looking changed nothing.
  EXPECT_EQ(testing_support::readBytes(thesis), "Chapter 1\n");
}

}  // namespace
