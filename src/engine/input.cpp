/*
 * Turns touch and mouse reports into press, tap, release and click events on nodes. A contact
 * stays in fingers_ from its down to its up or cancel, holding its press target weakly, so the
 * node may die in between. One that lands while the map is empty is primary and alone causes
 * events other than Tap. The map is updated before handlers run, so they see the contact already
 * added or gone.
 */
#include "engine/input.h"

#include "engine/hit_testing.h"

namespace engine {

// The right and bottom edges lie outside: x = 1333.9 is on the screen, x = 1334 is not.
bool isOnScreen(Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < kScreenWidth && p.y < kScreenHeight; }

bool isWithin(const Node* node, const Node* ancestor) {
  for (; node; node = node->parent()) {
    if (node == ancestor) return true;
  }
  return false;
}

Node* Input::targetAt(Vec2 p) const {
  if (!isOnScreen(p)) return nullptr;
  Node* hit = inputTarget(root_, p);
  // The root stands in when nothing is hit, so null means the point is off the screen.
  return hit ? hit : &root_;
}

bool Input::primaryDown() const {
  for (const auto& [id, f] : fingers_) {
    if (f.primary) return true;
  }
  return false;
}

void Input::down(int id, Vec2 p, bool taps) {
  // A repeated down for a held id is dropped, which keeps its first target and primary flag.
  if (fingers_.count(id) || !isOnScreen(p)) return;
  Node* target = targetAt(p);
  // Lifting the primary promotes nobody: with 1 and 2 down, 1 up, then 3 down, neither 2 nor 3 is
  // primary.
  const bool primary = fingers_.empty();
  fingers_[id] = Finger{target->weak_from_this(), primary, taps};
  if (!primary) return;
  pointer_ = p;
  dispatch(target, EventKind::Press);
}

void Input::touchDown(int finger, Vec2 p) { down(finger, p, true); }
void Input::mouseDown(Vec2 p) { down(kMouseId, p, false); }

void Input::touchMove(int finger, Vec2 p) {
  const auto it = fingers_.find(finger);
  if (it != fingers_.end() && it->second.primary) pointer_ = p;
}

void Input::mouseMove(Vec2 p) {
  const auto it = fingers_.find(kMouseId);
  // The mouse is the pointer whenever no finger holds it.
  if (it != fingers_.end() ? it->second.primary : !primaryDown()) pointer_ = p;
}

void Input::touchUp(int finger, Vec2 p) { up(finger, p); }
void Input::mouseUp(Vec2 p) { up(kMouseId, p); }

void Input::up(int id, Vec2 p) {
  const auto it = fingers_.find(id);
  if (it == fingers_.end()) return;
  const Finger finger = it->second;
  fingers_.erase(it);
  // Both targets are found and held before any handler runs, since a handler may move or remove
  // them.
  const NodePtr downTarget = finger.downTarget.lock();
  const NodePtr liftTarget = [&]() -> NodePtr {
    Node* t = targetAt(p);
    return t ? t->shared_from_this() : nullptr;
  }();

  // A tap goes first, then the pointer's release, release outside and click.
  if (finger.taps && downTarget && liftTarget == downTarget) dispatch(downTarget.get(), EventKind::Tap);
  if (!finger.primary) return;
  pointer_ = p;
  if (liftTarget) dispatch(liftTarget.get(), EventKind::Release);
  // A lift on a descendant of the press target is neither outside nor a click; a null lift target,
  // off the screen, counts as outside.
  if (downTarget && !isWithin(liftTarget.get(), downTarget.get())) {
    dispatch(downTarget.get(), EventKind::ReleaseOutside);
  }
  if (downTarget && liftTarget == downTarget) dispatch(downTarget.get(), EventKind::Click);
}

void Input::cancel(int finger) {
  const auto it = fingers_.find(finger);
  if (it == fingers_.end()) return;
  const Finger cancelled = it->second;
  fingers_.erase(it);
  if (!cancelled.primary) return;
  if (const NodePtr target = cancelled.downTarget.lock()) dispatch(target.get(), EventKind::ReleaseOutside);
}

void Input::cancelAll() {
  // A handler may press again; only the fingers down now are ended.
  std::vector<int> ids;
  for (const auto& [id, f] : fingers_) ids.push_back(id);
  for (int id : ids) cancel(id);
}

void Input::dispatch(Node* target, EventKind kind) {
  if (!target) return;
  // The whole path is held first, so a handler that removes a node cannot cut the bubbling.
  std::vector<NodePtr> path;
  // Every node up to the root must be owned by a shared_ptr, or shared_from_this throws.
  for (Node* n = target; n; n = n->parent()) path.push_back(n->shared_from_this());
  for (const NodePtr& node : path) node->handlers(kind).runEach();
}

}  // namespace engine
