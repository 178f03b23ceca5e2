/*
 * Converts stored values to JSON and back, and rescues fields from record text that does not
 * parse. Encoding goes from a value to a JSON tree and then to text, with every number passing
 * through one function. Decoding runs the other way, and one scalar reader serves both top-level
 * values and record fields. The salvage scans the raw text for field boundaries itself and leaves
 * the reading of each piece to the JSON parser.
 */
#include "platform/store/json/store_json.h"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Beyond 2^53 a double no longer holds every whole number, so an integer there would claim a
// precision the value does not have.
constexpr double kLargestExactWhole = 9007199254740992.0;

// 25.0 becomes the integer 25, while 2.5 stays a double. The finite test comes first because NaN
// and infinity have no JSON form, and the size limit also keeps the cast within the range of
// int64.
nlohmann::json numberToJson(double number) {
  if (!std::isfinite(number)) return nullptr;
  if (std::trunc(number) == number && std::fabs(number) <= kLargestExactWhole) {
    return static_cast<std::int64_t>(number);
  }
  return number;
}

// Returns nothing for null, arrays, objects and binary values, so each caller supplies the empty
// alternative of its own variant. Integers are widened to double, the one number type stored
// values have.
template <typename Value>
std::optional<Value> scalarFromJson(const nlohmann::json& json) {
  switch (json.type()) {
    case nlohmann::json::value_t::string:
      return Value{json.get<std::string>()};
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float:
      return Value{json.get<double>()};
    case nlohmann::json::value_t::boolean:
      return Value{json.get<bool>() ? 1.0 : 0.0};
    default:
      return std::nullopt;
  }
}

// Booleans are left out because the encoder never writes one: true would decode to 1 and be
// written back as 1.
bool isExactScalar(const nlohmann::json& json) { return json.is_null() || json.is_string() || json.is_number(); }

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Reads one record's text left to right, a field at a time.
class RecordSalvage {
 public:
  explicit RecordSalvage(std::string_view text) : text_(text) {}

  // From {"a":1,"b":1e999,"c":"x"} this keeps a and c: the value of b does not parse, but the
  // comma after it is still found. Text cut off inside a value keeps the fields before it. Each
  // return hands back what was gathered so far.
  engine::Record run() {
    engine::Record record;
    skipSpace();
    if (!take('{')) return record;
    for (;;) {
      skipSpace();
      const std::size_t nameStart = at_;
      if (!skipString()) return record;
      // Parsing the quoted slice decodes its escapes; with exceptions off, a bad name comes back
      // discarded and fails the is_string test below.
      const auto name = nlohmann::json::parse(text_.substr(nameStart, at_ - nameStart), nullptr, false);
      skipSpace();
      if (!name.is_string() || !take(':')) return record;
      const std::size_t valueStart = at_;
      skipValue();
      const auto value = nlohmann::json::parse(text_.substr(valueStart, at_ - valueStart), nullptr, false);
      // A repeated name overwrites the earlier field.
      if (!value.is_discarded()) record[name.get<std::string>()] = fieldFromJson(value);
      if (!take(',')) return record;
    }
  }

 private:
  void skipSpace() {
    while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
  }

  bool take(char c) {
    if (at_ >= text_.size() || text_[at_] != c) return false;
    ++at_;
    return true;
  }

  // Past one string with its quotes; false when none starts here or it never ends.
  bool skipString() {
    if (!take('"')) return false;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '\\') {
        // The escaped character is skipped unread, so an escaped quote does not end the string.
        // After a trailing backslash at_ can stand one past the end, which is why the bounds tests
        // compare by order and not by equality.
        ++at_;
      } else if (c == '"') {
        return true;
      }
    }
    return false;
  }

  // Up to the comma or brace that ends this field, past anything nested or quoted in it.
  void skipValue() {
    int depth = 0;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        if (!skipString()) return;
        continue;
      }
      // Tested before depth changes, so the brace that closes the record is left unread. In
      // [1,2],"b" the first comma is at depth 1 and is passed over; the second is at depth 0 and
      // ends the value.
      if (depth == 0 && (c == ',' || c == '}')) return;
      if (c == '{' || c == '[') ++depth;
      if (c == '}' || c == ']') --depth;
      ++at_;
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

nlohmann::json fieldToJson(const engine::FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return numberToJson(*number);
  return nullptr;
}

engine::FieldValue fieldFromJson(const nlohmann::json& json) {
  return scalarFromJson<engine::FieldValue>(json).value_or(engine::NoValue{});
}

nlohmann::json storedValueToJson(const engine::StoredValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return numberToJson(*number);
  if (const auto* record = std::get_if<engine::Record>(&value)) {
    auto object = nlohmann::json::object();
    for (const auto& [name, field] : *record) object[name] = fieldToJson(field);
    return object;
  }
  return nullptr;
}

engine::StoredValue storedValueFromJson(const nlohmann::json& json) {
  if (json.is_object()) {
    engine::Record record;
    for (const auto& [name, field] : json.items()) record[name] = fieldFromJson(field);
    return record;
  }
  return scalarFromJson<engine::StoredValue>(json).value_or(std::monostate{});
}

bool isExactStoredValue(const nlohmann::json& json) {
  // Only one level of nesting is exact, as a record's fields are scalars.
  if (!json.is_object()) return isExactScalar(json);
  for (const auto& field : json) {
    if (!isExactScalar(field)) return false;
  }
  return true;
}

std::string encodeStoredValue(const engine::StoredValue& value) {
  // An indent of -1 gives a single line, and the replace handler puts U+FFFD where bytes are not
  // valid UTF-8.
  return storedValueToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<engine::StoredValue> decodeStoredValue(std::string_view text) {
  auto json = nlohmann::json::parse(text, nullptr, false);
  // Keeps text that is not JSON apart from the valid text null, which decodes to an empty stored
  // value.
  if (json.is_discarded()) return std::nullopt;
  return storedValueFromJson(json);
}

std::optional<engine::Record> salvageRecord(std::string_view text) {
  engine::Record record = RecordSalvage(text).run();
  if (record.empty()) return std::nullopt;
  return record;
}

nlohmann::json storeToJson(const engine::Store& store) {
  auto object = nlohmann::json::object();
  for (const auto& [key, value] : store.all()) object[key] = storedValueToJson(value);
  return object;
}

}  // namespace platform
