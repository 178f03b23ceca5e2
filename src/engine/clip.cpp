/*
 * Runs a sprite's timeline: a frame change first applies the pose, and the frame's script follows
 * as a separate step. The gotos and the first start do both at once, while advance only poses, so
 * its caller has to call runScript afterwards. Attaching a subtree starts the clips in it that
 * have not started yet.
 */
#include "engine/clip.h"

#include <algorithm>

namespace engine {

Clip::Clip(std::string nodeName, int totalFrames)
    : Node(NodeKind::Clip, std::move(nodeName)), total_(std::max(1, totalFrames)) {}

// The 0 for an unknown label is below the first frame, so a goto to it returns without touching
// the frame or the playing state.
int Clip::frameOf(const std::string& label) const {
  const auto it = labels_.find(label);
  return it == labels_.end() ? 0 : it->second;
}

void Clip::enter(int frame) {
  frame_ = std::clamp(frame, 1, total_);
  if (pose_) pose_(*this, frame_);
}

void Clip::gotoAndPlay(int frame) {
  if (frame < 1) return;
  // Set before the script runs, so a stop() inside the script has the last word.
  playing_ = true;
  enter(frame);
  runScript();
}

void Clip::gotoAndStop(int frame) {
  if (frame < 1) return;
  playing_ = false;
  enter(frame);
  runScript();
}

bool Clip::advance() {
  if (!playing_ || total_ == 1) return false;
  enter(frame_ == total_ ? 1 : frame_ + 1);
  return true;
}

void Clip::runScript() {
  const auto it = scripts_.find(frame_);
  if (it == scripts_.end() || !it->second) return;
  // A script may replace itself (or destroy this clip's parent), so it runs from a copy.
  Script script = it->second;
  const NodePtr keepAlive = shared_from_this();
  script(*this);
}

void Clip::start() {
  // The flag goes up before the script runs, so a script that leads back here cannot start the
  // clip twice.
  if (started_) return;
  started_ = true;
  enter(frame_);
  runScript();
}

ClipPtr makeClip(std::string name, int totalFrames) { return std::make_shared<Clip>(std::move(name), totalFrames); }

namespace {
void collectUnstarted(Node& node, std::vector<std::weak_ptr<Node>>& out) {
  if (Clip* clip = asClip(&node); clip && !clip->started()) out.push_back(node.weak_from_this());
  for (const NodePtr& c : node.children()) collectUnstarted(*c, out);
}
}  // namespace

void startClips(Node& subtree) {
  // Scripts may change the tree, so the clips are gathered first, and weak references let those
  // destroyed meanwhile drop out.
  std::vector<std::weak_ptr<Node>> pending;
  collectUnstarted(subtree, pending);
  for (const auto& ref : pending) {
    if (NodePtr node = ref.lock()) asClip(node.get())->start();
  }
}

Node& attach(Node& parent, NodePtr child) { return attachAt(parent, std::move(child), parent.children().size()); }

Node& attachAt(Node& parent, NodePtr child, size_t index) {
  Node& added = parent.addChildAt(std::move(child), index);
  startClips(added);
  return added;
}

}  // namespace engine
