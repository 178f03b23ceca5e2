/*
 * Keeps the saved entries in memory and touches localStorage only when opening and flushing. open
 * loads every entry into stored_, write collects changes in pending_, and commit moves each change
 * to stored_ once the browser has accepted it. Reads look at pending_ before stored_, so a value
 * is visible before it is flushed. The JavaScript functions return text in malloc'd buffers, which
 * takeJsString must receive exactly once.
 */
#include "platform/web/local_storage_store.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/store/json/store_json.h"
#include "platform/web/js_string.h"

namespace platform {
namespace {

EM_JS(int, marksman_storage_available, (), { return Module.marksmanStorage.available() ? 1 : 0; });

// The keys are listed once and handed over one by one, so that no key's text needs escaping.
EM_JS(int, marksman_storage_list, (const char* prefix), {
  Module.marksmanStorage.listed = Module.marksmanStorage.keys(UTF8ToString(prefix));
  return Module.marksmanStorage.listed.length;
});

// The extra byte is for the terminating NUL that stringToUTF8 writes.
EM_JS(char*, marksman_storage_listed, (int index), {
  var text = Module.marksmanStorage.listed[index];
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// A null pointer means that there is no such key; an empty text still comes back as a one-byte
// buffer.
EM_JS(char*, marksman_storage_get, (const char* key), {
  var text = Module.marksmanStorage.get(UTF8ToString(key));
  if (text == null) return 0;
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// Null means success here; a string is the description of what went wrong.
EM_JS(char*, marksman_storage_set, (const char* key, const char* value), {
  var problem = Module.marksmanStorage.set(UTF8ToString(key), UTF8ToString(value));
  if (problem == null) return 0;
  var size = lengthBytesUTF8(problem) + 1;
  var out = _malloc(size);
  stringToUTF8(problem, out, size);
  return out;
});

EM_JS(int, marksman_storage_move, (const char* from, const char* to),
      { return Module.marksmanStorage.move(UTF8ToString(from), UTF8ToString(to)) ? 1 : 0; });

EM_JS(int, marksman_storage_has, (const char* key), { return Module.marksmanStorage.has(UTF8ToString(key)) ? 1 : 0; });

// Quotes and escapes a key for the log; the replace handler keeps malformed UTF-8 from throwing.
std::string shown(const std::string& key) {
  return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::unique_ptr<LocalStorageStore> LocalStorageStore::open(engine::Log& log) {
  const bool available = marksman_storage_available() != 0;
  std::unique_ptr<LocalStorageStore> store(new LocalStorageStore(log, available));
  if (available) {
    store->load();
  } else {
    log.write("localStorage cannot be used here; progress of this run is kept in memory only");
  }
  return store;
}

void LocalStorageStore::load() {
  const std::string prefix = kPrefix;
  // The listing is a snapshot, so the indices stay valid while moveAside renames entries during
  // the loop.
  const int count = marksman_storage_list(kPrefix);
  for (int i = 0; i < count; ++i) {
    const auto listed = takeJsString(marksman_storage_listed(i));
    if (!listed) continue;
    const std::string& stored = *listed;
    // Listed keys carry the prefix: "marksman/audio" becomes "audio" in the maps.
    const std::string key = stored.substr(prefix.size());
    const auto text = takeJsString(marksman_storage_get(stored.c_str()));
    if (!text) continue;
    // With exceptions turned off, bad JSON yields a discarded value; its key then gets no entry in
    // stored_ and reads as empty.
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
      moveAside(key);
      continue;
    }
    if (!isExactStoredValue(json)) {
      log_.write("Saved entry " + shown(key) +
                 " holds a value of an unexpected type; it reads as the nearest stored value");
    }
    stored_.insert_or_assign(key, storedValueFromJson(json));
  }
}

void LocalStorageStore::moveAside(const std::string& key) {
  const std::string from = kPrefix + key;
  // This prefix does not begin with "marksman/", so entries moved aside stay out of later loads.
  // Repeated damage to key "k" gives "k", "k#2", "k#3" under it.
  std::string to = kDamagedPrefix + key;
  // An entry already moved aside before is kept too.
  for (int n = 2; marksman_storage_has(to.c_str()) != 0; ++n) {
    to = kDamagedPrefix + key + "#" + std::to_string(n);
  }
  if (marksman_storage_move(from.c_str(), to.c_str()) != 0) {
    log_.write("Saved entry " + shown(key) + " is not JSON; moved it aside to " + shown(to) + " and started it anew");
  } else {
    log_.write("Saved entry " + shown(key) + " is not JSON and could not be moved aside; it starts anew");
  }
}

engine::StoredValue LocalStorageStore::read(const std::string& key) const {
  if (auto it = pending_.find(key); it != pending_.end()) return it->second;
  if (auto it = stored_.find(key); it != stored_.end()) return it->second;
  return std::monostate{};
}

// A later write to the same key replaces the earlier one, so a flush stores only the last value.
void LocalStorageStore::write(const std::string& key, engine::StoredValue value) {
  pending_.insert_or_assign(key, std::move(value));
}

bool LocalStorageStore::commit() {
  if (pending_.empty()) return available_;
  if (!available_) {
    // Opening already said that nothing of this run is kept; saying it per flush adds nothing.
    for (auto& [key, value] : pending_) stored_.insert_or_assign(key, std::move(value));
    // The values now live in stored_, so nothing counts as pending although the flush reports
    // false.
    pending_.clear();
    return false;
  }
  std::string problem;
  for (auto it = pending_.begin(); it != pending_.end();) {
    const std::string stored = kPrefix + it->first;
    const std::string encoded = encodeStoredValue(it->second);
    // A failure does not end the pass: the entry stays pending and the rest are still tried. Only
    // the first problem is kept for the log.
    if (const auto failure = takeJsString(marksman_storage_set(stored.c_str(), encoded.c_str()))) {
      if (problem.empty()) problem = *failure;
      ++it;
      continue;
    }
    // Reached only after the browser took the value; the value is moved out before erase destroys
    // the entry and returns the next iterator.
    stored_.insert_or_assign(it->first, std::move(it->second));
    it = pending_.erase(it);
  }
  if (pending_.empty()) return true;
  log_.write("Save flush failed, " + std::to_string(pending_.size()) + " writes kept for the next flush: " + problem);
  return false;
}

// Pending values override stored ones on a copy, giving each key once, in key order.
std::vector<std::pair<std::string, engine::StoredValue>> LocalStorageStore::all() const {
  auto merged = stored_;
  for (const auto& [key, value] : pending_) merged.insert_or_assign(key, value);
  return {merged.begin(), merged.end()};
}

}  // namespace platform
