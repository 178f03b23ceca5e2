/*
 * Converts field values between text and number and compares them across both forms. Reading goes
 * through numberOf, which takes a number as it is and hands a text to readDecimal; the
 * whole-number conversions and mixed comparisons build on that. The five comparison helpers all
 * interpret the one result of compareStored, so they cannot disagree about what is unordered.
 * Nothing here keeps state.
 */
#include "game/save/stored_values.h"

#include <charconv>
#include <cmath>

namespace game {

namespace {

constexpr std::string_view kBlanks = " \t\n\r\f\v";
constexpr double kTwoTo32 = 4294967296.0;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The remainder keeps the sign of the number, so a negative one is lifted by 2^32 before the cast,
// which is undefined for negative values. -1 gives 4294967295, 4294967297 gives 1, and -0.5 is cut
// to 0.
std::uint32_t wrapTo32Bits(double number) {
  if (!std::isfinite(number)) return 0;
  double wrapped = std::fmod(std::trunc(number), kTwoTo32);
  if (wrapped < 0) wrapped += kTwoTo32;
  return static_cast<std::uint32_t>(wrapped);
}

std::string formatNumber(double number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Negative zero equals 0 as well, so it never shows a minus sign.
  if (number == 0) return "0";
  // Fixed notation for every magnitude a player can meet, so 100000 coins never show as 1e+05.
  const double magnitude = std::fabs(number);
  const auto format = magnitude >= 1e21 || magnitude < 1e-6 ? std::chars_format::scientific : std::chars_format::fixed;
  char buffer[400];
  // Without a precision, to_chars writes the shortest digits that read back as the same number. It
  // adds no terminator, so result.ptr marks the end.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, format);
  return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<double> readDecimal(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars accepts a leading minus but no plus, so the plus has to go first.
  if (text.front() == '+') text.remove_prefix(1);
  const std::size_t start = !text.empty() && text.front() == '-' ? 1 : 0;
  // from_chars would also take "inf" and "nan", which are no decimal numbers.
  if (start >= text.size() || !(isDigit(text[start]) || text[start] == '.')) return std::nullopt;
  double number = 0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed: "12" reads as 12, "12a" as nothing. A number beyond the range
  // of double, such as "1e999", fails as well.
  if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<double> numberOf(const engine::FieldValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return readDecimal(*text);
  return std::nullopt;
}

// The form decides the result: the texts "10" and "9" compare as less, because '1' comes before
// '9', while the text "10" and the number 9 compare as greater.
std::partial_ordering compareStored(const engine::FieldValue& a, const engine::FieldValue& b) {
  const auto* textA = std::get_if<std::string>(&a);
  const auto* textB = std::get_if<std::string>(&b);
  if (textA && textB) return std::string_view(*textA).compare(*textB) <=> 0;
  const auto numberA = numberOf(a);
  const auto numberB = numberOf(b);
  if (!numberA || !numberB) return std::partial_ordering::unordered;
  // NaN on either side makes this unordered too.
  return *numberA <=> *numberB;
}

// This and the four helpers below are false for an unordered result, so "not less" does not imply
// "at least".
bool storedEqual(const engine::FieldValue& a, const engine::FieldValue& b) { return compareStored(a, b) == 0; }

bool storedLess(const engine::FieldValue& a, const engine::FieldValue& b) { return compareStored(a, b) < 0; }

bool storedGreater(const engine::FieldValue& a, const engine::FieldValue& b) { return compareStored(a, b) > 0; }

bool storedAtMost(const engine::FieldValue& a, const engine::FieldValue& b) { return compareStored(a, b) <= 0; }

bool storedAtLeast(const engine::FieldValue& a, const engine::FieldValue& b) { return compareStored(a, b) >= 0; }

// Values from 2^31 up come out negative: 2147483648 becomes -2147483648.
std::int32_t toWholeNumber(double number) { return static_cast<std::int32_t>(wrapTo32Bits(number)); }

std::int32_t toWholeNumber(const engine::FieldValue& value) {
  return static_cast<std::int32_t>(toUnsignedWholeNumber(value));
}

std::uint32_t toUnsignedWholeNumber(const engine::FieldValue& value) {
  return wrapTo32Bits(numberOf(value).value_or(0));
}

std::string showText(const engine::FieldValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return formatNumber(*number);
  return {};
}

// A whole record is no field value, so it ends up as no value here.
engine::FieldValue fieldOf(const engine::StoredValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return engine::NoValue{};
}

}  // namespace game
