/*
 * Builds the objects that stay up across a range of screens and registers each one once with its
 * list of screens and its depth. The options panel is put together from sections placed around its
 * centre. The coin display is two separate objects, a plate and a number; a clip inside the plate
 * reads that number as it is rewritten and shows any increase. For this the plate and the number
 * must share a parent and be present on the same screens.
 */
#include "assets/screens/screens.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/kit/button.h"
#include "assets/kit/coin.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/screen_numbers.h"
#include "engine/clip.h"
#include "engine/text.h"

namespace assets {
namespace {

using engine::DrawItem;

constexpr double kPanelWidth = 1040;
constexpr double kPanelHeight = 600;
// The two columns are the centres of the panel's halves, each 520 wide.
constexpr double kLeftColumn = -260;
constexpr double kRightColumn = 260;
constexpr double kSwitchHeadingY = -180;
// Track, ticks, numbers, indicator and the value with its buttons are all offset from this x, so
// changing it shifts the whole sensitivity row.
constexpr double kScaleX = -168;
constexpr double kSensRowY = 80;
// Where the game stands the sensitivity indicator for each setting 10, 20, ... 90.
constexpr int kScaleValues[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
// Pairs with kScaleValues index by index, so both arrays need the same length and order. The y
// falls by 18 or 19 a step, so a higher setting stands higher on the panel.
constexpr double kScaleY[] = {161, 143, 125, 107, 89, 70, 52, 34, 16};
constexpr double kScaleTopY = -2;  // a setting of 100
// The entry of kScaleY for 50, which matches the "50" the value text starts with.
constexpr double kIndicatorY = 89;

// For fixed words only: the shadow is a second copy of the text and would not follow a rewrite.
void addHeading(engine::Node& panel, const std::string& text, double x, double y) {
  LabelDef label{.text = text, .x = x, .y = y, .size = 24, .color = palette::kCream};
  addShadowedLabel(panel, label, palette::kNavyDeep, 2);
}

engine::NodePtr makeScale() {
  engine::NodePtr scale = engine::makeSprite("sensScale");
  std::vector<DrawItem> items;
  // The track runs past the end marks, from -12 above the place of 100 to 173 below the tick of
  // 10.
  const double top = kScaleTopY - 10, bottom = kScaleY[0] + 12;
  items.push_back(draw::solid(draw::roundRect(kScaleX, (top + bottom) / 2, 16, bottom - top, 8), palette::kNavyDeep));
  items.push_back(draw::gradient(draw::roundRect(kScaleX, (top + bottom) / 2, 8, bottom - top - 8, 4), palette::kRed,
                                 palette::kGreen));
  for (int i = 0; i < 9; ++i) {
    // True for 10, 30, 50, 70 and 90, which get a tick 13 long; the settings between them get one
    // 7 long.
    const bool major = kScaleValues[i] % 20 == 10;
    items.push_back(
        draw::line(kScaleX - 26 + (major ? 0 : 6), kScaleY[i], kScaleX - 13, kScaleY[i], palette::kMuted, 3));
  }
  scale->addChild(draw::shape("ticks", std::move(items)));
  // The steps stand too close for a number each at phone size: the ends and the middle say it.
  for (int i = 0; i < 9; i += 4) {
    // The index takes 0, 4 and 8, which gives the numbers 10, 50 and 90, all beside long ticks.
    // Right alignment ends them 6 units short of the tick.
    LabelDef number{.name = "scale" + std::to_string(kScaleValues[i]),
                    .text = std::to_string(kScaleValues[i]),
                    .x = kScaleX - 32,
                    .y = kScaleY[i],
                    .width = 40,
                    .size = 21,
                    .color = palette::kMuted,
                    .align = engine::TextAlign::Right};
    scale->addChild(makeLabel(number));
  }
  return scale;
}

// The clip's own y is the height it points at, so giving it a value from kScaleY sets the tip
// level with that tick.
engine::NodePtr makeIndicator() {
  engine::ClipPtr arrow = engine::makeClip(names::kSensitivityIndicator, 1);
  arrow->x = kScaleX + 14;
  arrow->y = kIndicatorY;
  std::vector<DrawItem> items;
  // The tip lies at y 0 and 6 units left of the clip's origin. With the clip 14 right of the
  // scale's centre, it just touches the track's edge, which is 8 from that centre.
  const engine::Path pointer = draw::polygon({{-6, 0}, {10, -13}, {40, -13}, {40, 13}, {10, 13}});
  draw::addShadow(items, pointer, 4);
  items.push_back(draw::solid(pointer, palette::kOrangeDark));
  // The lighter face is inset by 3 at the top and 5 at the bottom, so the darker shape shows as a
  // lip underneath.
  items.push_back(draw::solid(draw::polygon({{-2, 0}, {11, -10}, {37, -10}, {37, 8}, {11, 8}}), palette::kOrange));
  items.push_back(draw::solid(draw::circle(26, -1, 4), palette::kWhite));
  arrow->addChild(draw::shape("pointer", std::move(items)));
  return arrow;
}

void addSensitivity(engine::Node& panel) {
  addHeading(panel, "AIM SENSITIVITY", 0, -40);
  panel.addChild(makeScale());
  panel.addChild(makeIndicator());

  // Comes to 87. The well spans 35 to 139, and the round buttons 105 to either side of its centre
  // leave a gap of 9.
  const double wellX = kScaleX + 255;
  std::vector<DrawItem> well;
  well.push_back(draw::solid(draw::roundRect(wellX, kSensRowY, 104, 80, 18), palette::kNavyDeep));
  well.push_back(draw::outline(draw::roundRect(wellX, kSensRowY, 100, 76, 16), palette::kPanelLine, 2));
  panel.addChild(draw::shape("sensWell", std::move(well)));
  LabelDef value{.name = names::kSensitivityText,
                 .text = "50",
                 .x = wellX,
                 .y = kSensRowY,
                 .width = 100,
                 .size = 44,
                 .color = palette::kGoldLight};
  panel.addChild(makeLabel(value));

  ButtonDef step{.name = names::kSensitivityDown,
                 .x = wellX - 105,
                 .y = kSensRowY,
                 .width = 88,
                 .height = 88,
                 .radius = 44,
                 .style = buttons::kBlue,
                 .icon = Icon::Minus,
                 .iconSize = 40};
  panel.addChild(makeButton(step));
  // The plus button reuses the minus button's definition, so size and style stay matched and just
  // name, icon and side change.
  step.name = names::kSensitivityUp;
  step.icon = Icon::Plus;
  step.x = wellX + 105;
  panel.addChild(makeButton(step));

  LabelDef caption{.name = "speedCaption",
                   .text = "joystick speed",
                   .x = wellX,
                   .y = kSensRowY + 72,
                   .size = 21,
                   .color = palette::kMuted};
  panel.addChild(makeLabel(caption));
}

// ON and OFF are two separate buttons with their own names, not one that toggles. With centres 92
// to either side of x and a width of 170, they stand 14 apart.
void addSwitch(engine::Node& panel, const std::string& heading, const std::string& on, const std::string& off,
               double x) {
  addHeading(panel, heading, x, kSwitchHeadingY);
  ButtonDef b{.name = on,
              .label = "ON",
              .x = x - 92,
              .y = kSwitchHeadingY + 62,
              .width = 170,
              .height = 88,
              .radius = 36,
              .labelSize = 28,
              .style = buttons::kGreen};
  panel.addChild(makeButton(b));
  b.name = off;
  b.label = "OFF";
  b.style = buttons::kRed;
  b.x = x + 92;
  panel.addChild(makeButton(b));
}

// Built at its hidden x, with veilAt holding the shown position; unlike the profile card, this
// panel is hidden sideways, at the same y.
engine::NodePtr makeOptionsPanel() {
  PanelDef def{.name = names::kOptionsPanel,
               .title = "OPTIONS",
               .x = layout::kOptionsHiddenX,
               .y = layout::kOptionsY,
               .width = kPanelWidth,
               .height = kPanelHeight,
               .veilAt = engine::Vec2{layout::kOptionsShownX, layout::kOptionsY}};
  engine::NodePtr panel = makePanel(def);

  // One upright line parts the two switches, and two level lines part switches, sensitivity and
  // bottom buttons. Controls moved across y -72 or 196 would run into them.
  std::vector<DrawItem> rules;
  rules.push_back(draw::line(0, -196, 0, -94, palette::kPanelLine, 2));
  rules.push_back(draw::line(-470, -72, 470, -72, palette::kPanelLine, 2));
  rules.push_back(draw::line(-470, 196, 470, 196, palette::kPanelLine, 2));
  panel->addChild(draw::shape("rules", std::move(rules)));

  addSensitivity(*panel);
  addSwitch(*panel, "SOUND", names::kSoundOn, names::kSoundOff, kLeftColumn);
  addSwitch(*panel, "VIBRATION", names::kVibrationOn, names::kVibrationOff, kRightColumn);

  ButtonDef exit{.name = names::kExitButton,
                 .label = "EXIT TO MENU",
                 .x = layout::kExitButtonX,
                 .y = 246,
                 .width = 280,
                 .height = 88,
                 .labelSize = 26,
                 .style = buttons::kRed,
                 .icon = Icon::Home};
  panel->addChild(makeButton(exit));

  // A copy of the exit definition, mirrored to the other side of the panel, so a change to the
  // size or height of one button applies to both.
  ButtonDef close = exit;
  close.name = names::kCloseButton;
  close.label = "CLOSE";
  close.icon = Icon::Close;
  close.style = buttons::kGreen;
  close.x = -layout::kExitButtonX;
  panel->addChild(makeButton(close));
  return panel;
}

engine::NodePtr makeRewardButton() {
  ButtonDef def{.name = names::kRewardButton,
                .label = "FREE COINS",
                .x = layout::kRewardMainMenuX,
                .y = layout::kTopBarY,
                .width = 196,
                .height = 88,
                .radius = 30,
                .labelSize = 21,
                .style = buttons::kGold,
                .icon = Icon::Play,
                .iconSize = 22};
  return makeButton(def);
}

// Coins that arrive while a menu is up (a rewarded video's, say) rise into the purse as "+50",
// so the player sees them counted in. It watches the purse text the game writes.
constexpr int kGainTicks = 70;
constexpr int kSettleTicks = 6;  // the purse text is written once a screen has arrived

// Compares the purse text with its value at the previous call and runs the "+50" animation when it
// has grown. The counters belong to the caller: ticks counts the settling calls, last is the
// previous balance, and age is the animation's position, with kGainTicks meaning finished.
void poseGain(engine::Clip& gain, int& ticks, int& last, int& age) {
  // The purse text is not a child of the plate but its sibling, so the search goes up two levels
  // and then down by name. If it is not there, the call ends with all counters unchanged.
  const engine::Node* plate = gain.parent();
  const engine::Node* root = plate ? plate->parent() : nullptr;
  const engine::Node* purseNode = root ? root->child(names::kCoinsText) : nullptr;
  const engine::Text* purse = purseNode ? engine::asText(const_cast<engine::Node*>(purseNode)) : nullptr;
  if (!purse) return;
  // atoi stops at the first character that is not a digit, so the text must be a bare number:
  // "1,200" would read as 1. Text that does not start with a number counts as 0.
  const int now = std::atoi(purse->text.c_str());
  // During the first six calls a change is just recorded in last. Without this, the first writing
  // of a balance, say from 0 to 500, would show as "+500".
  if (ticks < kSettleTicks) {
    ++ticks;
  } else if (now > last) {
    // Going from 100 to 150 gives "+50". A second gain during the animation replaces the amount
    // and starts again; the two are not added up.
    if (engine::Text* amount = engine::asText(gain.child("amount"))) amount->text = "+" + std::to_string(now - last);
    age = 0;
  }
  // Runs while settling and after spending too, so the next gain is measured from the latest
  // balance.
  last = now;
  const bool showing = age < kGainTicks;
  if (gain.visible != showing) gain.visible = showing;
  if (!showing) return;
  const double t = static_cast<double>(age) / kGainTicks;
  // The offset shrinks from 40 to 0, fast at first and then slowly: it is 10 at the halfway point.
  // As y grows downwards, the pill rises.
  gain.y = 40 * (1 - t) * (1 - t);
  // Fully opaque for the first 70 percent of the time, then fades evenly towards 0.
  gain.alpha = t < 0.7 ? 1 : 1 - (t - 0.7) / 0.3;
  ++age;
}

engine::NodePtr makePurseGain() {
  // The gain follows the purse.
  engine::ClipPtr gain = draw::everyTick("purseGain");
  // poseGain makes the clip visible again, so it has to keep being called while the clip is
  // hidden.
  gain->visible = false;
  std::vector<DrawItem> pill;
  // The position goes into the children, not the clip, because poseGain overwrites the clip's y.
  const double cx = layout::kScreenWidth - 92, cy = layout::kTopBarY + 52;
  pill.push_back(draw::solid(draw::roundRect(cx, cy, 132, 40, 20), palette::kGreenDark));
  pill.push_back(draw::solid(draw::roundRect(cx, cy - 2, 128, 36, 18), palette::kGreen));
  gain->addChild(draw::shape("pill", std::move(pill)));
  engine::NodePtr coin = makeCoinIcon("coin", 13);
  coin->x = cx - 40;
  coin->y = cy - 2;
  gain->addChild(std::move(coin));
  // poseGain finds this label by the name "amount", so the two must match.
  LabelDef amount{.name = "amount", .text = "+0", .x = cx + 14, .y = cy - 2, .width = 84, .size = 24};
  gain->addChild(makeLabel(amount));
  draw::takeNoInput(*gain);
  // The counters live in the function object, hence mutable. Starting age at kGainTicks marks the
  // animation as finished, so nothing shows before the first gain.
  gain->setPose(
      [ticks = 0, last = 0, age = kGainTicks](engine::Clip& clip, int) mutable { poseGain(clip, ticks, last, age); });
  return gain;
}

engine::NodePtr makeCoinPlate() {
  engine::NodePtr plate = draw::untouchable("coin_icon");
  const double left = layout::kCoinIcon.x - 26, right = layout::kScreenWidth - 12;
  std::vector<DrawItem> items;
  const engine::Path pill = draw::roundRect((left + right) / 2, layout::kTopBarY, right - left, 50, 25);
  items.push_back(draw::solid(draw::moved(pill, 0, 3), palette::kShadow));
  items.push_back(draw::solid(pill, palette::kNavyDeep.withAlpha(0.8)));
  items.push_back(draw::outline(pill, palette::kPanelLine, 2));
  plate->addChild(draw::shape("plate", std::move(items)));
  engine::NodePtr coin = makeCoinIcon("coin", 19);
  coin->x = layout::kCoinIcon.x;
  coin->y = layout::kTopBarY;
  plate->addChild(std::move(coin));
  // Must stay a direct child of the plate, as poseGain counts on the plate being its parent.
  plate->addChild(makePurseGain());
  return plate;
}

// Kept apart from the plate under its own name, which poseGain looks up. The box ends 20 units
// from the screen's edge, 8 inside the plate's end.
engine::NodePtr makeMoneyText() {
  constexpr double kX = layout::kCoinIcon.x + 26;
  LabelDef def{.name = names::kCoinsText,
               .text = "0",
               .x = kX,
               .y = layout::kTopBarY,
               .width = layout::kScreenWidth - 20 - kX,
               .size = 28,
               .color = palette::kGoldLight,
               .align = engine::TextAlign::Left};
  return makeLabel(def);
}

engine::NodePtr makeNavButton(const std::string& name, const std::string& label, Icon icon, engine::Vec2 at) {
  // Unlike the other buttons here, this one is a clip made first and then dressed.
  engine::ClipPtr clip = engine::makeClip(name, 1);
  ButtonDef def{.name = name,
                .label = label,
                .x = at.x,
                .y = at.y,
                .width = layout::kNavButtonWidth,
                .height = layout::kNavButtonHeight,
                .radius = 24,
                .labelSize = 24,
                .style = buttons::kBlue,
                .icon = icon,
                .iconSize = 26};
  dressButton(*clip, def);
  return clip;
}

}  // namespace

void addSharedMenuObjects(std::vector<engine::PlacedObjectDef>& defs) {
  const std::vector<int> menus = engine::screenRange(screen::kMainMenu, screen::kBonusSelect);
  // Starts at the categories screen, so the main menu itself gets no back or menu button.
  const std::vector<int> belowMain = engine::screenRange(screen::kCategories, screen::kBonusSelect);
  const std::vector<int> everywhere = engine::screenRange(screen::kMainMenu, screen::kLast);
  // The plate and its number use the same screen list, which poseGain needs, and the number's
  // depth is one higher so it lies on the plate.
  defs.push_back({"coin_icon", makeCoinPlate, menus, 30, {}});
  defs.push_back({names::kCoinsText, makeMoneyText, menus, 31, {}});
  // The factories are called without arguments, so these lambdas fix the name, label, icon and
  // place of each button.
  const auto back = [] { return makeNavButton(names::kBackButton, "BACK", Icon::Back, layout::kBackButton); };
  const auto home = [] { return makeNavButton(names::kMainMenuButton, "MENU", Icon::Home, layout::kMenuButton); };
  defs.push_back({names::kBackButton, back, belowMain, 30, {}});
  defs.push_back({names::kMainMenuButton, home, belowMain, 30, {}});
  defs.push_back({names::kOptionsPanel, makeOptionsPanel, everywhere, 90, {}});
  // Under every panel (60 and up), so no panel can be tapped through to a video.
  defs.push_back({names::kRewardButton, makeRewardButton, everywhere, 50, {}});
}

}  // namespace assets
