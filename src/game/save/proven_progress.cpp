/*
 * Works out from a save's other records which locks must have been opened, and answers with those
 * fields set to the opened position. Medals, earnings and best scores speak for a category, and
 * stored best times also speak for the bonus range. Only the locks record gets fields; another
 * layout gets an empty record. The store is only read, and a lock left out of the result is
 * unproven, not known to be shut.
 */
#include "game/save/proven_progress.h"

#include <array>
#include <string>

#include "assets/game_numbers.h"
#include "assets/layout.h"
#include "game/save/best_time.h"
#include "game/save/save_keys.h"
#include "game/save/stage_keys.h"
#include "game/save/stored_values.h"

namespace game {

namespace {

using assets::numbers::kBonusCategory;

// An absent record, a value that is no record and an absent field all come back as NoValue.
engine::FieldValue fieldOf(const engine::Store& store, const std::string& key, const std::string& name) {
  const engine::StoredValue stored = store.read(key);
  const auto* record = std::get_if<engine::Record>(&stored);
  if (!record) return engine::NoValue{};
  const auto it = record->find(name);
  return it == record->end() ? engine::FieldValue{engine::NoValue{}} : it->second;
}

// Strictly above, so a stored zero proves nothing, nor does a value that reads as no number.
bool isAbove(const engine::FieldValue& value, double least) {
  const auto number = numberOf(value);
  return number && *number > least;
}

// A medal won, coins earned or a best score above zero: the category's stages were played.
bool played(const engine::Store& store, int category) {
  for (int stage = 1; stage <= assets::numbers::stagesIn(category); ++stage) {
    const std::string medal = medalKey(category, stage);
    for (const assets::numbers::Medal& won : assets::numbers::kMedals) {
      if (storedEqual(fieldOf(store, medal, save_keys::kMedalField), std::string(won.word))) return true;
    }
    if (isAbove(fieldOf(store, medal, save_keys::kEarningsField), 0)) return true;
    if (isAbove(fieldOf(store, scoreKey(category), scoreField(category, stage)), 0)) return true;
  }
  return false;
}

bool bonusPlayed(const engine::Store& store) {
  if (played(store, kBonusCategory)) return true;
  for (const BestTimeKeys& keys : {kBestTimeLev1e, kBestTimeLev3e, kBestTimeLev4e}) {
    // Having a time stored is proof enough; what it says is not looked at.
    if (!std::holds_alternative<std::monostate>(store.read(std::string(keys.text)))) return true;
  }
  return false;
}

}  // namespace

engine::Record provenFields(const RecordLayout& layout, const engine::Store& store) {
  engine::Record proven;
  if (layout.key != save_keys::kLocksRecord) return proven;
  const engine::FieldValue open = assets::layout::kLockGoneY;
  const std::array<const char*, 3> categoryLocks = {save_keys::kCategory2LockField, save_keys::kCategory3LockField,
                                                    save_keys::kCategory4LockField};
  for (int category = 2; category <= assets::numbers::kScoredCategories; ++category) {
    // Category 2 takes index 0 and category 4 index 2, so the array needs an entry for each
    // category the loop reaches.
    if (played(store, category)) proven.insert_or_assign(categoryLocks[static_cast<std::size_t>(category - 2)], open);
  }
  // The bonus range's second cover leaves with the fourth category; its own lock is bought after.
  const bool bonus = bonusPlayed(store);
  // Has to follow the loop, whose category 4 result it reads. With play in category 4 alone, that
  // lock and kMenuLock2Field are opened, while kMenuLock1Field stays out.
  if (bonus || proven.contains(save_keys::kCategory4LockField))
    proven.insert_or_assign(save_keys::kMenuLock2Field, open);
  if (bonus) {
    proven.insert_or_assign(save_keys::kCategory4LockField, open);
    proven.insert_or_assign(save_keys::kMenuLock1Field, open);
  }
  return proven;
}

}  // namespace game
