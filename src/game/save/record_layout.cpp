#include "game/save/record_layout.h"

#include "assets/game_numbers.h"
#include "game/save/save_keys.h"
#include "game/save/stage_keys.h"

namespace game {

namespace {

// buildLayouts copies these globals, which may be set up only at run time, so recordLayouts must
// not be called from another file's global initialiser that could run earlier.
const engine::FieldValue kZeroText = std::string("0");
// The numeric defaults (coins, stage earnings, shot counts) are numbers from the start.
const engine::FieldValue kZeroNumber = 0.0;

using assets::numbers::kBonusCategory;
using assets::numbers::kScoredCategories;
using assets::numbers::kStagesPerCategory;
// The bonus range's records as the save has always laid them out: a score field for stages 2
// to 5 and a medal record for stages 1 to 5, one more than it has.
constexpr int kBonusRecordsLast = 5;
// The first range's score record carries fields up to stage 15 that nothing sets.
constexpr int kCarriedFieldsLast = 15;

FieldLayout text(std::string name, std::string value) { return {std::move(name), value}; }

FieldLayout count(std::string name, engine::FieldValue initial) { return {std::move(name), initial, {}, true}; }

FieldLayout medal() {
  using assets::numbers::kMedals;
  return {save_keys::kMedalField,
          std::string(assets::numbers::kNoMedal),
          {assets::numbers::kNoMedal, kMedals[0].word, kMedals[1].word, kMedals[2].word}};
}

std::vector<FieldLayout> scoreFields(int category, int first, int last) {
  std::vector<FieldLayout> fields;
  for (int stage = first; stage <= last; ++stage) fields.push_back(count(scoreField(category, stage), kZeroText));
  return fields;
}

void addScoreRecords(std::vector<RecordLayout>& layouts) {
  for (int category = 1; category <= kScoredCategories; ++category) {
    auto fields = scoreFields(category, 1, kStagesPerCategory);
    if (category == 1) {
      // Carried along by every write of levelU1 but never created or set.
      for (int unused = kStagesPerCategory + 1; unused <= kCarriedFieldsLast; ++unused)
        fields.push_back({scoreField(1, unused), std::nullopt});
    }
    layouts.push_back({scoreKey(category), LoadGroup::Scores, fields});
  }
  layouts.push_back({scoreKey(kBonusCategory), LoadGroup::Scores, scoreFields(kBonusCategory, 2, kBonusRecordsLast)});
}

void addMedalRecords(std::vector<RecordLayout>& layouts) {
  for (int category = 1; category <= kScoredCategories; ++category) {
    for (int stage = 1; stage <= kStagesPerCategory; ++stage) {
      layouts.push_back(
          {medalKey(category, stage), LoadGroup::Medals, {medal(), count(save_keys::kEarningsField, kZeroNumber)}});
    }
  }
  // Timed bonus stages earn no coins, so their medal records have no earnings field.
  for (int stage = 1; stage <= kBonusRecordsLast; ++stage) {
    layouts.push_back({medalKey(kBonusCategory, stage), LoadGroup::Medals, {medal()}});
  }
}

std::vector<RecordLayout> buildLayouts() {
  std::vector<RecordLayout> layouts;
  layouts.push_back(
      {save_keys::kOptionsRecord,
       LoadGroup::Options,
       {text(save_keys::kSensitivityField, "50"), text(save_keys::kSpeedXField, "6"),
        text(save_keys::kSpeedYField, "6"), text(save_keys::kSoundField, "1"), text(save_keys::kVibrationField, "0")}});
  layouts.push_back({save_keys::kPurseRecord, LoadGroup::Purse, {count(save_keys::kCoinsField, kZeroNumber)}});
  layouts.push_back({save_keys::kLocksRecord,
                     LoadGroup::Unlock,
                     {text(save_keys::kCategory2LockField, "320"), text(save_keys::kCategory3LockField, "490"),
                      text(save_keys::kCategory4LockField, "490"), text(save_keys::kMenuLock1Field, "610"),
                      text(save_keys::kMenuLock2Field, "610")}});
  addScoreRecords(layouts);
  addMedalRecords(layouts);
  layouts.push_back({save_keys::kStatisticsRecord,
                     LoadGroup::Statistics,
                     {count(save_keys::kHitsField, kZeroNumber), count(save_keys::kMissesField, kZeroNumber)}});
  return layouts;
}

}  // namespace

const std::vector<RecordLayout>& recordLayouts() {
  // The list lives until the program ends and is not changed after it is built, so the pointers
  // from findRecordLayout stay valid and are not the caller's to delete.
  static const std::vector<RecordLayout> layouts = buildLayouts();
  return layouts;
}

const RecordLayout* findRecordLayout(std::string_view key) {
  for (const auto& layout : recordLayouts()) {
    if (layout.key == key) return &layout;
  }
  // An unknown key gives null, which callers must check for.
  return nullptr;
}

engine::Record initialRecord(const RecordLayout& layout) {
  engine::Record record;
  for (const auto& field : layout.fields) {
    // A field without a created value is left out altogether: category 1's score layout lists
    // fifteen fields, but its new record holds ten.
    if (field.initial) record.emplace(field.name, *field.initial);
  }
  return record;
}

}  // namespace game
