#pragma once
// How stored values compare and convert, whichever form (text or number) a field has just now.
//
// A text meets a number as the decimal number it reads as; two texts compare by character
// codes from the left; no value, and a text that reads as no number when it meets a number,
// is unordered: every ordering and every equality with it is false, even with no value.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store.h"

namespace game {

// The number a text reads as: optional blanks around an optional sign, digits with an optional
// fraction and exponent; nothing for anything else (empty, hex, "inf", trailing letters).
std::optional<double> readDecimal(std::string_view text);

// How a compares with b under the stored-value rules; unordered when no comparison holds.
std::partial_ordering compareStored(const engine::FieldValue& a, const engine::FieldValue& b);

// a equals b: numbers by value, a text and a number by the text's number, two texts by characters.
bool storedEqual(const engine::FieldValue& a, const engine::FieldValue& b);
// a is less than b.
bool storedLess(const engine::FieldValue& a, const engine::FieldValue& b);
// a is greater than b.
bool storedGreater(const engine::FieldValue& a, const engine::FieldValue& b);
// a is at most b.
bool storedAtMost(const engine::FieldValue& a, const engine::FieldValue& b);
// a is at least b.
bool storedAtLeast(const engine::FieldValue& a, const engine::FieldValue& b);

// A number stored into a signed 32-bit whole-number variable: fraction cut toward zero,
// wrapped modulo 2^32; NaN and infinities give 0.
std::int32_t toWholeNumber(double number);
// A field stored into a signed 32-bit whole-number variable; a text is read as a decimal
// number first; no value and a text that is no number give 0.
std::int32_t toWholeNumber(const engine::FieldValue& value);
// The same for an unsigned 32-bit variable (the stage score).
std::uint32_t toUnsignedWholeNumber(const engine::FieldValue& value);

// The number a field holds, or the number its text reads as; nothing otherwise.
std::optional<double> numberOf(const engine::FieldValue& value);

// A field shown as text: a number in its shortest decimal form (25, 0.5, 1e+21), a text
// unchanged, no value as the empty text.
std::string showText(const engine::FieldValue& value);

// A top-level stored value as a field: a text or number as itself, anything else as no value.
engine::FieldValue fieldOf(const engine::StoredValue& value);

}  // namespace game
