#include "platform/web/page_store.h"

#include <emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/store/json/store_json.h"
#include "platform/web/js_string.h"

namespace platform {
namespace {

// The one store the page's commit answers go to.
PageStore* answering = nullptr;

// 0: no storage at all, 1: IndexedDB, 2: localStorage, 3: a save that is there but cannot be
// read now.
EM_JS(int, marksman_save_kind, (), { return Module.marksmanSave.kind(); });

constexpr int kNoStorage = 0;
constexpr int kLocalStorage = 2;
constexpr int kUnreachable = 3;

// The keys are listed once and handed over one by one, so that no key's text needs escaping.
EM_JS(int, marksman_save_list, (const char* prefix), {
  Module.marksmanSave.listed = Module.marksmanSave.keys(UTF8ToString(prefix));
  return Module.marksmanSave.listed.length;
});

EM_JS(char*, marksman_save_listed, (int index), {
  var text = Module.marksmanSave.listed[index];
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(char*, marksman_save_get, (const char* key), {
  var text = Module.marksmanSave.get(UTF8ToString(key));
  if (text == null) return 0;
  var size = lengthBytesUTF8(text) + 1;
  var out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

// Null while the commit travels (its answer comes through marksman_save_settled), "" when it
// landed at once, else why it was refused.
EM_JS(char*, marksman_save_commit, (int id, const char* entries), {
  var answer = Module.marksmanSave.commit(id, JSON.parse(UTF8ToString(entries)));
  if (answer == null) return 0;
  var size = lengthBytesUTF8(answer) + 1;
  var out = _malloc(size);
  stringToUTF8(answer, out, size);
  return out;
});

EM_JS(int, marksman_save_move, (const char* from, const char* to),
      { return Module.marksmanSave.move(UTF8ToString(from), UTF8ToString(to)) ? 1 : 0; });

EM_JS(int, marksman_save_has, (const char* key), { return Module.marksmanSave.has(UTF8ToString(key)) ? 1 : 0; });

std::string shown(const std::string& key) {
  return nlohmann::json(key).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The value as the device keeps it: a record without its fields of no value.
std::string deviceText(const engine::StoredValue& value) {
  const auto* record = std::get_if<engine::Record>(&value);
  if (!record) return encodeStoredValue(value);
  engine::Record kept;
  for (const auto& [name, field] : *record) {
    if (!std::holds_alternative<engine::NoValue>(field)) kept.emplace(name, field);
  }
  return encodeStoredValue(kept);
}

QueuedStore::Refusal refusalOf(const std::string& problem) {
  // The storage's error names are the DOM's: a full origin or disk is a QuotaExceededError.
  if (problem.starts_with("QuotaExceededError")) return {problem, "The browser's storage for this game is full."};
  return {problem, "The browser would not save the game."};
}

}  // namespace

std::unique_ptr<PageStore> PageStore::open(engine::Log& log) {
  std::unique_ptr<PageStore> store(new PageStore(log));
  const int kind = marksman_save_kind();
  if (kind == kNoStorage) {
    store->keepInMemoryOnly({"Neither IndexedDB nor localStorage can be used here",
                             "This browser lets the game keep nothing (private browsing or blocked storage)."});
    return store;
  }
  if (kind == kUnreachable) {
    // The save stays as it is on the device: a new game written over it would lose it.
    store->keepInMemoryOnly({"The save in IndexedDB cannot be read now",
                             "The browser could not open the saved game; it is left as it is."});
    return store;
  }
  if (kind == kLocalStorage) log.write("IndexedDB cannot be used here; the save is kept in localStorage");
  store->load();
  answering = store.get();
  return store;
}

PageStore::~PageStore() {
  if (answering == this) answering = nullptr;
}

void PageStore::load() {
  const std::string prefix = kPrefix;
  const int count = marksman_save_list(kPrefix);
  for (int i = 0; i < count; ++i) {
    const auto listed = takeJsString(marksman_save_listed(i));
    if (!listed) continue;
    const std::string& stored = *listed;
    const std::string key = stored.substr(prefix.size());
    const auto text = takeJsString(marksman_save_get(stored.c_str()));
    if (!text) continue;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
      moveAside(key);
      continue;
    }
    if (!isExactStoredValue(json)) {
      log().write("Saved entry " + shown(key) +
                  " holds a value of an unexpected type; it reads as the nearest stored value");
    }
    adopt(key, storedValueFromJson(json));
  }
}

void PageStore::moveAside(const std::string& key) {
  const std::string from = kPrefix + key;
  std::string to = kDamagedPrefix + key;
  // An entry already moved aside before is kept too.
  for (int n = 2; marksman_save_has(to.c_str()) != 0; ++n) {
    to = kDamagedPrefix + key + "#" + std::to_string(n);
  }
  if (marksman_save_move(from.c_str(), to.c_str()) != 0) {
    log().write("Saved entry " + shown(key) + " is not JSON; moved it aside to " + shown(to) + " and started it anew");
  } else {
    log().write("Saved entry " + shown(key) + " is not JSON and could not be moved aside; it starts anew");
  }
}

QueuedStore::Sent PageStore::send(int id, const Writes& writes, Refusal& refusal) {
  nlohmann::json entries = nlohmann::json::array();
  for (const auto& [key, value] : writes) entries.push_back({kPrefix + key, deviceText(value)});
  const auto answer = takeJsString(
      marksman_save_commit(id, entries.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace).c_str()));
  if (!answer) return Sent::Travelling;
  if (answer->empty()) return Sent::Landed;
  refusal = refusalOf(*answer);
  return Sent::Refused;
}

}  // namespace platform

extern "C" {

// The page's storage answers a commit that travelled: landed when problem is empty.
EMSCRIPTEN_KEEPALIVE void marksman_save_settled(int id, const char* problem) {
  if (!platform::answering) return;
  const std::string text = problem ? problem : "";
  if (text.empty()) {
    platform::answering->settled(id, nullptr);
  } else {
    const auto refusal = platform::refusalOf(text);
    platform::answering->settled(id, &refusal);
  }
}

}  // extern "C"
