// A frame is skipped, and a layer reused, only while the digests say nothing drawn changed, so
// every kind of change must move them, and a change nobody can see must not.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/clip.h"
#include "engine/fixtures.h"
#include "engine/frame_digest.h"
#include "engine/text.h"

namespace engine {
namespace {

using testing::boxShape;
using testing::boxSprite;
using testing::rectPath;

// A root holding a panel (a box, a caption and a two-frame clip) and a masked picture.
struct Scene {
  // The nodes are kept as members so that a test can reach in and change exactly one of them.
  NodePtr root = makeSprite("root");
  NodePtr panel = boxSprite("panel", 10, 10, 200, 100);
  NodePtr box = boxShape("box", 5, 5, 20, 20);
  TextPtr caption = std::make_shared<Text>("caption", "READY", 120, 30);
  ClipPtr lamp = makeClip("lamp", 2);
  NodePtr picture = boxSprite("picture", 300, 10, 400, 300);
  NodePtr window = boxShape("window", 320, 20, 100, 100);
  // Sits in the panel but is switched off by the constructor, so tests can change it unseen or
  // bring it into view.
  NodePtr hidden = boxShape("hidden", 0, 0, 10, 10);

  Scene() {
    // Frame 1 holds a box 8 wide and frame 2 one 12 wide. The width has to differ, because node
    // names do not count in the digest.
    lamp->setPose([](Clip& clip, int frame) {
      // The pose adds a fresh child each time it runs, so the old one must go first or they would
      // pile up.
      clip.removeAllChildren();
      clip.addChild(boxShape(frame == 1 ? "off" : "on", 0, 0, frame == 1 ? 8 : 12, 8));
    });
    // No Runtime is here to start the clip when it joins a tree, so it is started by hand.
    lamp->start();
    panel->addChild(box);
    panel->addChild(caption);
    panel->addChild(lamp);
    hidden->visible = false;
    panel->addChild(hidden);
    root->addChild(panel);
    root->addChild(picture);
    root->addChild(window);
    // The window is an ordinary child of root as well as the picture's mask, so moving or
    // reshaping it changes what shows of the picture.
    picture->setMask(window);
  }
};

TEST(FrameDigest, EveryKindOfDrawnChangeMovesIt) {
  // One change that alters the drawing; the name appears in the trace when its check fails.
  struct Case {
    std::string name;
    std::function<void(Scene&)> change;
  };
  const Case cases[] = {
      {"text", [](Scene& s) { s.caption->text = "GO"; }},
      {"text colour", [](Scene& s) { s.caption->style.color = Color::hex(0xff0000); }},
      {"text box", [](Scene& s) { s.caption->boxWidth = 121; }},
      {"clip frame", [](Scene& s) { s.lamp->gotoAndStop(2); }},
      {"alpha", [](Scene& s) { s.box->alpha = 0.5; }},
      {"visibility", [](Scene& s) { s.box->visible = false; }},
      {"hidden child shown", [](Scene& s) { s.hidden->visible = true; }},
      {"child added", [](Scene& s) { s.panel->addChild(boxShape("hole", 1, 1, 2, 2)); }},
      {"child removed", [](Scene& s) { s.panel->removeChild(s.box.get()); }},
      {"children reordered", [](Scene& s) { s.panel->addChildAt(s.caption, 0); }},
      {"path replaced",
       [](Scene& s) { s.box->graphics[0].path = std::make_shared<const Path>(rectPath(0, 0, 21, 20)); }},
      {"fill colour", [](Scene& s) { s.box->graphics[0].fill->color.g = 0.9; }},
      {"fill rule", [](Scene& s) { s.box->graphics[0].fill->rule = FillRule::EvenOdd; }},
      {"stroke added",
       [](Scene& s) {
         s.box->graphics[0].stroke = Stroke{Color::hex(0x000000), 2};
       }},
      {"geometry added", [](Scene& s) { s.panel->graphics.push_back(filled(rectPath(0, 0, 1, 1), Color{})); }},
      {"moved", [](Scene& s) { s.box->x += 0.25; }},
      {"scaled", [](Scene& s) { s.box->scaleY = 1.5; }},
      {"rotated", [](Scene& s) { s.box->rotation = 3; }},
      {"mask moved", [](Scene& s) { s.window->x += 1; }},
      {"mask reshaped",
       [](Scene& s) { s.window->graphics[0].path = std::make_shared<const Path>(rectPath(0, 0, 50, 50)); }},
      {"mask dropped", [](Scene& s) { s.picture->setMask(nullptr); }},
      {"masked node moved", [](Scene& s) { s.picture->y += 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, so that changes do not add up and one cannot hide another.
    Scene s;
    const std::uint64_t before = drawnDigest(*s.root);
    // Digesting an untouched scene twice must agree, otherwise the inequality below would prove
    // nothing.
    EXPECT_EQ(drawnDigest(*s.root), before);
    c.change(s);
    EXPECT_NE(drawnDigest(*s.root), before);
  }
}

TEST(FrameDigest, WhatCannotShowLeavesItAlone) {
  Scene s;
  const std::uint64_t before = drawnDigest(*s.root);
  s.hidden->x = 50;  // inside a hidden node
  s.hidden->graphics.clear();
  s.panel->name = "renamed";  // names and input flags draw nothing
  s.panel->mouseEnabled = false;
  // An equal path in a new object draws the same.
  s.box->graphics[0].path = std::make_shared<const Path>(rectPath(0, 0, 20, 20));
  // One comparison covers all the changes above, so a failure here does not say which of them
  // moved the digest.
  EXPECT_EQ(drawnDigest(*s.root), before);
}

TEST(FrameDigest, ContentLeavesOutTheNodesOwnPlacement) {
  Scene s;
  const std::uint64_t content = contentDigest(*s.panel);
  s.panel->x += 7;
  s.panel->alpha = 0.4;
  // The panel's own x and alpha are left out, which lets a layer be reused while it moves or
  // fades.
  EXPECT_EQ(contentDigest(*s.panel), content);
  // A child's placement is part of its parent's content, so this small move does count.
  s.box->x += 1;
  EXPECT_NE(contentDigest(*s.panel), content);
}

// The survey of a frame digests each screen object once and builds its parent's parts from
// that, so the parts must be made of the same digests.
TEST(FrameDigest, PartsAreMadeOfTheChildrensContent) {
  Scene s;
  // Two levels are checked: root, whose child panel has children of its own, and panel itself.
  for (const Node* parent : {s.root.get(), s.panel.get()}) {
    ContentParts parts;
    contentParts(*parent, parts);
    EXPECT_EQ(parts.whole(), contentDigest(*parent));
    EXPECT_EQ(parts.own, ownContentDigest(*parent));
    // A fatal check, because the loop below uses the same index for both lists.
    ASSERT_EQ(parts.children.size(), parent->children().size());
    for (size_t i = 0; i < parts.children.size(); ++i) {
      const Node& child = *parent->children()[i];
      // The child's content digest is passed in ready-made, so a caller that already has it need
      // not walk the subtree again.
      EXPECT_EQ(parts.children[i], childPartDigest(child, contentDigest(child))) << child.name;
    }
  }
}

TEST(FrameWatch, AnswersTrueOnlyForAFrameThatDiffers) {
  Scene s;
  NodePtr overlay = boxSprite("card", 0, 0, 50, 50);
  FrameWatch watch;
  // The first question has no earlier frame to compare with, so the answer is true.
  EXPECT_TRUE(watch.changed(*s.root, nullptr, 1334, 750));
  EXPECT_FALSE(watch.changed(*s.root, nullptr, 1334, 750));
  // The scene is the same, but a new output size alone makes the frame differ.
  EXPECT_TRUE(watch.changed(*s.root, nullptr, 2668, 1500));
  // An overlay appearing over an unchanged root counts as a change.
  EXPECT_TRUE(watch.changed(*s.root, overlay.get(), 2668, 1500));
  EXPECT_FALSE(watch.changed(*s.root, overlay.get(), 2668, 1500));
  overlay->y = 3;
  // The overlay's own position counts here, unlike in contentDigest, which leaves out a node's
  // placement.
  EXPECT_TRUE(watch.changed(*s.root, overlay.get(), 2668, 1500));
  // After forget() the very same frame answers true once, and then false again.
  watch.forget();
  EXPECT_TRUE(watch.changed(*s.root, overlay.get(), 2668, 1500));
  EXPECT_FALSE(watch.changed(*s.root, overlay.get(), 2668, 1500));
}

}  // namespace
}  // namespace engine
