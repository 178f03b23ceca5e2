/*
 * Keeps the save's records in memory and in step with the bound store. Loading goes group by
 * group: a record that is found is checked field by field and adopted, a missing one is created,
 * written and flushed. After that, reads of records and fields answer from memory, while a change
 * is merged over the memory copy into a whole record that goes to both memory and store. Best
 * times bypass the copy and go straight to the store and back. Loading does nothing until a store
 * is bound.
 */
#include "game/save/save_data.h"

#include <algorithm>
#include <vector>

#include "game/save/field_check.h"
#include "game/save/proven_progress.h"
#include "game/save/stored_values.h"

namespace game {

namespace {

constexpr LoadGroup kLoadOrder[] = {LoadGroup::Options, LoadGroup::Purse,  LoadGroup::Unlock,
                                    LoadGroup::Scores,  LoadGroup::Medals, LoadGroup::Statistics};

// An empty text counts as missing, so create overwrites it; a number or a non-empty text does not,
// and adopt leaves it in the store.
bool isMissing(const engine::StoredValue& stored) {
  if (std::holds_alternative<std::monostate>(stored)) return true;
  const auto* text = std::get_if<std::string>(&stored);
  return text && text->empty();
}

bool hasField(const RecordLayout& layout, const std::string& name) {
  return std::ranges::any_of(layout.fields, [&](const FieldLayout& field) { return field.name == name; });
}

}  // namespace

void SaveData::open(engine::Store& store, engine::Log& log) {
  store_ = &store;
  log_ = &log;
}

void SaveData::loadOrCreate(engine::Store& store, engine::Log& log) {
  open(store, log);
  for (const auto group : kLoadOrder) loadOrCreate(group);
}

void SaveData::loadOrCreate(LoadGroup group) {
  if (!store_) return;
  const auto& layouts = recordLayouts();
  std::vector<std::size_t> missing;
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    if (layouts[i].group != group) continue;
    // Clears the mark of an earlier load: a record created then and found now no longer counts as
    // created.
    created_.erase(layouts[i].key);
    const auto stored = store_->read(layouts[i].key);
    if (isMissing(stored)) {
      missing.push_back(i);
    } else {
      adopt(layouts[i], stored);
    }
  }
  // Creation waits until the whole group is read. The number passed is the record's place in the
  // full layout list, not in its group: the purse is at index 1, so its creation is logged with 2.
  for (const auto i : missing) create(layouts[i], i + 1);
}

void SaveData::adopt(const RecordLayout& layout, const engine::StoredValue& stored) {
  const auto* present = std::get_if<engine::Record>(&stored);
  if (!present) {
    // Overwriting it now would lose whatever it was; it stays until the game writes the record.
    records_[layout.key] = initialRecord(layout);
    const char* form = std::holds_alternative<double>(stored) ? "a number" : "a text";
    log("Save key " + layout.key + " holds " + form + ", not a record: it reads as a new record and is left as it is");
    return;
  }
  engine::Record record = *present;
  for (const auto& field : layout.fields) {
    const auto it = record.find(field.name);
    const engine::FieldValue value = it == record.end() ? engine::NoValue{} : it->second;
    const FieldVerdict verdict = judgeField(field, value);
    if (verdict.fit == FieldFit::Fits) continue;
    if (verdict.fit == FieldFit::Strange) {
      log("Save record " + layout.key + " field " + field.name + " holds " + verdict.why + "; it is kept as it is");
      continue;
    }
    const engine::FieldValue created = field.initial.value_or(engine::NoValue{});
    log("Save record " + layout.key + " field " + field.name + " holds " + verdict.why + "; it reads as " +
        (field.initial ? "its created value " + showText(created) : "no value"));
    record.insert_or_assign(field.name, created);
  }
  // Fields outside the layout are dropped by the record's next write; a long text among them
  // is dropped now, so no reader ever walks it.
  std::erase_if(record, [](const auto& entry) {
    const auto* text = std::get_if<std::string>(&entry.second);
    return text && text->size() > kLongestStoredText;
  });
  records_[layout.key] = std::move(record);
}

void SaveData::create(const RecordLayout& layout, std::size_t position) {
  auto record = initialRecord(layout);
  // In a full load the unlock record is created before scores and medals are in memory, so the
  // proof is sought in the store itself. A proven value replaces the created one.
  for (auto& [name, value] : provenFields(layout, *store_)) {
    log("Save record " + layout.key + " field " + name + " is missing, and the save's progress proves it " +
        showText(value));
    record.insert_or_assign(name, value);
  }
  // The memory copy is taken first, because the write below moves the record away.
  records_[layout.key] = record;
  created_.insert(layout.key);
  store_->write(layout.key, std::move(record));
  store_->flush();
  log("New game save created" + std::to_string(position));
}

bool SaveData::created(const std::string& key) const { return created_.contains(key); }

const engine::Record& SaveData::record(const std::string& key) const {
  static const engine::Record kNoFields;
  const auto it = records_.find(key);
  return it == records_.end() ? kNoFields : it->second;
}

engine::FieldValue SaveData::field(const std::string& key, const std::string& name) const {
  const auto& present = record(key);
  const auto it = present.find(name);
  return it == present.end() ? engine::FieldValue{engine::NoValue{}} : it->second;
}

// Builds the new record from the layout, not from changes: a changed field wins, then the value in
// memory, then no value. The record must be loaded first, or its unchanged fields are written as
// no value. The result is false only for a key without a layout, and flushing is left to the
// caller.
bool SaveData::writeWhole(const std::string& key, const engine::Record& changes) {
  const auto* layout = findRecordLayout(key);
  if (!layout) {
    log("No save record is called " + key + ": its change is dropped");
    return false;
  }
  for (const auto& [name, value] : changes) {
    if (!hasField(*layout, name)) log("Save record " + key + " has no field " + name + ": dropped");
  }
  const auto& current = record(key);
  engine::Record next;
  for (const auto& field : layout->fields) {
    if (const auto changed = changes.find(field.name); changed != changes.end()) {
      next.emplace(field.name, changed->second);
    } else if (const auto kept = current.find(field.name); kept != current.end()) {
      next.emplace(field.name, kept->second);
    } else {
      next.emplace(field.name, engine::NoValue{});
    }
  }
  records_[key] = next;
  if (store_) store_->write(key, std::move(next));
  return true;
}

void SaveData::replace(const std::string& key, const engine::Record& changes) {
  if (writeWhole(key, changes) && store_) store_->flush();
}

void SaveData::replacePair(const std::string& firstKey, const engine::Record& firstChanges,
                           const std::string& secondKey, const engine::Record& secondChanges) {
  // Both writes run before the test below; joined directly with ||, a successful first would skip
  // the second.
  const bool first = writeWhole(firstKey, firstChanges);
  const bool second = writeWhole(secondKey, secondChanges);
  if ((first || second) && store_) store_->flush();
}

// These keys do not pass through writeWhole, so nothing lands in records_ and readPlain has to ask
// the store. The milliseconds are stored as decimal text, 61500 as "61500", and one flush covers
// both.
void SaveData::writeBestTime(const std::string& textKey, const std::string& msKey, const std::string& text,
                             std::int32_t ms) {
  if (!store_) return;
  store_->write(textKey, text);
  store_->write(msKey, std::to_string(ms));
  store_->flush();
}

engine::StoredValue SaveData::readPlain(const std::string& key) const {
  if (!store_) return {};
  engine::StoredValue value = store_->read(key);
  if (const auto* text = std::get_if<std::string>(&value); text && text->size() > kLongestStoredText) {
    log("Save key " + key + " holds a text of " + std::to_string(text->size()) + " bytes; it reads as missing");
    return {};
  }
  return value;
}

void SaveData::log(const std::string& line) const {
  if (log_) log_->write(line);
}

}  // namespace game
