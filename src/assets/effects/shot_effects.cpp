/*
 * Draws short-lived feedback for shots: rising points, dust puffs and bursts. On each tick the
 * layer's pose calls step, which settles hits that wait for the score to change, then checks the
 * probe for a new shot, then redraws or hides a fixed pool of children. The effects sit in slots
 * of a State held by the pose, and slot order must match child order. A hit on the scored target
 * waits in the pending list before it becomes a floater, while any other shot takes a spark slot
 * at once.
 */
#include "assets/effects/shot_effects.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>

#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/stage_end.h"
#include "engine/clip.h"
#include "engine/hit_testing.h"
#include "engine/node_path.h"
#include "engine/text.h"
#include "engine/transform.h"
#include "engine/tween.h"

namespace assets::effects {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Vec2;

enum class Kind { Points, Dust, Burst };

constexpr int kFloaters = 4;
constexpr int kSparks = 6;
constexpr int kPointsLife = 48;
constexpr int kDustLife = 24;
constexpr int kBurstLife = 28;
// The live score shows a hit two ticks after the shot: the resolver's tick, then the handler's.
constexpr int kScoreDelay = 2;
// A pop that the result panel would cut off is played faster, to end a tick before it comes.
constexpr int kShortestPointsLife = 8;

constexpr Color kDust = Color::hex(0xe2d2ae);
constexpr Color kDustDark = Color::hex(0x9a8058);
constexpr Color kGlass = Color::hex(0x7fd08a);
constexpr Color kGlassLight = Color::hex(0xd8f5d0);
constexpr Color kTin = Color::hex(0xd94a3a);
constexpr Color kTinLight = Color::hex(0xe8e4dc);

struct Effect {
  Kind kind = Kind::Dust;
  Vec2 scenePoint;
  int age = 0;
  int life = 0;
  bool glass = false;
  // For points this is the amount gained; for sparks it is the shot's number, which sets the
  // starting angle of the pieces.
  int variant = 0;
  // An unused slot has age 0 and life 0, so it counts as free.
  bool active() const { return age < life; }
};

struct PendingHit {
  Vec2 scenePoint;
  // Read when the shot is noticed and subtracted from the later score to get the gain.
  int scoreBefore = 0;
  int age = 0;
};

struct State {
  ShotEffectsDef def;
  Effect floaters[kFloaters];
  Effect sparks[kSparks];
  std::vector<PendingHit> pending;
  bool probeSeen = false;
  Vec2 lastProbe;
  int shots = 0;
};

int numberIn(const engine::Node* node) { return numberShown(node).value_or(0); }

// Returns the first inactive slot or, when all are busy, the one with the highest age, which the
// caller then overwrites. The count must be at least 1, as slot 0 is read first.
Effect* freeSlot(Effect* slots, int count) {
  Effect* oldest = &slots[0];
  for (int i = 0; i < count; ++i) {
    if (!slots[i].active()) return &slots[i];
    if (slots[i].age > oldest->age) oldest = &slots[i];
  }
  return oldest;
}

// The bonus target under the point, if any: names starting with "b" are bottles.
const engine::Node* bonusTargetAt(const engine::Node& root, const std::string& path, Vec2 p) {
  const engine::Node* container = engine::findPath(const_cast<engine::Node&>(root), path);
  if (!container) return nullptr;
  for (const engine::NodePtr& c : container->children()) {
    if (c->name.empty() || (c->name[0] != 't' && c->name[0] != 'b')) continue;
    if (engine::pointTest(*c, p)) return c.get();
  }
  return nullptr;
}

void noticeShot(State& s, const engine::Node& root, const engine::Node& scene, Vec2 impact) {
  const Vec2 scenePoint = engine::globalToLocal(scene, impact);
  ++s.shots;
  // With a scored target set, the bonus targets are not searched, and a shot that misses it falls
  // through to the dust below.
  if (!s.def.scoredTarget.empty()) {
    const engine::Node* target = engine::findPath(const_cast<engine::Node&>(root), s.def.scoredTarget);
    if (target && engine::pointTest(*target, impact)) {
      s.pending.push_back({scenePoint, numberIn(root.child(s.def.scoreText)), 0});
      return;
    }
  } else if (const engine::Node* can = bonusTargetAt(root, s.def.bonusTargets, impact)) {
    *freeSlot(s.sparks, kSparks) = {Kind::Burst, scenePoint, 0, kBurstLife, can->name[0] == 'b', s.shots};
    return;
  }
  *freeSlot(s.sparks, kSparks) = {Kind::Dust, scenePoint, 0, kDustLife, false, s.shots};
}

// A hit noticed on tick 10 enters with age 0, has age 1 on tick 11 and is read on tick 12.
void settlePending(State& s, const engine::Node& root) {
  for (PendingHit& hit : s.pending) ++hit.age;
  const auto due = [](const PendingHit& h) { return h.age >= kScoreDelay; };
  for (const PendingHit& hit : s.pending) {
    if (!due(hit)) continue;
    const int gained = numberIn(root.child(s.def.scoreText)) - hit.scoreBefore;
    // With 30 ticks to the panel the pop lives 28, with 100 it keeps the full 48, and with 5 it
    // still gets 8.
    const int life = std::clamp(stages::ticksToResultPanel(root) - 2, kShortestPointsLife, kPointsLife);
    // A hit outside the rings scores nothing, and says so.
    *freeSlot(s.floaters, kFloaters) = {Kind::Points, hit.scenePoint, 0, life, false, std::max(gained, 0)};
  }
  std::erase_if(s.pending, due);
}

// Six puffs 60 degrees apart fly out, growing from radius 5 towards 13 as they fade. Each further
// shot turns the ring by 37 degrees, so successive puffs look different without random numbers.
std::vector<DrawItem> dustItems(const Effect& e, Vec2 at) {
  const double t = static_cast<double>(e.age) / e.life;
  std::vector<DrawItem> items;
  const double spin = e.variant * 37.0;
  for (int i = 0; i < 6; ++i) {
    const double a = (spin + i * 60.0) * std::numbers::pi / 180;
    const double d = 6 + 26 * engine::backEaseOut(std::min(1.0, t * 1.6)) * (0.7 + 0.1 * (i % 3));
    const double r = 5 + 8 * t;
    const Color c = (i % 2 ? kDust : kDustDark).withAlpha(0.95 * (1 - t * t));
    items.push_back(draw::solid(draw::circle(at.x + d * std::cos(a), at.y + d * std::sin(a) - 8 * t, r), c));
  }
  if (t < 0.3)
    items.push_back(draw::solid(draw::circle(at.x, at.y, 5 * (1 - t)), palette::kWhite.withAlpha(0.8 * (1 - t / 0.3))));
  return items;
}

std::vector<DrawItem> burstItems(const Effect& e, Vec2 at) {
  const double t = static_cast<double>(e.age) / e.life;
  std::vector<DrawItem> items;
  const double spin = e.variant * 23.0;
  const double spread = 14 + 60 * (1 - (1 - t) * (1 - t));
  for (int i = 0; i < 10; ++i) {
    const double a = (spin + i * 36.0) * std::numbers::pi / 180;
    const double d = spread * (0.6 + 0.08 * (i % 5));
    // Shards slow down as they spread, but their fall grows with the square of time: halfway
    // through, the spread is 59 and the drop 17.5.
    const Vec2 p{at.x + d * std::cos(a), at.y + d * std::sin(a) + 70 * t * t};
    const Color c = (e.glass ? (i % 2 ? kGlass : kGlassLight) : (i % 2 ? kTin : kTinLight)).withAlpha(1 - t);
    const double len = 10 + 4 * (i % 3);
    items.push_back(draw::line(p.x, p.y, p.x + len * std::cos(a + 1), p.y + len * std::sin(a + 1), c, 5));
  }
  if (t < 0.25) {
    items.push_back(
        draw::solid(draw::circle(at.x, at.y, 10 + 30 * t), palette::kWhite.withAlpha(0.7 * (1 - t / 0.25))));
  }
  return items;
}

void showSpark(engine::Node& node, const Effect& e, Vec2 at) {
  node.graphics = e.kind == Kind::Burst ? burstItems(e, at) : dustItems(e, at);
  node.visible = true;
}

void showPoints(engine::Node& node, const Effect& e, Vec2 at) {
  const double t = static_cast<double>(e.age) / e.life;
  const std::string text = e.variant > 0 ? "+" + std::to_string(e.variant) : "0";
  // Every text child gets the number, so a label built from several copies keeps its outline and
  // face the same.
  for (const engine::NodePtr& c : node.children()) {
    if (engine::Text* label = engine::asText(c.get()); label && label->text != text) label->text = text;
  }
  // Growth is counted in ticks and not as a share of the life, so a shortened pop still swells at
  // the normal pace.
  const double pop = 0.55 + 0.45 * engine::backEaseOut(std::min(1.0, e.age / 8.0));
  node.x = at.x;
  // Starts 46 units above the hit and climbs up to 48 more, slowing on the way: 36 of them are
  // done at half the life.
  node.y = at.y - 46 - 48 * (1 - (1 - t) * (1 - t));
  node.scaleX = node.scaleY = pop;
  node.alpha = t < 0.65 ? 1 : 1 - (t - 0.65) / 0.35;
  node.visible = true;
}

void hide(engine::Node& node) {
  if (node.visible) node.visible = false;
}

void step(engine::Clip& layer, State& s) {
  const engine::Node* root = layer.parent();
  const engine::Node* scene = root ? root->child(names::kScene) : nullptr;
  const engine::Node* probe = root ? root->child(names::kProbe) : nullptr;
  if (!scene || !probe) return;

  // Must come before the new shot is noticed; otherwise a hit would age on its own first tick and
  // its score would be read a tick early.
  settlePending(s, *root);
  const Vec2 at = engine::localToGlobal(*probe->parent(), {probe->x, probe->y});
  const bool parked = probe->x == layout::kParking.x && probe->y == layout::kParking.y;
  // A probe the resolver could not park would otherwise count as a new shot every tick.
  if (!parked && (!s.probeSeen || at.x != s.lastProbe.x || at.y != s.lastProbe.y)) noticeShot(s, *root, *scene, at);
  // A parked probe clears this, so the next shot counts even if it lands on the same point as the
  // last one.
  s.probeSeen = !parked;
  s.lastProbe = at;

  const auto& kids = layer.children();
  // Children 0 to 3 are the floaters and 4 to 9 the sparks, the order in which makeShotEffects
  // adds them.
  for (int i = 0; i < kFloaters + kSparks && i < static_cast<int>(kids.size()); ++i) {
    Effect& e = i < kFloaters ? s.floaters[i] : s.sparks[i - kFloaters];
    engine::Node& node = *kids[static_cast<std::size_t>(i)];
    if (!e.active()) {
      hide(node);
      continue;
    }
    const Vec2 screen = engine::localToGlobal(*scene, e.scenePoint);
    if (e.kind == Kind::Points) {
      showPoints(node, e, screen);
    } else {
      showSpark(node, e, screen);
    }
    // Ageing after drawing shows age 0 on the tick an effect begins and keeps the drawn age below
    // the life, so its share of the life stays under 1.
    ++e.age;
  }
}

engine::NodePtr makeFloater(int index) {
  engine::NodePtr floater = engine::makeSprite("points" + std::to_string(index));
  floater->visible = false;
  floater->mouseEnabled = false;
  floater->mouseChildren = false;
  // The text is a placeholder: showPoints sets the real one before it makes the floater visible.
  LabelDef label{.text = "+10", .width = 120, .size = 38, .color = palette::kGoldLight};
  addOutlinedLabel(*floater, label, palette::kNavyDeep, 3);
  return floater;
}

}  // namespace

engine::NodePtr makeShotEffects(const ShotEffectsDef& def) {
  engine::ClipPtr layer = draw::everyTick("shotEffects");
  layer->mouseEnabled = false;
  layer->mouseChildren = false;
  for (int i = 0; i < kFloaters; ++i) layer->addChild(makeFloater(i + 1));
  for (int i = 0; i < kSparks; ++i) {
    engine::NodePtr spark = draw::shape("spark" + std::to_string(i + 1), {});
    spark->visible = false;
    layer->addChild(std::move(spark));
  }
  draw::takeNoInput(*layer);
  // The pose lambda holds this pointer, so the state lives as long as the pose, and each layer has
  // its own slots and shot count.
  auto state = std::make_shared<State>();
  state->def = def;
  layer->setPose([state](engine::Clip& clip, int) { step(clip, *state); });
  return layer;
}

}  // namespace assets::effects
