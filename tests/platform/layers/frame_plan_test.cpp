// The frame plan decides each screen object once a frame from one history, and remembers
// what carrying the decision out leaves in the bitmaps: what was let go, what was kept as the
// bitmap before, what a canvas did not come to draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/logical_screen.h"
#include "engine/node.h"
#include "engine/render.h"
#include "platform/layers/frame_plan.h"

namespace {

using platform::LayerStep;

const engine::Rect kView = engine::Rect::of(0, 0, engine::kScreenWidth, engine::kScreenHeight);
const platform::LayerSkills kDesktop{.resumes = true, .flipsBack = true};

// A root with one panel of two shapes, one of which can change colour.
struct Screen {
  engine::NodePtr root = engine::makeSprite("root");
  engine::NodePtr panel = engine::makeSprite("panel");
  engine::NodePtr face =
      engine::makeShape("face", {engine::filled(engine::Path().rect(0, 0, 80, 40), engine::Color::hex(0x30c030))});
  engine::TreeSurvey survey;
  platform::FramePlan plan;

  Screen() {
    panel->x = 100;
    panel->y = 60;
    panel->addChild(face);
    panel->addChild(engine::makeShape("rim", {engine::filled(engine::Path().rect(0, 50, 80, 4), engine::Color{})}));
    root->addChild(panel);
  }
  // Plans the next frame; the panel's step, or Direct when the plan does not have it.
  LayerStep next(const platform::LayerSkills& skills = kDesktop) {
    survey.clear();
    engine::surveyTree(*root, kView, survey);
    plan.make(survey, engine::Affine{}, engine::kScreenWidth, engine::kScreenHeight, skills);
    const platform::PlannedLayer* planned = plan.find(panel->id());
    return planned ? planned->decision.step : LayerStep::Direct;
  }
  void paint(unsigned rgb) { face->graphics[0].fill->color = engine::Color::hex(rgb); }
  bool released() const { return std::ranges::find(plan.released(), panel->id()) != plan.released().end(); }
};

TEST(FramePlan, EachFrameTakesUpWhatTheFramesBeforeLeftInTheBitmaps) {
  struct Frame {
    unsigned colour;
    LayerStep step;
    const char* why;
  };
  const Frame frames[] = {
      {0x30c030, LayerStep::DrawInto, "first seen"},
      {0x30c030, LayerStep::Reuse, "unchanged"},
      {0xc03030, LayerStep::DrawInto, "changed: the green bitmap is kept as the one before"},
      {0xc03030, LayerStep::Reuse, "red held"},
      {0x30c030, LayerStep::FlipBack, "back to green"},
      {0x30c030, LayerStep::Reuse, "green held"},
      {0xc03030, LayerStep::FlipBack, "and back to red"},
      {0x3030c0, LayerStep::Direct, "a change in two frames running is drawn directly"},
      {0xc03030, LayerStep::Direct, "still changing: red stays kept as the one before"},
      {0xc03030, LayerStep::FlipBack, "holding still on red, which was kept all along"},
      {0x30c030, LayerStep::DrawInto, "green was let go while drawn directly"},
      {0x30c030, LayerStep::Reuse, "green held"},
  };
  Screen s;
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.why);
    s.paint(f.colour);
    EXPECT_EQ(s.next(), f.step);
  }
}

TEST(FramePlan, AScreenObjectThatGoesIsReleased) {
  Screen s;
  s.next();
  EXPECT_FALSE(s.released());
  s.root->removeChild(s.panel.get());
  s.next();
  EXPECT_TRUE(s.released());
  EXPECT_EQ(s.plan.find(s.panel->id()), nullptr);
}

TEST(FramePlan, WhatACanvasDidNotDrawIsDrawnAfresh) {
  Screen s;
  ASSERT_EQ(s.next(), LayerStep::DrawInto);
  s.plan.undrawn(s.panel->id());
  EXPECT_EQ(s.next(), LayerStep::DrawInto);
  EXPECT_EQ(s.next(), LayerStep::Reuse);
}

TEST(FramePlan, AFrameWithoutLayersLetsThemAllGo) {
  Screen s;
  s.next();
  s.plan.makeEmpty();
  EXPECT_TRUE(s.released());
  EXPECT_EQ(s.next(), LayerStep::DrawInto);
}

// A canvas that keeps nothing from frame to frame draws every layer afresh, and one that keeps
// no bitmap before draws a face it flips back to again.
TEST(FramePlan, WhatACanvasCannotKeepIsNeverCountedOn) {
  Screen forgetful;
  forgetful.next({.keeps = false});
  EXPECT_EQ(forgetful.next({.keeps = false}), LayerStep::DrawInto);

  Screen page;
  const platform::LayerSkills pageSkills{.keepsBox = true};
  for (const unsigned colour : {0x30c030u, 0x30c030u, 0xc03030u, 0xc03030u}) {
    page.paint(colour);
    page.next(pageSkills);
  }
  page.paint(0x30c030);
  EXPECT_EQ(page.next(pageSkills), LayerStep::DrawInto);
  EXPECT_EQ(page.next(pageSkills), LayerStep::Reuse);
}

}  // namespace
