/*
 * Checks how nodes are found by name or by slash-separated path, and what happens to parents,
 * ownership and masks when a tree changes. Tree builds one fixed shape in which two names occur
 * twice, and keeps raw pointers so that results can be compared by identity. The lookup tests only
 * read it, while the NodeTree tests move, insert and drop nodes and then look at what is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/fixtures.h"
#include "engine/node_path.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// root
//   mc_scene
//     mc_in
//       t1
//     t1            (a second t1, later in tree order)
//   menu99
//     close1
//   menu99          (a sibling of the same name)
struct Tree {
  // The only owning member. The raw pointers below are good only while their nodes stay alive.
  NodePtr root = makeSprite("root");
  Node* scene;
  Node* inner;
  Node* deepT1;
  Node* shallowT1;
  Node* panel;
  Node* close;
  Node* twin;

  Tree() {
    scene = &root->addChild(makeSprite("mc_scene"));
    inner = &scene->addChild(makeSprite("mc_in"));
    deepT1 = &inner->addChild(makeSprite("t1"));
    // Added after mc_in, so the t1 inside mc_in comes earlier in tree order although it lies
    // deeper.
    shallowT1 = &scene->addChild(makeSprite("t1"));
    panel = &root->addChild(makeSprite("menu99"));
    close = &panel->addChild(makeSprite("close1"));
    twin = &root->addChild(makeSprite("menu99"));
  }
};

TEST(FindPath, FollowsNamesFromTheRoot) {
  Tree t;
  // Paths leave out the root's name, yet "root" alone means the root itself. Of two siblings with
  // one name, the first is taken.
  const std::pair<const char*, Node*> cases[] = {
      {"root", t.root.get()},       {"mc_scene", t.scene},      {"mc_scene/mc_in/t1", t.deepT1},
      {"mc_scene/t1", t.shallowT1}, {"menu99/close1", t.close}, {"menu99", t.panel},
  };
  for (const auto& [path, want] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(findPath(*t.root, path), want);
  }
}

TEST(FindPath, MalformedOrMissingPathsFindNothing) {
  Tree t;
  // Empty segments are not skipped, and "t1" fails because a path starts at the root's children
  // and does not search deeper.
  for (const char* path : {"", "/", "mc_scene/", "/mc_scene", "mc_scene//t1", "nothing", "mc_scene/nothing",
                           "mc_scene/mc_in/t1/deeper", "root/mc_scene", "t1", "close1"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(findPath(*t.root, path), nullptr);
  }
}

// The search goes depth first, so the deeper t1 wins. It leaves out the starting node, which is
// why "root" finds nothing here.
TEST(FindByName, TakesTheFirstInTreeOrder) {
  Tree t;
  EXPECT_EQ(findByName(*t.root, "t1"), t.deepT1);
  EXPECT_EQ(findByName(*t.root, "menu99"), t.panel);
  EXPECT_EQ(findByName(*t.root, "close1"), t.close);
  EXPECT_EQ(findByName(*t.root, "root"), nullptr);
  EXPECT_EQ(findByName(*t.root, "absent"), nullptr);
}

TEST(FindAllPaths, ListsEveryNodeOfTheNameInTreeOrder) {
  Tree t;
  EXPECT_EQ(findAllPaths(*t.root, "t1"), (Names{"mc_scene/mc_in/t1", "mc_scene/t1"}));
  EXPECT_EQ(findAllPaths(*t.root, "menu99"), (Names{"menu99", "menu99"}));
  EXPECT_TRUE(findAllPaths(*t.root, "absent").empty());
}

TEST(PathOf, RoundTripsThroughFindPath) {
  Tree t;
  // The twin is left out, since its path "menu99" would lead findPath to the panel.
  for (Node* n : {t.scene, t.inner, t.deepT1, t.shallowT1, t.panel, t.close}) {
    const std::string path = pathOf(*n, *t.root);
    SCOPED_TRACE(path);
    EXPECT_EQ(findPath(*t.root, path), n);
  }
  EXPECT_EQ(pathOf(*t.deepT1, *t.root), "mc_scene/mc_in/t1");
  EXPECT_EQ(pathOf(*t.deepT1, *t.scene), "mc_in/t1");
}

TEST(PathOf, NodeOutsideTheRootHasNoPath) {
  Tree t;
  NodePtr loose = makeSprite("loose");
  EXPECT_EQ(pathOf(*loose, *t.root), "");
  // The panel is in the same tree but not below the scene, so it has no path from there either.
  EXPECT_EQ(pathOf(*t.panel, *t.scene), "");
}

TEST(NodeTree, AddingTakesTheChildFromItsFormerParent) {
  Tree t;
  // The inner node brings its subtree along, leaving the scene with just its own t1.
  t.panel->addChild(t.inner->shared_from_this());
  EXPECT_EQ(t.inner->parent(), t.panel);
  EXPECT_EQ(t.scene->child("mc_in"), nullptr);
  EXPECT_EQ(findPath(*t.root, "menu99/mc_in/t1"), t.deepT1);
  EXPECT_EQ(t.scene->children().size(), 1u);
}

TEST(NodeTree, AddingAtAnIndexPlacesBelowLaterSiblings) {
  Tree t;
  t.root->addChildAt(makeSprite("under"), 0);
  // An index past the end appends.
  t.root->addChildAt(makeSprite("beyond"), 99);
  Names order;
  for (const NodePtr& c : t.root->children()) order.push_back(c->name);
  EXPECT_EQ(order, (Names{"under", "mc_scene", "menu99", "menu99", "beyond"}));
  EXPECT_EQ(t.root->indexOf(t.twin), 3u);
  // For a node that is not a direct child, indexOf returns the number of children, here 5.
  EXPECT_EQ(t.root->indexOf(t.close), t.root->children().size());
}

TEST(NodeTree, ReferencesGoStaleWhenTheTreeDropsTheNode) {
  Tree t;
  const NodeRef hole = t.deepT1->weak_from_this();
  const NodeRef branch = t.scene->weak_from_this();
  // The root is only the grandparent of close, so nothing is removed.
  EXPECT_EQ(t.root->removeChild(t.close), nullptr);
  t.root->removeChild(t.scene);
  EXPECT_TRUE(hole.expired());
  EXPECT_TRUE(branch.expired());
  EXPECT_EQ(findPath(*t.root, "mc_scene"), nullptr);
}

TEST(NodeTree, ChildKeptElsewhereOutlivesItsParentSafely) {
  NodePtr kept;
  {
    Tree t;
    kept = t.inner->shared_from_this();
  }
  // The parent link is cleared when the tree dies, while the kept node still owns its own child.
  EXPECT_EQ(kept->parent(), nullptr);
  EXPECT_EQ(kept->children().size(), 1u);
  EXPECT_EQ(kept->children()[0]->parent(), kept.get());
}

TEST(NodeTree, MaskLetsGoWhenItsNodeIsGone) {
  NodePtr holder = makeSprite("holder");
  NodePtr mask = makeSprite("mask");
  holder->setMask(mask);
  EXPECT_TRUE(mask->isMask());
  EXPECT_EQ(holder->mask(), mask.get());
  // The holder does not keep its mask alive, so dropping the last owner empties mask().
  mask.reset();
  EXPECT_EQ(holder->mask(), nullptr);
  NodePtr second = makeSprite("second");
  holder->setMask(second);
  // Setting the same mask twice counts once: a single clear must undo it.
  holder->setMask(second);
  holder->setMask(nullptr);
  EXPECT_FALSE(second->isMask());
}

}  // namespace
}  // namespace engine
