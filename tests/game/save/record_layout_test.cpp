/*
 * Pins the table of save records: which keys exist, in what order, in which loading group, and
 * what a new record of each kind holds. The expected values are written out by hand instead of
 * being taken from the table, so an edit to the table fails here until the test agrees. Forms
 * count as much as values, because a text "0" and a number 0.0 are different field values.
 */
#include "game/save/record_layout.h"

#include <gtest/gtest.h>

namespace {

using engine::FieldValue;
using engine::NoValue;

// Options, purse, unlocks, five score records, 45 medal records and the statistics: 3 + 5 + 45 + 1
// = 54. The order is part of the check.
const std::vector<std::string> kCreationOrder = {
    "levelO1",   "levelC1",   "levelUnl1", "levelU1",  "levelU2",  "levelU3",  "levelU4",  "levelU5",  "levelM1",
    "levelM2",   "levelM3",   "levelM4",   "levelM5",  "levelM6",  "levelM7",  "levelM8",  "levelM9",  "levelM10",
    "levelMb1",  "levelMb2",  "levelMb3",  "levelMb4", "levelMb5", "levelMb6", "levelMb7", "levelMb8", "levelMb9",
    "levelMb10", "levelMc1",  "levelMc2",  "levelMc3", "levelMc4", "levelMc5", "levelMc6", "levelMc7", "levelMc8",
    "levelMc9",  "levelMc10", "levelMd1",  "levelMd2", "levelMd3", "levelMd4", "levelMd5", "levelMd6", "levelMd7",
    "levelMd8",  "levelMd9",  "levelMd10", "levelMe1", "levelMe2", "levelMe3", "levelMe4", "levelMe5", "levelSt1"};

TEST(RecordLayout, HoldsTheFiftyFourRecordsInCreationOrder) {
  std::vector<std::string> keys;
  for (const auto& layout : game::recordLayouts()) keys.push_back(layout.key);
  EXPECT_EQ(keys, kCreationOrder);
}

TEST(RecordLayout, GroupsFollowTheLoadingSteps) {
  using game::LoadGroup;
  // Dereferences the lookup at once, so pass it only keys that have a layout.
  const auto groupOf = [](const char* key) { return game::findRecordLayout(key)->group; };
  EXPECT_EQ(groupOf("levelO1"), LoadGroup::Options);
  EXPECT_EQ(groupOf("levelC1"), LoadGroup::Purse);
  EXPECT_EQ(groupOf("levelUnl1"), LoadGroup::Unlock);
  EXPECT_EQ(groupOf("levelU5"), LoadGroup::Scores);
  EXPECT_EQ(groupOf("levelMe5"), LoadGroup::Medals);
  EXPECT_EQ(groupOf("levelSt1"), LoadGroup::Statistics);
}

// Lookup must match whole keys: levelU6, levelM11 and levelMe6 lie one past the end of their runs,
// and the time keys are plain values kept outside the layouts.
TEST(RecordLayout, TimeKeysAndStrangersAreNoRecords) {
  for (const char* key : {"levelT1", "levelT2c", "levelU6", "levelM11", "levelMe6", ""}) {
    EXPECT_EQ(game::findRecordLayout(key), nullptr) << key;
  }
}

struct InitialCase {
  const char* key;
  engine::Record record;
};

class RecordLayoutInitial : public ::testing::TestWithParam<InitialCase> {};

// Compares whole records, so a surplus field fails the test just as a missing one or a wrong form
// does.
TEST_P(RecordLayoutInitial, NewRecordHasExactlyTheDefaultsInTheirForm) {
  const auto* layout = game::findRecordLayout(GetParam().key);
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(game::initialRecord(*layout), GetParam().record);
}

// Both ends are included: scores("e", 2, 5) gives score2e to score5e, each as the text "0".
engine::Record scores(const std::string& suffix, int first, int last) {
  engine::Record record;
  for (int stage = first; stage <= last; ++stage) {
    record["score" + std::to_string(stage) + suffix] = std::string("0");
  }
  return record;
}

const FieldValue kNone = std::string("none");

// Shows where the kinds differ: levelU5 has no score1e, the levelMe records have a medal but no
// money1, and purse, earnings and shot counts start as numbers while options, unlocks and scores
// start as texts. Each key doubles as the test's name, so it must stay alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Records, RecordLayoutInitial,
    ::testing::Values(InitialCase{"levelO1",
                                  {{"sensNum", std::string("50")},
                                   {"speedXNum", std::string("6")},
                                   {"speedYNum", std::string("6")},
                                   {"sound1", std::string("1")},
                                   {"vibra1", std::string("0")}}},
                      InitialCase{"levelC1", {{"coin1", 0.0}}},
                      InitialCase{"levelUnl1",
                                  {{"unlock2", std::string("320")},
                                   {"unlock3", std::string("490")},
                                   {"unlock4", std::string("490")},
                                   {"unlock5C", std::string("610")},
                                   {"unlock6C", std::string("610")}}},
                      InitialCase{"levelU1", scores("", 1, 10)}, InitialCase{"levelU3", scores("c", 1, 10)},
                      InitialCase{"levelU4", scores("d", 1, 10)}, InitialCase{"levelU5", scores("e", 2, 5)},
                      InitialCase{"levelM1", {{"medal1", kNone}, {"money1", 0.0}}},
                      InitialCase{"levelMb10", {{"medal1", kNone}, {"money1", 0.0}}},
                      InitialCase{"levelMd7", {{"medal1", kNone}, {"money1", 0.0}}},
                      InitialCase{"levelMe1", {{"medal1", kNone}}}, InitialCase{"levelMe5", {{"medal1", kNone}}},
                      InitialCase{"levelSt1", {{"SF1", 0.0}, {"SM1", 0.0}}}),
    [](const auto& testCase) { return std::string(testCase.param.key); });

// These five have a place in the layout but no initial value, so a new levelU1 holds ten fields,
// not fifteen. Field score11 sits at index 10, and the size is asserted first to keep the indexing
// in range.
TEST(RecordLayout, LevelU1CarriesFiveFieldsThatNoDefaultCreates) {
  const auto* layout = game::findRecordLayout("levelU1");
  ASSERT_NE(layout, nullptr);
  ASSERT_EQ(layout->fields.size(), 15u);
  for (int unused = 11; unused <= 15; ++unused) {
    const auto& field = layout->fields[static_cast<std::size_t>(unused - 1)];
    EXPECT_EQ(field.name, "score" + std::to_string(unused));
    EXPECT_FALSE(field.initial.has_value()) << field.name;
  }
}

}  // namespace
