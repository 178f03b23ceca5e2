#pragma once
// One screen's placed objects built straight from the screen table, stacked by z-order as the
// screen director stacks them, under a root of their own: the artwork without the game.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "assets/catalog/placed_objects.h"
#include "engine/bounds.h"
#include "engine/clip.h"
#include "engine/node_path.h"
#include "engine/text.h"

namespace testing_support {

class BuiltScreen {
 public:
  explicit BuiltScreen(int screen) : root_(engine::makeSprite("root")) {
    std::vector<engine::PlacedObjectDef> defs = assets::placedObjects();
    std::vector<const engine::PlacedObjectDef*> here;
    for (const engine::PlacedObjectDef& def : defs) {
      if (def.spans(screen)) here.push_back(&def);
    }
    std::stable_sort(here.begin(), here.end(), [](auto* a, auto* b) { return a->z < b->z; });
    for (const engine::PlacedObjectDef* def : here) {
      names_.push_back(def->name);
      engine::attach(*root_, def->build());
    }
  }

  engine::Node& root() { return *root_; }
  const std::vector<std::string>& names() const { return names_; }
  engine::Node* find(const std::string& path) { return engine::findPath(*root_, path); }
  engine::Node& at(const std::string& path) {
    engine::Node* node = find(path);
    if (!node) throw std::runtime_error("no object at " + path);
    return *node;
  }
  engine::Clip& clip(const std::string& path) {
    engine::Clip* c = engine::asClip(&at(path));
    if (!c) throw std::runtime_error(path + " is not a clip");
    return *c;
  }
  std::vector<std::string> childNames(const std::string& path) {
    std::vector<std::string> out;
    for (const engine::NodePtr& c : at(path).children()) out.push_back(c->name);
    return out;
  }
  // Every text below the path, joined, to read what a card says.
  std::string allText(const std::string& path) {
    std::string out;
    collect(at(path), out);
    return out;
  }

 private:
  static void collect(engine::Node& node, std::string& out) {
    if (engine::Text* t = engine::asText(&node)) out += t->text + "\n";
    for (const engine::NodePtr& c : node.children()) collect(*c, out);
  }

  engine::NodePtr root_;
  std::vector<std::string> names_;
};

// Runs one tick of a clip as the runtime does: advance, then the new frame's script.
inline void tickClip(engine::Clip& clip) {
  if (clip.advance()) clip.runScript();
}

}  // namespace testing_support
