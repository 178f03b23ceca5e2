/*
 * Judges a stored field in steps: the length of its text, whether the layout has a created value,
 * then what kind that value is. A numeric one demands a finite number, within the count range if
 * the layout counts; otherwise the value is compared with the layout's words. A failed number is
 * Unfit, an unknown word only Strange.
 */
#include "game/save/field_check.h"

#include <algorithm>
#include <cmath>

#include "game/save/stored_values.h"

namespace game {

namespace {

// Past 2^53 a stored number no longer holds every whole number, so no count of the game gets there.
constexpr double kLargestCount = 9007199254740992.0;

bool isNumeric(const engine::FieldValue& value) { return numberOf(value).has_value(); }

std::string described(const engine::FieldValue& value) {
  if (std::holds_alternative<engine::NoValue>(value)) return "no value";
  if (const auto* number = std::get_if<double>(&value)) return "the number " + showText(*number);
  return "the text \"" + std::get<std::string>(value) + "\"";
}

}  // namespace

FieldVerdict judgeField(const FieldLayout& layout, const engine::FieldValue& value) {
  // Comes first, so the bound holds even without a created value and no overlong text is quoted in
  // a verdict.
  if (const auto* text = std::get_if<std::string>(&value); text && text->size() > kLongestStoredText) {
    return {FieldFit::Unfit, "a text of " + std::to_string(text->size()) + " bytes"};
  }
  if (!layout.initial) return {};
  if (isNumeric(*layout.initial)) {
    const auto number = numberOf(value);
    if (!number || !std::isfinite(*number)) return {FieldFit::Unfit, described(value) + ", not a finite number"};
    // Both ends pass: 0 fits, -1 does not.
    if (layout.count && (*number < 0 || *number > kLargestCount)) {
      return {FieldFit::Unfit, described(value) + ", not a count from 0 to " + showText(kLargestCount)};
    }
    return {};
  }
  if (layout.words.empty()) return {};
  const bool known =
      std::ranges::any_of(layout.words, [&](const std::string& word) { return storedEqual(value, word); });
  if (known) return {};
  return {FieldFit::Strange, described(value) + ", none of its known words"};
}

}  // namespace game
