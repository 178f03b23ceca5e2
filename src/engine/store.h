#pragma once
// The persistent key/value store the game keeps its progress in, and its value types.

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A record field that holds nothing (a field that was never set, or was stored as null).
struct NoValue {
  bool operator==(const NoValue&) const = default;
};

using FieldValue = std::variant<NoValue, std::string, double>;
using Record = std::map<std::string, FieldValue>;

// Nothing (std::monostate), a text, a number or a record; texts and numbers never mix.
using StoredValue = std::variant<std::monostate, std::string, double, Record>;

class Store {
 public:
  virtual ~Store() = default;
  // The value under key, or nothing when the key is absent.
  virtual StoredValue read(const std::string& key) const = 0;
  // Replaces the value under key; durable only after the next successful flush.
  virtual void write(const std::string& key, StoredValue value) = 0;
  // Makes every write so far durable. False when that failed; the writes stay pending.
  virtual bool flush() = 0;
  // Every key with its value, ordered by key.
  virtual std::vector<std::pair<std::string, StoredValue>> all() const = 0;
};

}  // namespace engine
