/*
 * Builds the controls laid over a stage: joystick, fire button, gun, crosshair, and clear nodes
 * that mark areas and points. The moving ones are clips whose pose functions or frame scripts find
 * their parts by name, so a child renamed in one place only is skipped silently by the null
 * checks. The fire button and the gun rest stopped on frame 1 until something plays them. The
 * joystick is split into three nodes side by side, and its thumb keeps reading the knob's place
 * from the joystick.
 */
#include "assets/kit/stage_controls.h"

#include <algorithm>
#include <cmath>

#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/icon.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/object_names.h"
#include "engine/clip.h"
#include "engine/transform.h"

namespace assets {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Path;

constexpr double kThumbRadius = 44;
// The knob's longest travel (the highest sensitivity) maps to the base's rim.
constexpr double kKnobTravel = 90;
// At full travel the thumb's edge stops 2 short of the base's edge.
constexpr double kThumbTravel = layout::kJoystickBaseRadius - kThumbRadius - 2;

// The disc, rim and rings are round, so they stand unturned below the joystick: the same on
// every frame, they are kept rather than drawn again as the joystick turns.
engine::NodePtr makeJoystickWell() {
  const double r = layout::kJoystickBaseRadius;
  engine::NodePtr well = draw::untouchable(names::kJoystickWell, layout::kJoystick);
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::circle(0, 0, r), palette::kNavyDeep.withAlpha(0.38)));
  items.push_back(draw::band(draw::ring(0, 0, r, r - 5), palette::kWhite.withAlpha(0.6)));
  items.push_back(draw::band(draw::ring(0, 0, r * 0.62, r * 0.62 - 3), palette::kWhite.withAlpha(0.16)));
  well->addChild(draw::shape("rings", std::move(items)));
  return well;
}

// The chevrons turn with the joystick toward the finger.
engine::NodePtr makeJoystickBase() {
  const double r = layout::kJoystickBaseRadius;
  std::vector<DrawItem> items;
  for (int i = 0; i < 4; ++i) {
    // Each chevron is the same three points, (back, 11), (tip, 0) and (back, -11), turned a
    // quarter circle further per step. The one at angle 0 points along the joystick's x axis, the
    // axis the knob moves on.
    const double a = i * engine::kPi / 2;
    const double c = std::cos(a), s = std::sin(a);
    const double tip = r - 14, back = r - 28, half = 11;
    Path chevron;
    chevron.moveTo(back * c - half * s, back * s + half * c)
        .lineTo(tip * c, tip * s)
        .lineTo(back * c + half * s, back * s - half * c);
    items.push_back(engine::stroked(std::move(chevron), palette::kWhite.withAlpha(0.55), 5));
  }
  return draw::shape("base", std::move(items));
}

// The thumb stands beside the joystick, not in it, so that it never turns: the same on every
// frame but for where it stands, it is kept and moved rather than drawn again.
engine::NodePtr makeJoystickThumb() {
  const double r = kThumbRadius;
  // Two frames and no stop keep the clip playing, so a script runs on whichever frame it enters.
  // With the script on one frame alone the thumb would move only every other tick.
  engine::ClipPtr thumb = draw::untouchableClip(names::kJoystickThumb, 2, layout::kJoystick);
  std::vector<DrawItem> items;
  draw::addShadow(items, draw::circle(0, 0, r), 8, 1.2);
  items.push_back(draw::solid(draw::circle(0, 3, r), palette::kSteel));
  items.push_back(draw::gradient(draw::circle(0, 0, r), palette::kWhite, palette::kSilver));
  items.push_back(draw::band(draw::ring(0, 0, r * 0.66, r * 0.58), palette::kSilverDark.withAlpha(0.5)));
  items.push_back(draw::solid(draw::circle(0, 0, r * 0.3), palette::kOrange));
  items.push_back(draw::solid(draw::circle(-r * 0.08, -r * 0.1, r * 0.12), palette::kOrangeLight));
  thumb->addChild(draw::shape("art", std::move(items)));
  // The game writes the knob's x as its travel along the joystick's turn and leaves its y at
  // the last press. The thumb follows the knob's x along that axis from the scripts of its two
  // frames, which run once the tick has moved the knob, so it never lags the base a frame.
  const auto follow = [](engine::Clip& clip) {
    engine::Node* screen = clip.parent();
    engine::Node* stick = screen ? screen->child(names::kJoystick) : nullptr;
    engine::Node* knob = stick ? stick->child(names::kKnob) : nullptr;
    if (!knob) return;
    // Clamps the knob first, then scales its 90 of travel to the thumb's shorter reach: a knob at
    // 45 stands the thumb halfway out, and one at 120 no further than one at 90.
    const double travel = std::clamp(knob->x, -kKnobTravel, kKnobTravel) * kThumbTravel / kKnobTravel;
    const engine::Vec2 at = engine::localTransform(*stick).apply({travel, 0});
    clip.x = at.x;
    clip.y = at.y;
  };
  thumb->setFrameScript(1, follow);
  thumb->setFrameScript(2, follow);
  return thumb;
}

// Draws one face of the fire button; the name is what poseFireButton looks up to show or hide it.
// The lip disc sits 6 lower than the face so that its edge shows beneath.
engine::NodePtr makeFireFace(const std::string& name, const ButtonStyle& style, const std::string& label,
                             Color iconColor) {
  const double r = layout::kFireButtonRadius;
  engine::NodePtr face = engine::makeSprite(name);
  std::vector<DrawItem> items;
  items.push_back(draw::band(draw::ring(0, 4, r + 12, r + 4), palette::kWhite.withAlpha(0.28)));
  draw::addShadow(items, draw::circle(0, 6, r), 8, 1.2);
  items.push_back(draw::solid(draw::circle(0, 6, r), style.lip));
  items.push_back(draw::solid(draw::circle(0, 0, r), style.face));
  items.push_back(
      draw::solid(draw::roundRect(0, -r * 0.5, r * 1.3, r * 0.72, r * 0.36), style.highlight.withAlpha(0.4)));
  for (DrawItem& i : iconItems(Icon::Target, 0, -14 + 2, 62, style.lip)) items.push_back(std::move(i));
  for (DrawItem& i : iconItems(Icon::Target, 0, -14, 62, iconColor)) items.push_back(std::move(i));
  face->addChild(draw::shape("disc", std::move(items)));
  LabelDef text{.text = label, .y = 40, .size = 24, .color = iconColor};
  addShadowedLabel(*face, text, style.lip, 2);
  return face;
}

// Every shot plays the clip through frame 2 back to frame 1: passing through, frame 2 is the
// button pressed in; resting there (after the tenth shot) it is the spent button.
void poseFireButton(engine::Clip& clip, int frame) {
  engine::Node* button = clip.child(names::kFireButton);
  if (!button) return;
  // On frame 2 only the playing state tells a press passing through from a spent button. Both are
  // drawn at 0.92, but the stopped one shows the spent face and takes no input.
  const bool live = frame == 1 || clip.isPlaying();
  const double press = frame == 1 ? 1.0 : 0.92;
  button->scaleX = button->scaleY = press;
  button->mouseEnabled = live;
  if (engine::Node* n = button->child("live")) n->visible = live;
  if (engine::Node* n = button->child("spent")) n->visible = !live;
}

// The origin is the butt and up is negative y, so poseGun's turn swings the rifle about the butt
// and its positive y pushes the rifle back toward the player.
engine::NodePtr makeRifle() {
  engine::NodePtr rifle = engine::makeSprite("rifle");
  std::vector<DrawItem> items;
  // Drawn pointing up from the butt at (0, 0), seen from behind: it narrows toward the muzzle.
  const auto taper = [](double yNear, double halfNear, double yFar, double halfFar) {
    return draw::polygon({{-halfNear, yNear}, {halfNear, yNear}, {halfFar, yFar}, {-halfFar, yFar}});
  };
  // Each part starts 6 before the last one ends (the stock ends at -104, the receiver starts at
  // -98), so no gap shows at the joins.
  const Path stock = taper(0, 52, -104, 34);
  const Path receiver = taper(-98, 32, -168, 24);
  const Path guard = taper(-162, 19, -244, 13);
  for (const Path& p : {stock, receiver, guard}) draw::addShadow(items, p, 12);
  items.push_back(draw::solid(stock, palette::kWoodDark));
  items.push_back(draw::solid(taper(-8, 44, -98, 30), palette::kWood));
  items.push_back(
      draw::solid(draw::polygon({{-44, -8}, {-18, -8}, {-13, -98}, {-30, -98}}), palette::kWoodLight.withAlpha(0.55)));
  items.push_back(draw::solid(draw::roundRect(0, -8, 106, 16, 7), palette::kGunmetal));
  items.push_back(draw::solid(receiver, palette::kGunmetal));
  items.push_back(draw::solid(guard, palette::kGunmetalLight));
  items.push_back(draw::solid(taper(-240, 8, -300, 5), palette::kGunmetal));
  items.push_back(draw::solid(draw::roundRect(0, -304, 18, 18, 4), palette::kGunmetal));
  items.push_back(draw::line(28, -134, 44, -128, palette::kGunmetal, 8));
  items.push_back(draw::solid(draw::circle(46, -128, 9), palette::kGunmetalLight));
  // The scope sits on top, so it hides the middle of the gun from this point of view.
  items.push_back(draw::solid(taper(-104, 22, -214, 16), palette::kGunmetal));
  items.push_back(draw::solid(draw::roundRect(0, -104, 58, 30, 9), palette::kGunmetalLight));
  items.push_back(draw::solid(draw::roundRect(0, -100, 46, 12, 5), palette::kInk));
  items.push_back(draw::solid(draw::roundRect(0, -214, 44, 24, 8), palette::kGunmetalLight));
  items.push_back(draw::solid(draw::roundRect(0, -156, 56, 18, 5), palette::kGunmetalLight));
  items.push_back(draw::line(-9, -122, -7, -200, palette::kWhite.withAlpha(0.2), 5));
  rifle->addChild(draw::shape("body", std::move(items)));

  engine::NodePtr flash = engine::makeSprite("flash");
  std::vector<DrawItem> burst;
  std::vector<engine::Vec2> pts;
  for (int i = 0; i < 16; ++i) {
    const double a = i * engine::kPi / 8;
    const double r = i % 2 == 0 ? 46 : 18;
    pts.push_back({r * std::sin(a), -r * std::cos(a) * 1.3});
  }
  Path star;
  star.polygon(pts);
  burst.push_back(draw::solid(std::move(star), palette::kOrangeLight));
  burst.push_back(draw::solid(draw::circle(0, 0, 16), palette::kSun));
  flash->addChild(draw::shape("burst", std::move(burst)));
  flash->y = -334;
  flash->scaleX = flash->scaleY = 0.5;
  flash->visible = false;
  rifle->addChild(std::move(flash));
  return rifle;
}

// Poses one frame of a shot from two tables indexed by frame; entry 0 is padding, because frames
// count from 1. Frame 2 kicks the rifle back by 30 and turns it by 3.6, with both flashes at their
// largest. Frame 3 eases to 22, and from frame 4 the flashes are hidden while the kick settles to
// 2.
void poseGun(engine::Clip& clip, int frame) {
  static constexpr double kKick[] = {0, 0, 30, 22, 14, 7, 2};
  static constexpr double kFlash[] = {0, 0, 1.0, 0.7, 0, 0, 0};
  engine::Node* rifle = clip.child("rifle");
  if (!rifle) return;
  const int f = std::clamp(frame, 1, 6);
  rifle->y = kKick[f];
  rifle->rotation = kKick[f] * 0.12;
  if (engine::Node* flash = rifle->child("flash")) {
    flash->visible = kFlash[f] > 0;
    flash->scaleX = flash->scaleY = std::max(kFlash[f] * 0.5, 0.01);
  }
  // This flash is a child of the clip, not of the rifle, so the kick does not move it off the
  // crosshair.
  if (engine::Node* flash = clip.child("shotFlash")) {
    flash->visible = kFlash[f] > 0;
    flash->scaleX = flash->scaleY = std::max(kFlash[f], 0.01);
  }
}

// A bright star at the crosshair, unrotated on screen whatever the gun's lean.
engine::NodePtr makeShotFlash(const GunPlacement& place) {
  engine::NodePtr flash = engine::makeSprite("shotFlash");
  // The crosshair is given in the space the gun stands in, so the inverse of the gun's placement
  // finds the same point in the gun's own space. With the butt at (300, 700), the crosshair at
  // (300, 400) and no rotation, the flash stands at (0, -300). This holds only while the gun keeps
  // the place and rotation makeGun gives it.
  const engine::Affine gun = engine::Affine::compose(place.butt.x, place.butt.y, 1, 1, place.rotation);
  const engine::Vec2 at = gun.inverted().apply(place.crosshair);
  flash->x = at.x;
  flash->y = at.y;
  flash->rotation = -place.rotation;
  std::vector<engine::Vec2> pts;
  for (int i = 0; i < 16; ++i) {
    const double a = i * engine::kPi / 8;
    const double r = i % 2 == 0 ? 30 : 9;
    pts.push_back({r * std::sin(a), -r * std::cos(a)});
  }
  Path star;
  star.polygon(pts);
  flash->addChild(draw::shape("burst", {draw::solid(std::move(star), palette::kOrangeLight.withAlpha(0.9)),
                                        draw::solid(draw::circle(0, 0, 8), palette::kSun)}));
  flash->visible = false;
  return flash;
}

}  // namespace

engine::NodePtr makeJoystick() {
  engine::ClipPtr stick = engine::makeClip(names::kJoystick, 1);
  stick->x = layout::kJoystick.x;
  stick->y = layout::kJoystick.y;
  // Presses belong to the touch frame beneath.
  stick->mouseEnabled = false;
  stick->mouseChildren = false;
  stick->addChild(makeJoystickBase());
  // An empty sprite that only carries a position; makeJoystickThumb draws what the player sees of
  // it.
  stick->addChild(engine::makeSprite(names::kKnob));
  return stick;
}

// The makers are handed over with one z in the order well, joystick, thumb. The last two need the
// same parent, because the thumb finds the joystick by name among its parent's children.
void addJoystick(const Placement& add, int z) {
  add(names::kJoystickWell, makeJoystickWell, z);
  add(names::kJoystick, makeJoystick, z);
  add(names::kJoystickThumb, makeJoystickThumb, z);
}

// The area is drawn from (0, 0) and the node moved to the rectangle's corner, so the frame's
// origin is its top left and not its centre.
engine::NodePtr makeJoystickFrame() {
  const engine::Rect& r = layout::kJoystickFrame;
  Path area;
  area.rect(0, 0, r.width, r.height);
  engine::NodePtr frame = draw::clearArea(names::kJoystickFrame, std::move(area));
  frame->x = r.x;
  frame->y = r.y;
  return frame;
}

engine::NodePtr makeFireButton() {
  engine::ClipPtr clip = engine::makeClip(names::kFireButtonClip, 2);
  clip->x = layout::kFireButton.x;
  clip->y = layout::kFireButton.y;
  engine::NodePtr button = engine::makeSprite(names::kFireButton);
  // Taps land on the button itself, not on a face, so mouseEnabled on this one node turns the
  // whole control on or off.
  button->mouseChildren = false;
  button->addChild(makeFireFace("live", buttons::kRed, "FIRE", palette::kWhite));
  button->addChild(makeFireFace("spent", buttons::kSteel, "FIRE", palette::kSteelLight));
  clip->addChild(std::move(button));
  clip->setPose(poseFireButton);
  // Frame 2 has no script: unless stopped there, the clip plays on and wraps to frame 1, where
  // this stops it.
  clip->setFrameScript(1, [](engine::Clip& c) { c.stop(); });
  return clip;
}

engine::NodePtr makeGun(const GunPlacement& place) {
  // Matches poseGun's tables, whose last pose is frame 6; a longer clip would hold that pose with
  // the kick still at 2.
  constexpr int kFrames = 6;
  engine::ClipPtr gun = engine::makeClip(names::kGun, kFrames);
  gun->x = place.butt.x;
  gun->y = place.butt.y;
  gun->rotation = place.rotation;
  gun->mouseEnabled = false;
  gun->mouseChildren = false;
  gun->addChild(makeRifle());
  gun->addChild(makeShotFlash(place));
  gun->setPose(poseGun);
  gun->setFrameScript(1, [](engine::Clip& c) { c.stop(); });
  gun->setFrameScript(kFrames, [](engine::Clip& c) { c.gotoAndStop(1); });
  return gun;
}

engine::NodePtr makeCrosshair(engine::Vec2 at) {
  engine::NodePtr cross = draw::untouchable(names::kCrosshair, at);
  std::vector<DrawItem> items;
  const Color dark = palette::kInk.withAlpha(0.55);
  const Color light = palette::kWhite;
  // The dark pass goes in first and wider, 8 against 3.5, so the light strokes keep a dark edge of
  // 2.25 on either side and stand out on bright and dark scenes alike.
  items.push_back(draw::outline(draw::circle(0, 0, 42), dark, 8));
  for (int i = 0; i < 4; ++i) {
    const double c = std::cos(i * engine::kPi / 2), s = std::sin(i * engine::kPi / 2);
    items.push_back(draw::line(16 * c, 16 * s, 58 * c, 58 * s, dark, 8));
  }
  items.push_back(draw::outline(draw::circle(0, 0, 42), light, 3.5));
  for (int i = 0; i < 4; ++i) {
    const double c = std::cos(i * engine::kPi / 2), s = std::sin(i * engine::kPi / 2);
    items.push_back(draw::line(16 * c, 16 * s, 58 * c, 58 * s, light, 3.5));
  }
  items.push_back(draw::solid(draw::circle(0, 0, 5.5), dark));
  items.push_back(draw::solid(draw::circle(0, 0, 3.5), palette::kRed));
  cross->addChild(draw::shape("reticle", std::move(items)));
  return cross;
}

engine::NodePtr makeAimPoint(engine::Vec2 at) {
  engine::NodePtr aim = draw::clearArea(names::kAimPoint, draw::circle(0, 0, 2));
  aim->x = at.x;
  aim->y = at.y;
  aim->mouseEnabled = false;
  return aim;
}

engine::NodePtr makeProbe() {
  Path dot;
  // Drawn from -1 to 1 so that the node's position is the square's centre.
  dot.rect(-1, -1, 2, 2);
  engine::NodePtr probe = draw::clearArea(names::kProbe, std::move(dot));
  probe->x = layout::kParking.x;
  probe->y = layout::kParking.y;
  probe->mouseEnabled = false;
  return probe;
}

}  // namespace assets
