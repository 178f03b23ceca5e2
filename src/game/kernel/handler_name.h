#pragma once
// The name a handler is defined and registered under. It is made only from a named constant
// (handler_names.h) or composed by one of the family functions there, so a misspelt name does not
// compile instead of registering a handler that never runs.

#include <string>
#include <string_view>

namespace game {

class HandlerName {
 public:
  // No name: a stage row's slot that wires nothing.
  constexpr HandlerName() = default;
  explicit constexpr HandlerName(std::string_view text) : text_(text) {}

  constexpr std::string_view text() const { return text_; }
  constexpr bool empty() const { return text_.empty(); }
  std::string str() const { return std::string(text_); }

  friend constexpr bool operator==(HandlerName a, HandlerName b) { return a.text_ == b.text_; }

 private:
  std::string_view text_;
};

// A name composed at run time from a family's parts, kept for the rest of the run so that the
// name never outlives its text.
HandlerName composedName(std::string text);

}  // namespace game
