#pragma once
// A sprite with a timeline: numbered frames, labels, one script per frame and a pose function.

#include <functional>
#include <map>
#include <string>

#include "engine/node.h"

namespace engine {

class Clip : public Node {
 public:
  using Script = std::function<void(Clip&)>;
  // Sets the clip's children for a frame; this is how procedural animations draw.
  using Pose = std::function<void(Clip&, int frame)>;

  explicit Clip(std::string nodeName = {}, int totalFrames = 1);

  int currentFrame() const { return frame_; }
  int totalFrames() const { return total_; }
  bool isPlaying() const { return playing_; }

  void setFrameScript(int frame, Script script) { scripts_[frame] = std::move(script); }
  void setLabel(const std::string& label, int frame) { labels_[label] = frame; }
  void setPose(Pose pose) { pose_ = std::move(pose); }
  // The frame of a label, or 0 when the clip has no such label.
  int frameOf(const std::string& label) const;

  void play() { playing_ = true; }
  void stop() { playing_ = false; }
  // Each goto applies the new frame's pose and runs its script before it returns.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  void gotoAndPlay(const std::string& label) { gotoAndPlay(frameOf(label)); }
  void gotoAndStop(const std::string& label) { gotoAndStop(frameOf(label)); }

  // The tick's first phase: one frame on (wrapping to 1) with its pose. True when the frame changed.
  bool advance();
  // Runs the current frame's script.
  void runScript();
  // First arrival in the tree: applies frame 1's pose and runs its script, once per clip.
  void start();
  bool started() const { return started_; }

 private:
  void enter(int frame);

  int total_;
  int frame_ = 1;
  bool playing_ = true;
  bool started_ = false;
  std::map<int, Script> scripts_;
  std::map<std::string, int> labels_;
  Pose pose_;
};

using ClipPtr = std::shared_ptr<Clip>;
ClipPtr makeClip(std::string name, int totalFrames);

// Adds child to parent and starts every clip below it that has not started (tree order).
Node& attach(Node& parent, NodePtr child);
Node& attachAt(Node& parent, NodePtr child, size_t index);
// Starts the clips of a subtree that has just joined the tree.
void startClips(Node& subtree);

// Every tick asks this of every node in the tree.
inline Clip* asClip(Node* node) { return node && node->kind() == NodeKind::Clip ? static_cast<Clip*>(node) : nullptr; }

}  // namespace engine
