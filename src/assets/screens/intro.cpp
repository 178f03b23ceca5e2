#include "assets/screens/screens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/kit/stage_controls.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/placement.h"
#include "assets/screen_numbers.h"
#include "assets/stages/outdoor_range.h"
#include "engine/clip.h"
#include "engine/tween.h"

namespace assets {
namespace {

constexpr int kTitleFrames = 26;
constexpr double kPlayButtonReadyAlpha = 0.7;
// The play button as a player must see it, at full strength over the game's own, which the
// game leaves at 0.7: pale, it read as disabled.
constexpr char kPlayFace[] = "play_face";

// Back ease-out, as the game's tweens use it, for the title's landing.
engine::NodePtr makeRibbon() {
  engine::NodePtr ribbon = engine::makeSprite("ribbon");
  const std::string text = "SHOOTING RANGE";
  const double size = 26;
  const double w = textWidth(text, size) + 80, h = 46;
  std::vector<engine::DrawItem> items;
  // Each tail starts 6 units inside the band, which is drawn later and hides the joint.
  // Multiplying by side mirrors the shape; the point at 34 between the two at 50 cuts the notch.
  for (double side : {-1.0, 1.0}) {
    const double x = side * (w / 2 - 6);
    items.push_back(
        draw::solid(draw::polygon({{x, 10}, {x + side * 50, 10}, {x + side * 34, 30}, {x + side * 50, 50}, {x, 50}}),
                    palette::kOrangeDark));
  }
  draw::addShadow(items, draw::roundRect(0, 20, w, h, 8), 6);
  items.push_back(draw::solid(draw::roundRect(0, 20, w, h, 8), palette::kOrange));
  items.push_back(draw::solid(draw::roundRect(0, 8, w - 12, 12, 5), palette::kOrangeLight.withAlpha(0.5)));
  ribbon->addChild(draw::shape("band", std::move(items)));
  LabelDef label{.text = text, .y = 20, .size = size};
  addShadowedLabel(*ribbon, label, palette::kOrangeDark, 2);
  ribbon->y = 62;
  return ribbon;
}

// poseTitle looks this node up by the name "title" and overwrites its y and alpha, so the resting
// offset of -30 sits on the label instead.
engine::NodePtr makeTitleWord() {
  engine::NodePtr word = engine::makeSprite("title");
  LabelDef title{.text = "MARKSMAN", .y = -30, .size = 104, .color = palette::kWhite};
  addOutlinedLabel(*word, title, palette::kNavyDeep, 6);
  return word;
}

// The pose depends on the frame number alone, so frames can be shown in any order. Without both
// children it does nothing.
void poseTitle(engine::Clip& clip, int frame) {
  engine::Node* word = clip.child("title");
  engine::Node* ribbon = clip.child("ribbon");
  if (!word || !ribbon) return;
  // Runs from 0 on frame 1 to 1 on frame 16. The word is fully opaque by frame 7, where drop is
  // 0.4, and the back ease carries it slightly past its resting place before it settles.
  const double drop = std::clamp((frame - 1) / 15.0, 0.0, 1.0);
  word->y = -220 * (1 - engine::backEaseOut(drop));
  word->alpha = std::clamp(drop * 2.5, 0.0, 1.0);
  // The ribbon begins to open at frame 12, before the word has landed.
  const double open = std::clamp((frame - 12) / 11.0, 0.0, 1.0);
  // The floor of 0.01 keeps the horizontal scale from reaching zero while the ribbon is still
  // closed.
  ribbon->scaleX = std::max(0.01, engine::backEaseOut(open));
  ribbon->alpha = std::clamp(open * 3, 0.0, 1.0);
}

engine::NodePtr makeTitleAnimation() {
  engine::ClipPtr clip = draw::untouchableClip("intro1", kTitleFrames, {layout::kScreenWidth / 2, 132});
  clip->addChild(makeRibbon());
  clip->addChild(makeTitleWord());
  clip->setPose(poseTitle);
  clip->setFrameScript(kTitleFrames, [](engine::Clip& c) {
    c.stop();
    if (engine::Node* root = c.parent()) {
      if (engine::Node* play = root->child(names::kPlayButton)) play->alpha = kPlayButtonReadyAlpha;
      if (engine::Node* face = root->child(kPlayFace)) face->alpha = 1;
    }
  });
  return clip;
}

// The game leaves the play button at opacity 0.7; standing on this opaque plate, with a body of
// its own colour under it, it reads as a solid button, not as a glitch. The plate takes no
// input, so what lay under it before still gets its touches.
engine::NodePtr makePlayPlate() {
  engine::NodePtr plate = engine::makeSprite("play_plate");
  plate->x = layout::kPlayButton.x;
  plate->y = layout::kPlayButton.y;
  std::vector<engine::DrawItem> items;
  // The stand leaves a rim of 16 units at the sides and 14 above and below the 330 by 100 button.
  // The body named "under" repeats the button's size and radius, so resize them together.
  const engine::Path stand = draw::roundRect(0, 2, 362, 128, 64);
  draw::addShadow(items, stand, 8);
  items.push_back(draw::solid(stand, palette::kNavyDeep));
  items.push_back(draw::outline(draw::roundRect(0, 2, 354, 120, 60), palette::kGold, 3));
  plate->addChild(draw::shape("stand", std::move(items)));
  plate->addChild(makeButtonBody("under", 330, 100, 50, buttons::kGreen));
  draw::takeNoInput(*plate);
  plate->mouseChildren = false;
  return plate;
}

ButtonDef playButtonDef() {
  return {.name = names::kPlayButton,
          .label = "PLAY",
          .x = layout::kPlayButton.x,
          .y = layout::kPlayButton.y,
          .width = 330,
          .height = 100,
          .radius = 50,
          .labelSize = 46,
          .style = buttons::kGreen,
          .icon = Icon::Play};
}

engine::NodePtr makePlayButton() { return makeButton(playButtonDef()); }

// It takes no input, so every touch on it reaches the button under it.
engine::NodePtr makePlayFace() {
  ButtonDef def = playButtonDef();
  def.name = kPlayFace;
  engine::NodePtr face = makeButton(def);
  draw::takeNoInput(*face);
  face->mouseChildren = false;
  face->alpha = 0;
  return face;
}

}  // namespace

void addIntroObjects(std::vector<engine::PlacedObjectDef>& defs) {
  const std::vector<int> intro = {screen::kIntro};
  const Placement add{defs, intro};
  // Scene and backdrop start where the scene follow keeps them for the starting aim, so the
  // very first frame already shows the target under the crosshair.
  add(
      names::kBackdrop,
      [] {
        engine::NodePtr back = makeOutdoorBackdrop();
        back->x = -layout::kAimStart.x / 1.5;
        back->y = -layout::kAimStart.y / 1.5;
        return back;
      },
      0);
  add(
      names::kScene,
      [] {
        TargetDef target{.x = layout::kCrosshair.x + layout::kAimStart.x,
                         .y = layout::kCrosshair.y + layout::kAimStart.y,
                         .radius = 92};
        engine::NodePtr scene = makeOutdoorScene(target);
        scene->x = -layout::kAimStart.x;
        scene->y = -layout::kAimStart.y;
        return scene;
      },
      10);
  add(
      names::kAimPoint, [] { return makeAimPoint(); }, 12);
  add(names::kProbe, makeProbe, 12);
  add(
      names::kGun, [] { return makeGun(); }, 18);
  add(
      names::kCrosshair, [] { return makeCrosshair(); }, 20);
  add("intro1", makeTitleAnimation, 25);
  // The touch frame lies under the joystick, which lets every press through to it.
  add(names::kJoystickFrame, makeJoystickFrame, 28);
  addJoystick(add, 29);
  add(names::kFireButtonClip, makeFireButton, 30);
  add("play_plate", makePlayPlate, 30);
  add(names::kPlayButton, makePlayButton, 30);
  add(kPlayFace, makePlayFace, 31);
}

}  // namespace assets
