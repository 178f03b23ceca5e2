// One policy for every canvas that keeps layers: what a canvas says it cannot do is never
// planned for it, and it gets the way that comes next instead, which draws the same pixels.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/layers/layer_plan.h"

namespace {

using platform::LayerStep;

constexpr int kFrameWidth = 800, kFrameHeight = 600;

// A layer at (100, 50) that has been seen in the frames before as it is asked for now.
struct Scene {
  // The request points at this vector instead of holding its own list, so a copied Scene would
  // still refer to the children of the first.
  std::vector<std::uint64_t> children{11, 12, 13};
  engine::LayerRequest request;
  platform::LayerHistory history;
  // The drawings the canvas's bitmaps are said to hold; before reaches the planner only when
  // plan() is called with withBefore.
  platform::LayerDrawing now, before;

  Scene() {
    request.id = 1;
    request.ownContent = 7;
    request.childContents = &children;
    request.content = 1000;
    request.toScreen = engine::Affine::translation(100, 50);
    request.bounds = engine::Rect::of(100, 50, 200, 100);
    request.needed = request.bounds;
    now = drawing(request.content, 3);
    // Two frames with equal content leave the layer holding still, so no case starts out in direct
    // drawing.
    history.see(1, request.content, request.toScreen);
    history.see(2, request.content, request.toScreen);
  }
  // Describes a bitmap that holds the first kept children: 2 gives {11, 12}. kept must not exceed
  // the number of children.
  platform::LayerDrawing drawing(std::uint64_t content, size_t kept) const {
    platform::LayerDrawing d;
    d.content = content;
    d.ownContent = request.ownContent;
    d.childContents.assign(children.begin(), children.begin() + static_cast<std::ptrdiff_t>(kept));
    // The layer's 200 x 100 with two pixels to spare on each side: 2 + 200 + 2 = 204 and 2 + 100 +
    // 2 = 104.
    d.box = {-2, -2, 204, 104};
    return d;
  }
  platform::LayerDecision plan(const platform::LayerSkills& skills, bool withBefore = false) const {
    const platform::LayerPlace place = *platform::placeLayer(request, {});
    return platform::planLayer(request, place,
                               {.history = history, .now = &now, .before = withBefore ? &before : nullptr}, kFrameWidth,
                               kFrameHeight, skills);
  }
};

TEST(LayerPlan, ACanvasGetsOnlyWhatItCanDo) {
  const platform::LayerSkills desktop{.resumes = true, .flipsBack = true};
  const platform::LayerSkills page{.keepsBox = true, .wholeFrames = 2, .movingMargin = 0.125};
  // Differs from desktop in this one skill, so a different step in its column comes from keeping
  // nothing.
  platform::LayerSkills forgetful = desktop;
  forgetful.keeps = false;
  struct Case {
    std::string name;
    void (*change)(Scene&);
    bool withBefore;
    LayerStep desktop, page, forgetful;
  };
  const Case cases[] = {
      {"as it was", [](Scene&) {}, false, LayerStep::Reuse, LayerStep::Reuse, LayerStep::DrawInto},
      {"children added on top", [](Scene& s) { s.now = s.drawing(900, 2); }, false, LayerStep::Resume,
       LayerStep::DrawInto, LayerStep::DrawInto},
      {"back to the content before",
       [](Scene& s) {
         // The matching drawing has to be saved before now is overwritten. The new one differs in
         // its own content too, 8 against the requested 7, so it offers nothing to resume from.
         s.before = s.now;
         s.now = s.drawing(2000, 3);
         s.now.ownContent = 8;
       },
       true, LayerStep::FlipBack, LayerStep::DrawInto, LayerStep::DrawInto},
      {"nothing of it shows",
       [](Scene& s) {
         // The held content no longer matches the request, so only the empty needed area can
         // explain a plan to do nothing.
         s.now = s.drawing(2000, 3);
         s.request.needed = engine::Rect{};
       },
       false, LayerStep::Nothing, LayerStep::Nothing, LayerStep::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each case, as change() alters it; plan() is const, so all three canvases
    // are asked about the same state.
    Scene s;
    c.change(s);
    EXPECT_EQ(s.plan(desktop, c.withBefore).step, c.desktop);
    EXPECT_EQ(s.plan(page, c.withBefore).step, c.page);
    EXPECT_EQ(s.plan(forgetful, c.withBefore).step, c.forgetful);
  }
}

TEST(LayerPlan, ResumingKeepsWhatTheFirstChildrenDrew) {
  Scene s;
  // The bitmap holds children 11 and 12 and the request lists 11, 12 and 13, so drawing goes on at
  // index 2.
  s.now = s.drawing(900, 2);
  const platform::LayerDecision d = s.plan({.resumes = true});
  EXPECT_EQ(d.step, LayerStep::Resume);
  EXPECT_EQ(d.resumeAt, 2U);
}

// The page fits gradients to a bitmap's box, so a layer drawn again keeps a box that serves.
TEST(LayerPlan, ABoxThatServesIsKeptWhereTheCanvasAsks) {
  Scene s;
  // Content 2000 is not the 1000 asked for, which rules out plain reuse and leaves the box to be
  // chosen.
  s.now = s.drawing(2000, 3);
  // Spans -10..290 by -10..190 and so contains the fitted box of -2..202 by -2..102. A canvas that
  // asks keeps its width of 300, any other gets the fitted 204.
  s.now.box = {-10, -10, 300, 200};
  EXPECT_EQ(s.plan({.keepsBox = true}).box.width, 300);
  EXPECT_EQ(s.plan({}).box.width, 204);
}

TEST(LayerPlan, AChangeTwoFramesRunningIsDrawnDirectly) {
  Scene s;
  // The scene's history ends at frame 2 with content 1000, so 2000 and then 3000 make two changes
  // running.
  s.history.see(3, 2000, s.request.toScreen);
  s.history.see(4, 3000, s.request.toScreen);
  // The request must carry the content the history saw last, since both describe the same frame.
  s.request.content = 3000;
  EXPECT_EQ(s.plan({.resumes = true, .flipsBack = true}).step, LayerStep::Direct);
}

}  // namespace
