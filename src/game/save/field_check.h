#pragma once
// Whether a stored field can mean what its layout says it holds. A save edited by hand or
// damaged outside the game can hold anything; the game reads such a field as its created value
// rather than show "NaN" points, blank the purse or walk a ten-megabyte text every tick.

#include <cstddef>
#include <string>

#include "engine/store.h"
#include "game/save/record_layout.h"

namespace game {

// No field the game writes comes near this; a longer text means nothing to any field.
inline constexpr std::size_t kLongestStoredText = 256;

enum class FieldFit {
  Fits,
  // Kept as it is, for the rules know what it does (a medal outside the four takes no step).
  Strange,
  // Read as the field's created value.
  Unfit,
};

struct FieldVerdict {
  FieldFit fit = FieldFit::Fits;
  std::string why;
};

// A field whose created value is a number, or a text that reads as one, must hold a finite
// number or a text that reads as one; a field of words should hold one of its words.
FieldVerdict judgeField(const FieldLayout& layout, const engine::FieldValue& value);

}  // namespace game
