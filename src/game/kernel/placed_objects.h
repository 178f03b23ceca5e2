#pragma once
// The small changes handlers make to placed objects by path; an absent object is left alone.

#include <string>
#include <string_view>

#include "game/kernel/game_root.h"

namespace game {

void setX(GameRoot& game, std::string_view path, double x);
void setY(GameRoot& game, std::string_view path, double y);
void setAlpha(GameRoot& game, std::string_view path, double alpha);
// Writes a Text object's content.
void setText(GameRoot& game, std::string_view path, const std::string& text);
// Plays a clip from where it stands.
void playClip(GameRoot& game, std::string_view path);

}  // namespace game
