#pragma once
// Every record of the store "game": its key, its fields with their created values, in the
// order in which the main menu creates missing records.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store.h"

namespace game {

// The steps of loading: each group is read whole before its missing records are created.
enum class LoadGroup { Options, Purse, Unlock, Scores, Medals, Statistics };

struct FieldLayout {
  std::string name;
  // The value a new record gets, in its form (text or number); nothing for a field that no
  // default creates but every write carries along.
  std::optional<engine::FieldValue> initial;
  // The only texts a field of words (a medal) means; empty for every other field.
  std::vector<std::string> words = {};
  // A count (coins, points, shots): never below zero, and never past the whole numbers a
  // stored number holds exactly.
  bool count = false;
};

struct RecordLayout {
  std::string key;
  LoadGroup group;
  std::vector<FieldLayout> fields;
};

// All 54 records in creation order.
const std::vector<RecordLayout>& recordLayouts();

// The layout under key, or null when key is no record key (a best-time key, say).
const RecordLayout* findRecordLayout(std::string_view key);

// A new record of layout: every field that has an initial value, in its form.
engine::Record initialRecord(const RecordLayout& layout);

}  // namespace game
