/*
 * Flattens colours, transforms, paths and text into the two buffers of a frame, in the order the
 * calls are made.
 */
#include "platform/web/draw_list.h"

#include "engine/path_direction.h"

namespace platform {
namespace {

// Seven numbers whatever the kind, so the reader can step evenly: a path of 3 commands takes 21
// after its code, id and count.
void putCommand(std::vector<double>& out, const engine::PathCommand& c) {
  out.insert(out.end(), {static_cast<double>(c.kind), c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y});
}

}  // namespace

void DrawList::put(const engine::Color& c) { numbers_.insert(numbers_.end(), {c.r, c.g, c.b, c.a}); }

void DrawList::put(const engine::Affine& m) { numbers_.insert(numbers_.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty}); }

void DrawList::definePath(int id, const engine::Path& path, bool reversed) {
  const std::vector<engine::PathCommand> backwards =
      reversed ? engine::reversedCommands(path) : std::vector<engine::PathCommand>{};
  const std::vector<engine::PathCommand>& commands = reversed ? backwards : path.commands();
  op(DrawOp::DefinePath);
  put(id);
  put(static_cast<double>(commands.size()));
  for (const engine::PathCommand& c : commands) putCommand(numbers_, c);
}

// The offset counts bytes: adding "ab" and then "cde" returns 0 and 2.
std::size_t DrawList::addText(std::string_view utf8) {
  const std::size_t at = text_.size();
  text_.append(utf8);
  return at;
}

void DrawList::clear() {
  numbers_.clear();
  text_.clear();
}

}  // namespace platform
