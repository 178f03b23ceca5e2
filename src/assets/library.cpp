#include "assets/library.h"

#include "engine/clip.h"

namespace assets {

engine::NodePtr makeHole() {
  auto hole = engine::makeClip("hole", 1);
  // A torn rim around a dark core reads as a hole on light and dark targets alike.
  hole->graphics.push_back(engine::filled(engine::Path().circle(0, 0, 5), engine::Color::hex(0xd8d0c0, 0.55)));
  hole->graphics.push_back(engine::filled(engine::Path().circle(0, 0, 3.6), engine::Color::hex(0x1a1612)));
  hole->graphics.push_back(engine::filled(engine::Path().circle(-0.9, -0.9, 1.1), engine::Color::hex(0x3a332c)));
  return hole;
}

}  // namespace assets
