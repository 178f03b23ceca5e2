#pragma once
// The one JSON form of stored values, shared by every store back end and the runner's `store`
// query.
//
// Encoding: a record is an object, a text a string, a number a number (whole numbers that a
// double holds exactly are written as integers, so 25 never reads back as 25.0), nothing and
// no value are null. A number that JSON cannot hold (NaN, infinity) is written as null.
//
// Decoding never throws and accepts any JSON, reading what the encoder never writes
// conservatively:
//   - true / false read as the numbers 1 / 0, at the top level and inside a record;
//   - an array or an object inside a record field reads as no value;
//   - an array (or a binary value) at the top level reads as nothing.
// isExactStoredValue tells whether a JSON value is one the encoder writes, so a store can say
// when it had to read a value that way.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store.h"

namespace platform {

// The JSON form of one record field.
nlohmann::json fieldToJson(const engine::FieldValue& value);

// The field value a JSON value reads as.
engine::FieldValue fieldFromJson(const nlohmann::json& json);

// The JSON form of one stored value.
nlohmann::json storedValueToJson(const engine::StoredValue& value);

// The stored value a JSON value reads as.
engine::StoredValue storedValueFromJson(const nlohmann::json& json);

// True when the JSON value is one that storedValueToJson writes, so decoding it loses nothing.
bool isExactStoredValue(const nlohmann::json& json);

// The compact JSON text of one stored value; invalid UTF-8 in a text is replaced, never thrown.
std::string encodeStoredValue(const engine::StoredValue& value);

// The stored value of a JSON text, or nothing (std::nullopt) when the text is not JSON.
std::optional<engine::StoredValue> decodeStoredValue(std::string_view text);

// The fields that still decode of a record whose text as a whole does not (a number out of
// range, a cut or mangled field): each "name": value pair at the top of the object is read on
// its own, and reading stops where the object's own shape breaks. Nothing when no field decodes.
std::optional<engine::Record> salvageRecord(std::string_view text);

// The whole store as one object, key by key.
nlohmann::json storeToJson(const engine::Store& store);

}  // namespace platform
