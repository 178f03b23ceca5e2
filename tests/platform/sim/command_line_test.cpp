/*
 * Checks how a script line becomes a command: it is split into words, the first word names the
 * command, and the others are read as text or numbers on request. The parsers take a whole word or
 * refuse it with a CommandError. The messages tested here carry the argument's name or the usage
 * line, so the person writing the script can see what to change.
 */
#include "command_line.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using Words = std::vector<std::string>;

TEST(Tokenise, SplitsOnBlanksAndDropsComments) {
  struct Case {
    std::string line;
    Words words;
  };
  // The carriage return counts as a blank, so scripts with Windows line ends work. A # starts a
  // comment even in the middle of a word: "5#no space" leaves "5".
  const std::vector<Case> cases = {
      {"tick 5", {"tick", "5"}},
      {"  tick\t 5  ", {"tick", "5"}},
      {"tick\r", {"tick"}},
      {"tick 5 # until the intro rests", {"tick", "5"}},
      {"tick 5#no space", {"tick", "5"}},
      {"# a whole comment", {}},
      {"   ", {}},
      {"", {}},
      {"set menu99/sensUP x -12.5", {"set", "menu99/sensUP", "x", "-12.5"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sim::tokenise(c.line), c.words) << "line: " << c.line;
  }
}

TEST(ParseNumber, ReadsFiniteDecimalNumbers) {
  const std::vector<std::pair<std::string, double>> cases = {{"12", 12},    {"-0.5", -0.5}, {"1e3", 1000},
                                                             {".25", 0.25}, {"0", 0},       {"3970", 3970}};
  for (const auto& [word, value] : cases) EXPECT_EQ(sim::parseNumber(word, "X"), value) << word;
}

TEST(ParseNumber, RefusesAnythingElseNamingTheArgument) {
  // Several of these would pass the C library's strtod, which skips leading blanks and reads
  // hexadecimal, "inf" and "nan". 1e999 is well formed but too large for a double.
  for (const std::string word : {"", "abc", "1,5", "12px", "inf", "-inf", "nan", "1e999", "0x10", "--1", " 1", "1 "}) {
    try {
      sim::parseNumber(word, "VALUE");
      ADD_FAILURE() << "accepted \"" << word << "\"";
    } catch (const sim::CommandError& error) {
      EXPECT_THAT(error.what(), HasSubstr("VALUE must be a finite number"));
      EXPECT_THAT(error.what(), HasSubstr("\"" + word + "\""));
    }
  }
}

TEST(ParseWhole, KeepsToItsRange) {
  EXPECT_EQ(sim::parseWhole("0", "N", 0, INT_MAX), 0);
  EXPECT_EQ(sim::parseWhole("2147483647", "N", 0, INT_MAX), INT_MAX);
  EXPECT_EQ(sim::parseWhole("-3", "N", -5, 5), -3);
  // 2147483648 is one above INT_MAX, and the twenty nines do not fit 64 bits either, so overflow
  // must be detected and not wrapped. "1.0" and "1e3" are refused although their values are whole.
  for (const std::string word : {"-1", "2147483648", "99999999999999999999", "1.0", "1e3", "+1", ""}) {
    EXPECT_THROW(sim::parseWhole(word, "N", 0, INT_MAX), sim::CommandError) << word;
  }
}

TEST(ParseSeed, TakesTheWholeUnsignedRange) {
  EXPECT_EQ(sim::parseSeed("0"), 0u);
  EXPECT_EQ(sim::parseSeed("18446744073709551615"), 18446744073709551615ull);
  // The first word is 2^64, one past the largest seed. "-1" needs its own refusal because strtoull
  // would wrap it round to the maximum.
  for (const std::string word : {"18446744073709551616", "-1", "seven", "1.5", ""}) {
    EXPECT_THROW(sim::parseSeed(word), sim::CommandError) << word;
  }
}

TEST(CommandLine, ChecksItsArgumentCountAgainstTheUsage) {
  const sim::CommandLine command({"down", "1", "2"});
  EXPECT_EQ(command.name(), "down");
  // The name is not counted, and argument indexes start after it: index 0 is "1", index 1 is "2",
  // and index 2 is already out of range.
  EXPECT_EQ(command.argumentCount(), 2u);
  EXPECT_NO_THROW(command.expectArguments(2, 3, "down F X [Y]"));
  try {
    command.expectArguments(3, 3, "down F X Y");
    ADD_FAILURE() << "two arguments passed for three";
  } catch (const sim::CommandError& error) {
    EXPECT_THAT(error.what(), HasSubstr("usage: down F X Y"));
  }
  EXPECT_THROW(command.text(2), sim::CommandError);
  EXPECT_EQ(command.whole(0, "F", 0, 10), 1);
  EXPECT_EQ(command.number(1, "X"), 2);
  // A command needs at least a name, so a caller must skip a line that tokenises to nothing before
  // building one.
  EXPECT_THROW(sim::CommandLine({}), sim::CommandError);
}

}  // namespace
