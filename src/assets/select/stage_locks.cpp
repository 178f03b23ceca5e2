/*
 * Draws the dark cards under the stage tiles and the padlocks over the closed ones. The locks are
 * not told which stages are open: their pose reads each tile's opacity and shows or hides its lock
 * to match. For that the lock group and the tiles must share a parent, and the tiles must keep the
 * names that names::stageButton gives them.
 */
#include "assets/select/stage_locks.h"

#include <string>
#include <vector>

#include "assets/game_numbers.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/lock.h"
#include "assets/kit/palette.h"
#include "assets/object_names.h"
#include "assets/select/select_parts.h"
#include "engine/clip.h"

namespace assets::select {
namespace {

// A tile that is not found, or a group without a parent, counts as not closed, so the lock is
// hidden. Stage 1 has no lock and is skipped.
void followTiles(engine::Clip& locks) {
  engine::Node* root = locks.parent();
  for (int stage = 2; stage <= numbers::kStagesPerCategory; ++stage) {
    engine::Node* lock = locks.child("lock" + std::to_string(stage));
    if (!lock) continue;
    engine::Node* tile = root ? root->child(names::stageButton(stage)) : nullptr;
    const bool closed = tile && tile->alpha < 1;
    // Writes only on a change, so the node is left alone on the other ticks.
    if (lock->visible != closed) lock->visible = closed;
    // The empty medal slot would show its ribbon's corners around the padlock.
    if (engine::Node* slot = tile ? tile->child("slot") : nullptr) {
      const double alpha = closed ? 0 : 1;
      if (slot->alpha != alpha) slot->alpha = alpha;
    }
  }
}

engine::NodePtr makeTileLock(int stage, engine::Vec2 at) {
  engine::NodePtr lock = engine::makeSprite("lock" + std::to_string(stage));
  lock->x = at.x;
  lock->y = at.y;
  // Over the empty medal slot, ribbon and all.
  engine::NodePtr padlock = makePadlock(52);
  padlock->x = 54;
  padlock->y = -2;
  lock->addChild(std::move(padlock));
  // Two lines, so the reason reads at phone size; its pill covers the best score's plate too.
  const double y = kScoreDrop + 6;
  std::vector<engine::DrawItem> pill;
  // Spans y 77 to 131 from the tile's centre: it starts just below the tile's edge at 75 and
  // covers the plate, which lies at 80 to 116.
  pill.push_back(draw::solid(draw::roundRect(0, y, kTileW - 12, 54, 16), palette::kNavyDeep));
  pill.push_back(draw::outline(draw::roundRect(0, y, kTileW - 14, 52, 15), palette::kGold.withAlpha(0.6), 2));
  lock->addChild(draw::shape("pill", std::move(pill)));
  // Names the stage before this one: the lock on stage 5 points to stage 4.
  LabelDef reason{.text = std::to_string(numbers::kUnlockScore) + " PTS ON\nSTAGE " + std::to_string(stage - 1),
                  .y = y,
                  .width = kTileW - 20,
                  .height = 58,
                  .size = 21,
                  .color = palette::kGoldLight};
  lock->addChild(makeLabel(reason));
  return lock;
}

}  // namespace

engine::NodePtr makeTileBackings(const std::function<engine::Vec2(int stage)>& centreOf) {
  std::vector<engine::DrawItem> items;
  for (int stage = 1; stage <= numbers::kStagesPerCategory; ++stage) {
    const engine::Vec2 c = centreOf(stage);
    items.push_back(draw::solid(draw::roundRect(c.x, c.y, kTileW, kTileH, 22), palette::kNavyDeep));
    // Leaves a rim of 4 at the top and sides and 12 at the bottom.
    items.push_back(draw::solid(draw::roundRect(c.x, c.y - 4, kTileW - 8, kTileH - 16, 18), palette::kNavy));
  }
  engine::NodePtr backings = draw::shape("select_backings", std::move(items));
  return backings;
}

engine::NodePtr makeTileLocks(const std::function<engine::Vec2(int stage)>& centreOf) {
  engine::ClipPtr locks = draw::everyTick("select_locks");
  locks->mouseEnabled = false;
  locks->mouseChildren = false;
  for (int stage = 2; stage <= numbers::kStagesPerCategory; ++stage)
    locks->addChild(makeTileLock(stage, centreOf(stage)));
  draw::takeNoInput(*locks);
  // The pose captures nothing, so centreOf is needed only while the locks are being built.
  locks->setPose([](engine::Clip& clip, int) { followTiles(clip); });
  return locks;
}

}  // namespace assets::select
