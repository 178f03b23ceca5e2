#pragma once
// The in-memory copy of every save record and the only way the game changes one: a whole new
// record, written and flushed at once. Fields that cannot mean what they hold are read as
// their created value (see field_check.h); the store keeps them until the record is written.

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/store.h"
#include "game/save/record_layout.h"

namespace game {

class SaveData {
 public:
  // Binds store and log, then loads or creates every record in the main menu's order.
  void loadOrCreate(engine::Store& store, engine::Log& log);
  // Binds the store that later loads and writes use, and the log they report to.
  void open(engine::Store& store, engine::Log& log);
  // Reads every record of group from the bound store, then creates the missing ones in order.
  void loadOrCreate(LoadGroup group);

  // True when the latest load of key found it missing and created it.
  bool created(const std::string& key) const;
  // The in-memory record under key; a record without fields when there is none.
  const engine::Record& record(const std::string& key) const;
  // One field of the in-memory record under key; no value when absent.
  engine::FieldValue field(const std::string& key, const std::string& name) const;

  // Replaces the record under key with its whole layout, changes applied, then flushes.
  void replace(const std::string& key, const engine::Record& changes);
  // Replaces two records, then flushes once, so both are durable together.
  void replacePair(const std::string& firstKey, const engine::Record& firstChanges, const std::string& secondKey,
                   const engine::Record& secondChanges);
  // Holds the bound store's flushes until the returned batch ends, so every record replaced
  // meanwhile becomes durable together: one handler's writes land whole or not at all.
  [[nodiscard]] engine::StoreBatch batch() { return engine::StoreBatch(store_); }
  // Stores a best time as two plain texts (shown form and milliseconds), then flushes once.
  void writeBestTime(const std::string& textKey, const std::string& msKey, const std::string& text, std::int32_t ms);
  // A plain value (a best time) straight from the bound store; nothing when none is bound or
  // when it is a text too long to mean a time.
  engine::StoredValue readPlain(const std::string& key) const;

 private:
  void adopt(const RecordLayout& layout, const engine::StoredValue& stored);
  void create(const RecordLayout& layout, std::size_t position);
  bool writeWhole(const std::string& key, const engine::Record& changes);
  void log(const std::string& line) const;

  std::map<std::string, engine::Record> records_;
  std::set<std::string> created_;
  engine::Store* store_ = nullptr;
  engine::Log* log_ = nullptr;
};

}  // namespace game
