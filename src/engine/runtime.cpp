#include "engine/runtime.h"

#include "engine/clip.h"

namespace engine {
namespace {

void collectPlaying(Node& node, std::vector<std::weak_ptr<Node>>& out) {
  if (Clip* clip = asClip(&node); clip && clip->isPlaying()) out.push_back(node.weak_from_this());
  for (const NodePtr& c : node.children()) collectPlaying(*c, out);
}

}  // namespace

Runtime::Runtime() : root_(makeSprite("root")), input_(*root_) {}

void Runtime::step(double ms) {
  advanceClock(ms);
  timers_.deliverDue(nowMs_);
  deliverDeferred();
  tick();
}

void Runtime::tick() {
  ++tickCount_;

  // 1. Playing clips advance one frame, parents before children.
  std::vector<std::weak_ptr<Node>> playing;
  collectPlaying(*root_, playing);
  std::vector<std::pair<std::weak_ptr<Node>, int>> reached;
  for (const auto& ref : playing) {
    const NodePtr node = ref.lock();
    Clip* clip = asClip(node.get());
    if (clip && clip->isPlaying() && clip->advance()) reached.emplace_back(ref, clip->currentFrame());
  }

  // 2. The tick list, in order.
  tickList_.runEach();

  // 3. The scripts of the frames reached in phase 1; a clip sent elsewhere meanwhile ran its own.
  for (const auto& [ref, frame] : reached) {
    const NodePtr node = ref.lock();
    Clip* clip = asClip(node.get());
    if (clip && clip->currentFrame() == frame) clip->runScript();
  }

  // 4. Tweens, for the real time since they started.
  tweens_.update(nowMs_);
}

void Runtime::defer(std::function<void()> event) { deferred_.push_back(std::move(event)); }

void Runtime::deliverDeferred() {
  while (!deferred_.empty()) {
    auto event = std::move(deferred_.front());
    deferred_.pop_front();
    event();
  }
}

void Runtime::deliverAdEvent(const AdEvent& event) {
  adEvent_ = event;
  adHandlers_[event.kind].runEach();
}

}  // namespace engine
