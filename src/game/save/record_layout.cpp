#include "game/save/record_layout.h"

#include <array>

namespace game {

namespace {

const engine::FieldValue kZeroText = std::string("0");
// The numeric defaults (coins, stage earnings, shot counts) are numbers from the start.
const engine::FieldValue kZeroNumber = 0.0;

constexpr std::array<std::string_view, 4> kScoredSuffixes = {"", "b", "c", "d"};

FieldLayout text(std::string name, std::string value) { return {std::move(name), value}; }

std::vector<FieldLayout> scoreFields(std::string_view suffix, int first, int last) {
  std::vector<FieldLayout> fields;
  for (int stage = first; stage <= last; ++stage) {
    fields.push_back({"score" + std::to_string(stage) + std::string(suffix), kZeroText});
  }
  return fields;
}

void addScoreRecords(std::vector<RecordLayout>& layouts) {
  for (std::size_t category = 0; category < kScoredSuffixes.size(); ++category) {
    auto fields = scoreFields(kScoredSuffixes[category], 1, 10);
    if (category == 0) {
      // Carried along by every write of levelU1 but never created or set.
      for (int unused = 11; unused <= 15; ++unused) {
        fields.push_back({"score" + std::to_string(unused), std::nullopt});
      }
    }
    layouts.push_back({"levelU" + std::to_string(category + 1), LoadGroup::Scores, fields});
  }
  layouts.push_back({"levelU5", LoadGroup::Scores, scoreFields("e", 2, 5)});
}

void addMedalRecords(std::vector<RecordLayout>& layouts) {
  for (const auto suffix : kScoredSuffixes) {
    for (int stage = 1; stage <= 10; ++stage) {
      layouts.push_back({"levelM" + std::string(suffix) + std::to_string(stage),
                         LoadGroup::Medals,
                         {text("medal1", "none"), {"money1", kZeroNumber}}});
    }
  }
  // Timed bonus stages earn no coins, so their medal records have no earnings field.
  for (int stage = 1; stage <= 5; ++stage) {
    layouts.push_back(
        {"levelMe" + std::to_string(stage), LoadGroup::Medals, {text("medal1", "none")}});
  }
}

std::vector<RecordLayout> buildLayouts() {
  std::vector<RecordLayout> layouts;
  layouts.push_back({"levelO1",
                     LoadGroup::Options,
                     {text("sensNum", "50"), text("speedXNum", "6"), text("speedYNum", "6"),
                      text("sound1", "1"), text("vibra1", "0")}});
  layouts.push_back({"levelC1", LoadGroup::Purse, {{"coin1", kZeroNumber}}});
  layouts.push_back({"levelUnl1",
                     LoadGroup::Unlock,
                     {text("unlock2", "320"), text("unlock3", "490"), text("unlock4", "490"),
                      text("unlock5C", "610"), text("unlock6C", "610")}});
  addScoreRecords(layouts);
  addMedalRecords(layouts);
  layouts.push_back(
      {"levelSt1", LoadGroup::Statistics, {{"SF1", kZeroNumber}, {"SM1", kZeroNumber}}});
  return layouts;
}

}  // namespace

const std::vector<RecordLayout>& recordLayouts() {
  static const std::vector<RecordLayout> layouts = buildLayouts();
  return layouts;
}

const RecordLayout* findRecordLayout(std::string_view key) {
  for (const auto& layout : recordLayouts()) {
    if (layout.key == key) return &layout;
  }
  return nullptr;
}

engine::Record initialRecord(const RecordLayout& layout) {
  engine::Record record;
  for (const auto& field : layout.fields) {
    if (field.initial) record.emplace(field.name, *field.initial);
  }
  return record;
}

}  // namespace game
