/*
 * Finds a key's role by scanning one fixed table, either by usage number or by code string.
 */
#include "platform/controls/key_bindings.h"

namespace platform {
namespace {

// Each usage and each code appears once, so the first match is the only one; roles do repeat, as
// 80 and 4 both give Left. Returned pointers point into this table and stay valid.
constexpr KeyBinding kBindings[] = {
    {80, "ArrowLeft", KeyRole::Left},   {79, "ArrowRight", KeyRole::Right}, {82, "ArrowUp", KeyRole::Up},
    {81, "ArrowDown", KeyRole::Down},   {4, "KeyA", KeyRole::Left},         {7, "KeyD", KeyRole::Right},
    {26, "KeyW", KeyRole::Up},          {22, "KeyS", KeyRole::Down},        {225, "ShiftLeft", KeyRole::Fine},
    {229, "ShiftRight", KeyRole::Fine}, {44, "Space", KeyRole::Fire},       {41, "Escape", KeyRole::Back},
};

}  // namespace

const KeyBinding* bindingOfUsage(int usage) {
  for (const KeyBinding& b : kBindings) {
    if (b.usage == usage) return &b;
  }
  return nullptr;
}

const KeyBinding* bindingOfCode(std::string_view code) {
  for (const KeyBinding& b : kBindings) {
    if (b.code == code) return &b;
  }
  return nullptr;
}

}  // namespace platform
