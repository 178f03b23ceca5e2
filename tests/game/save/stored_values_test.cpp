/*
 * Pins how saved values compare, turn into whole numbers and turn into shown text, through tables
 * of cases fed to parameterised tests. A value holds text, a number or nothing, and the tables fix
 * what happens where these kinds meet. The name field of a case ends up in its test's name, so
 * within a table names must be unique and made of letters, digits or underscores. A plain test at
 * the end covers the step from a stored entry to such a value.
 */
#include "game/save/stored_values.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::FieldValue;
using engine::NoValue;

// Builds the std::string explicitly, so the value holds text of its own and not a pointer to
// characters.
FieldValue text(const char* t) { return std::string(t); }

// NaN differs even from itself, so code under test cannot find it with an equality check.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One pair of values with the result expected from each of the five comparisons. A pair is listed
// in one order alone, because the test derives the swapped results from the same flags.
struct CompareCase {
  const char* name;
  FieldValue a;
  FieldValue b;
  // The flags are spelled out because they are not opposites of each other. For NoValue against
  // 0.0 all five are false, so atMost cannot be worked out as "not greater".
  bool less, greater, atMost, atLeast, equal;
};

class StoredValueComparison : public ::testing::TestWithParam<CompareCase> {};

// Two texts compare by characters, a text and a number by numeric value: "9" is greater than "10",
// yet "9" is less than 10.0. Characters count as unsigned bytes, so 0xc3 (195) sorts after 'z'
// (122); as a signed char it would be -61 and sort before it. Text that does not read as a decimal
// as a whole, such as "5abc" or "", fails all five comparisons against a number.
TEST_P(StoredValueComparison, FollowsTheStoredValueRulesBothWays) {
  const auto& c = GetParam();
  EXPECT_EQ(game::storedLess(c.a, c.b), c.less);
  EXPECT_EQ(game::storedGreater(c.a, c.b), c.greater);
  EXPECT_EQ(game::storedAtMost(c.a, c.b), c.atMost);
  EXPECT_EQ(game::storedAtLeast(c.a, c.b), c.atLeast);
  EXPECT_EQ(game::storedEqual(c.a, c.b), c.equal);
  // Swapping the sides mirrors every ordering and keeps equality.
  EXPECT_EQ(game::storedGreater(c.b, c.a), c.less);
  EXPECT_EQ(game::storedLess(c.b, c.a), c.greater);
  EXPECT_EQ(game::storedAtLeast(c.b, c.a), c.atMost);
  EXPECT_EQ(game::storedAtMost(c.b, c.a), c.atLeast);
  EXPECT_EQ(game::storedEqual(c.b, c.a), c.equal);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Rules, StoredValueComparison,
    ::testing::Values(
        //                                      a              b           <      >      <=     >=     ==
        CompareCase{"CreatedBestScoreIsZero",   text("0"),     0.0,        false, false, true,  true,  true},
        CompareCase{"TextReadAsNumber",         text("60"),    60.0,       false, false, true,  true,  true},
        CompareCase{"TextBelowNumber",          text("0"),     30.0,       true,  false, true,  false, false},
        CompareCase{"NumericNotCharacterOrder", text("9"),     10.0,       true,  false, true,  false, false},
        CompareCase{"TwoTextsByCharacters",     text("9"),     text("10"), false, true,  false, true,  false},
        CompareCase{"TwoTextsEqualOnlyIfSame",  text("50"),    text("50.0"), true, false, true, false, false},
        CompareCase{"SameTexts",                text("none"),  text("none"), false, false, true, true, true},
        CompareCase{"TimeTextsInTimeOrder",     text("00:12.0"), text("00:15.0"), true, false, true, false, false},
        CompareCase{"CharacterCodesUnsigned",   text("\xc3\xa9"), text("z"), false, true, false, true, false},
        CompareCase{"Numbers",                  25.0,          50.0,       true,  false, true,  false, false},
        CompareCase{"BlanksAroundNumber",       text(" 7 "),   7.0,        false, false, true,  true,  true},
        CompareCase{"SignsAndExponent",         text("+1e3"),  1000.0,     false, false, true,  true,  true},
        CompareCase{"NegativeText",             text("-5"),    -5.0,       false, false, true,  true,  true},
        CompareCase{"Fraction",                 text(".5"),    0.5,        false, false, true,  true,  true},
        CompareCase{"NoValueAgainstNumber",     NoValue{},     0.0,        false, false, false, false, false},
        CompareCase{"NoValueAgainstText",       NoValue{},     text("0"),  false, false, false, false, false},
        CompareCase{"NoValueAgainstNoValue",    NoValue{},     NoValue{},  false, false, false, false, false},
        CompareCase{"WordAgainstNumber",        text("none"),  5.0,        false, false, false, false, false},
        CompareCase{"TrailingLetters",          text("5abc"),  5.0,        false, false, false, false, false},
        CompareCase{"EmptyText",                text(""),      0.0,        false, false, false, false, false},
        CompareCase{"HexIsNoDecimal",           text("0x10"),  16.0,       false, false, false, false, false},
        CompareCase{"InfinityIsNoDecimal",      text("inf"),   1.0,        false, false, false, false, false},
        CompareCase{"NotANumber",               kNaN,          1.0,        false, false, false, false, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

struct WholeCase {
  // Used as the suffix of the test's name.
  const char* name;
  FieldValue value;
  // The expected signed result; the unsigned one is derived from its bits.
  std::int32_t whole;
};

class StoredValueToWholeNumber : public ::testing::TestWithParam<WholeCase> {};

// The fraction is dropped first, then the rest is taken modulo 4294967296 and read as signed. So
// 4294967301 leaves 5, and -3e9 becomes -3000000000 + 4294967296 = 1294967296.
TEST_P(StoredValueToWholeNumber, CutsTowardZeroAndWrapsAt32Bits) {
  EXPECT_EQ(game::toWholeNumber(GetParam().value), GetParam().whole);
  // Both conversions must agree on the same 32 bits: -2.9 gives -2 signed and 4294967294 unsigned.
  EXPECT_EQ(game::toUnsignedWholeNumber(GetParam().value), static_cast<std::uint32_t>(GetParam().whole));
}

// What has no finite number to cut, such as NaN, the infinities, NoValue or a word, gives 0 and
// not an error. The lowest signed value is written as -2147483647 - 1 because 2147483648 does not
// fit a 32-bit int before the minus applies.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoredValueToWholeNumber,
    ::testing::Values(WholeCase{"Text", text("50"), 50}, WholeCase{"TextWithFraction", text("50.7"), 50},
                      WholeCase{"TextWithBlanks", text(" 12 "), 12}, WholeCase{"PositiveFraction", 2.9, 2},
                      WholeCase{"NegativeFraction", -2.9, -2}, WholeCase{"NegativeWhole", -1.0, -1},
                      WholeCase{"JustPastSignedRange", 2147483648.0, -2147483647 - 1},
                      WholeCase{"PastUnsignedRange", 4294967301.0, 5}, WholeCase{"FarBelowRange", -3e9, 1294967296},
                      WholeCase{"Huge", 1e20, 1661992960}, WholeCase{"NoValue", NoValue{}, 0},
                      WholeCase{"WordText", text("abc"), 0}, WholeCase{"EmptyText", text(""), 0},
                      WholeCase{"NotANumber", kNaN, 0}, WholeCase{"Infinity", kInfinity, 0},
                      WholeCase{"NegativeInfinity", -kInfinity, 0}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct ShowCase {
  const char* name;
  FieldValue value;
  const char* shown;
};

class StoredValueShowText : public ::testing::TestWithParam<ShowCase> {};

// Numbers get the fewest digits that still read back as the same double, so 0.1 + 0.2 shows its 17
// digits while 25.0 shows "25". Text passes through as it stands: "025.0" keeps its zeros.
TEST_P(StoredValueShowText, UsesTheShortestDecimalForm) {
  EXPECT_EQ(game::showText(GetParam().value), GetParam().shown);
}

// Negative zero equals zero but carries a sign that ordinary formatting prints, so its case pins
// that the sign is dropped. Large whole numbers stay in fixed form at least up to twelve digits,
// and 1e21 is written with an exponent.
INSTANTIATE_TEST_SUITE_P(
    Rules, StoredValueShowText,
    ::testing::Values(ShowCase{"WholeNumber", 25.0, "25"}, ShowCase{"Zero", 0.0, "0"},
                      ShowCase{"NegativeZero", -0.0, "0"}, ShowCase{"Negative", -3.0, "-3"},
                      ShowCase{"Fraction", 0.5, "0.5"}, ShowCase{"ShortestRoundTrip", 0.1 + 0.2, "0.30000000000000004"},
                      ShowCase{"LargeCoinCountStaysFixed", 100000.0, "100000"},
                      ShowCase{"TwelveDigits", 123456789012.0, "123456789012"},
                      ShowCase{"BeyondFixedRange", 1e21, "1e+21"}, ShowCase{"Tiny", 1e-7, "1e-07"},
                      ShowCase{"NotANumber", kNaN, "NaN"}, ShowCase{"Infinity", kInfinity, "Infinity"},
                      ShowCase{"TextUnchanged", text("0"), "0"}, ShowCase{"TextNotNormalised", text("025.0"), "025.0"},
                      ShowCase{"NoValueIsEmpty", NoValue{}, ""}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(StoredValueFieldOf, TopLevelTextsAndNumbersKeepTheirFormAndAnythingElseIsNoValue) {
  // Text that looks like a time stays text and is not turned into a number.
  EXPECT_EQ(game::fieldOf(engine::StoredValue{std::string("00:15.0")}), text("00:15.0"));
  EXPECT_EQ(game::fieldOf(engine::StoredValue{15000.0}), FieldValue{15000.0});
  // The equality used here is the value type's own, where NoValue must equal NoValue for the check
  // to pass. storedEqual answers false for the same pair.
  EXPECT_EQ(game::fieldOf(engine::StoredValue{}), FieldValue{NoValue{}});
  // A record is not opened, even when it holds a single number.
  EXPECT_EQ(game::fieldOf(engine::StoredValue{engine::Record{{"a", 1.0}}}), FieldValue{NoValue{}});
}

}  // namespace
