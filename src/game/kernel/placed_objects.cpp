/*
 * Looks the object up afresh on every call and changes it only when the lookup gives one, so
 * callers need no null check and hold no pointer between calls.
 */
#include "game/kernel/placed_objects.h"

#include "engine/clip.h"
#include "engine/text.h"

namespace game {

void setX(GameRoot& game, std::string_view path, double x) {
  if (engine::Node* n = game.find(path)) n->x = x;
}

void setY(GameRoot& game, std::string_view path, double y) {
  if (engine::Node* n = game.find(path)) n->y = y;
}

void setAlpha(GameRoot& game, std::string_view path, double alpha) {
  if (engine::Node* n = game.find(path)) n->alpha = alpha;
}

void setText(GameRoot& game, std::string_view path, const std::string& text) {
  // The write also depends on asText giving a Text back; otherwise nothing changes.
  if (engine::Text* t = engine::asText(game.find(path))) t->text = text;
}

void playClip(GameRoot& game, std::string_view path) {
  if (engine::Clip* clip = engine::asClip(game.find(path))) clip->play();
}

}  // namespace game
