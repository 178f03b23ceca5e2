/*
 * Converts stored values to JSON and back, one level deep: a record's fields are scalars, and
 * fields and top-level scalars share one number encoder and one decoder. encodeStoredValue and
 * decodeStoredValue add the text step around these conversions.
 */
#include "platform/store/json/store_json.h"

#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// Beyond 2^53 a double no longer holds every whole number, so an integer there would claim a
// precision the value does not have.
constexpr double kLargestExactWhole = 9007199254740992.0;

nlohmann::json numberToJson(double number) {
  if (!std::isfinite(number)) return nullptr;
  if (std::trunc(number) == number && std::fabs(number) <= kLargestExactWhole) {
    return static_cast<std::int64_t>(number);
  }
  return number;
}

// Value is FieldValue or StoredValue; nullopt leaves the caller to supply its own empty
// alternative, NoValue or monostate.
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

// Booleans are left out because they decode to 1 or 0 and would be written back as numbers.
bool isExactScalar(const nlohmann::json& json) { return json.is_null() || json.is_string() || json.is_number(); }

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
    // Starting from object() keeps an empty record as {}; a default json is null and would read
    // back as nothing.
    auto object = nlohmann::json::object();
    for (const auto& [name, field] : *record) object[name] = fieldToJson(field);
    return object;
  }
  return nullptr;
}

engine::StoredValue storedValueFromJson(const nlohmann::json& json) {
  if (json.is_object()) {
    engine::Record record;
    // For example, {"a": true, "b": [1]} reads as a record with a = 1 and b without a value.
    for (const auto& [name, field] : json.items()) record[name] = fieldFromJson(field);
    return record;
  }
  return scalarFromJson<engine::StoredValue>(json).value_or(std::monostate{});
}

// So {"a": 1} passes, while {"a": true}, {"a": {}} and a top-level [] do not.
bool isExactStoredValue(const nlohmann::json& json) {
  if (!json.is_object()) return isExactScalar(json);
  for (const auto& field : json) {
    if (!isExactScalar(field)) return false;
  }
  return true;
}

std::string encodeStoredValue(const engine::StoredValue& value) {
  // The default error handler throws on invalid UTF-8; replace writes U+FFFD instead.
  return storedValueToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<engine::StoredValue> decodeStoredValue(std::string_view text) {
  // With exceptions off, a bad text comes back discarded. The text null is valid JSON and gives an
  // optional that holds monostate, a different answer from nullopt.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  return storedValueFromJson(json);
}

nlohmann::json storeToJson(const engine::Store& store) {
  auto object = nlohmann::json::object();
  for (const auto& [key, value] : store.all()) object[key] = storedValueToJson(value);
  return object;
}

}  // namespace platform
