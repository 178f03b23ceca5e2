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
#include "assets/screen_table.h"
#include "engine/clip.h"
#include "engine/text.h"

namespace assets {
namespace {

using engine::DrawItem;

constexpr double kPanelWidth = 1040;
constexpr double kPanelHeight = 600;
constexpr double kLeftColumn = -260;
constexpr double kRightColumn = 260;
constexpr double kSwitchHeadingY = -180;
constexpr double kScaleX = -168;
constexpr double kSensRowY = 80;
// Where the game stands the sensitivity indicator for each setting 10, 20, ... 90.
constexpr int kScaleValues[] = {10, 20, 30, 40, 50, 60, 70, 80, 90};
constexpr double kScaleY[] = {161, 143, 125, 107, 89, 70, 52, 34, 16};
constexpr double kScaleTopY = -2;  // a setting of 100
constexpr double kIndicatorY = 89;

void addHeading(engine::Node& panel, const std::string& text, double x, double y) {
  LabelDef label;
  label.text = text;
  label.x = x;
  label.y = y;
  label.size = 24;
  label.color = palette::kCream;
  addShadowedLabel(panel, label, palette::kNavyDeep, 2);
}

engine::NodePtr makeScale() {
  engine::NodePtr scale = engine::makeSprite("sensScale");
  std::vector<DrawItem> items;
  const double top = kScaleTopY - 10, bottom = kScaleY[0] + 12;
  items.push_back(draw::solid(draw::roundRect(kScaleX, (top + bottom) / 2, 16, bottom - top, 8), palette::kNavyDeep));
  items.push_back(draw::gradient(draw::roundRect(kScaleX, (top + bottom) / 2, 8, bottom - top - 8, 4), palette::kRed,
                                 palette::kGreen));
  for (int i = 0; i < 9; ++i) {
    const bool major = kScaleValues[i] % 20 == 10;
    items.push_back(draw::line(kScaleX - 26 + (major ? 0 : 6), kScaleY[i], kScaleX - 13, kScaleY[i], palette::kMuted, 3));
  }
  scale->addChild(draw::shape("ticks", std::move(items)));
  for (int i = 0; i < 9; ++i) {
    LabelDef number;
    number.text = std::to_string(kScaleValues[i]);
    number.size = 15;
    number.color = palette::kMuted;
    number.align = engine::TextAlign::Right;
    number.x = kScaleX - 32;
    number.y = kScaleY[i];
    number.width = 30;
    number.height = 18;
    scale->addChild(makeLabel(number));
  }
  return scale;
}

engine::NodePtr makeIndicator() {
  engine::ClipPtr arrow = engine::makeClip("strelica1", 1);
  arrow->x = kScaleX + 14;
  arrow->y = kIndicatorY;
  std::vector<DrawItem> items;
  const engine::Path pointer = draw::polygon({{-6, 0}, {10, -13}, {40, -13}, {40, 13}, {10, 13}});
  draw::addShadow(items, pointer, 4);
  items.push_back(draw::solid(pointer, palette::kOrangeDark));
  items.push_back(draw::solid(draw::polygon({{-2, 0}, {11, -10}, {37, -10}, {37, 8}, {11, 8}}), palette::kOrange));
  items.push_back(draw::solid(draw::circle(26, -1, 4), palette::kWhite));
  arrow->addChild(draw::shape("pointer", std::move(items)));
  return arrow;
}

void addSensitivity(engine::Node& panel) {
  addHeading(panel, "AIM SENSITIVITY", 0, -40);
  panel.addChild(makeScale());
  panel.addChild(makeIndicator());

  const double wellX = kScaleX + 255;
  std::vector<DrawItem> well;
  well.push_back(draw::solid(draw::roundRect(wellX, kSensRowY, 104, 80, 18), palette::kNavyDeep));
  well.push_back(draw::outline(draw::roundRect(wellX, kSensRowY, 100, 76, 16), palette::kPanelLine, 2));
  panel.addChild(draw::shape("sensWell", std::move(well)));
  LabelDef value;
  value.name = "sensText";
  // Built whole: GCC 12 takes a two-letter literal assigned in place for unset bytes at -O3.
  value.text = std::string("50");
  value.x = wellX;
  value.y = kSensRowY;
  value.size = 44;
  value.width = 100;
  value.color = palette::kGoldLight;
  panel.addChild(makeLabel(value));

  ButtonDef step;
  step.width = step.height = 78;
  step.radius = 39;
  step.style = buttons::kBlue;
  step.iconSize = 40;
  step.name = "sensDOWN";
  step.icon = Icon::Minus;
  step.x = wellX - 105;
  step.y = kSensRowY;
  panel.addChild(makeButton(step));
  step.name = "sensUP";
  step.icon = Icon::Plus;
  step.x = wellX + 105;
  panel.addChild(makeButton(step));

  LabelDef caption;
  caption.text = "joystick speed";
  caption.x = wellX;
  caption.y = kSensRowY + 70;
  caption.size = 18;
  caption.color = palette::kMuted;
  panel.addChild(makeLabel(caption));
}

void addSwitch(engine::Node& panel, const std::string& heading, const std::string& on, const std::string& off,
               double x) {
  addHeading(panel, heading, x, kSwitchHeadingY);
  ButtonDef b;
  b.width = 150;
  b.height = 64;
  b.radius = 32;
  b.labelSize = 26;
  b.y = kSwitchHeadingY + 60;
  b.name = on;
  b.label = "ON";
  b.style = buttons::kGreen;
  b.x = x - 82;
  panel.addChild(makeButton(b));
  b.name = off;
  b.label = "OFF";
  b.style = buttons::kRed;
  b.x = x + 82;
  panel.addChild(makeButton(b));
}

engine::NodePtr makeOptionsPanel() {
  PanelDef def;
  def.name = names::kOptionsPanel;
  def.title = "OPTIONS";
  def.x = layout::kOptionsHiddenX;
  def.y = layout::kOptionsY;
  def.width = kPanelWidth;
  def.height = kPanelHeight;
  def.veilAt = {layout::kOptionsShownX, layout::kOptionsY};
  engine::NodePtr panel = makePanel(def);

  std::vector<DrawItem> rules;
  rules.push_back(draw::line(0, -196, 0, -94, palette::kPanelLine, 2));
  rules.push_back(draw::line(-470, -72, 470, -72, palette::kPanelLine, 2));
  rules.push_back(draw::line(-470, 196, 470, 196, palette::kPanelLine, 2));
  panel->addChild(draw::shape("rules", std::move(rules)));

  addSensitivity(*panel);
  addSwitch(*panel, "SOUND", "sndON", "sndOFF", kLeftColumn);
  addSwitch(*panel, "VIBRATION", "vibON", "vibOFF", kRightColumn);

  ButtonDef exit;
  exit.name = names::kExitButton;
  exit.label = "EXIT TO MENU";
  exit.icon = Icon::Home;
  exit.style = buttons::kRed;
  exit.x = layout::kExitButtonX;
  exit.y = 248;
  exit.width = 280;
  exit.height = 70;
  exit.labelSize = 24;
  panel->addChild(makeButton(exit));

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
  ButtonDef def;
  def.name = names::kRewardButton;
  def.label = "FREE COINS";
  def.icon = Icon::Play;
  def.iconSize = 22;
  def.style = buttons::kGold;
  def.x = layout::kRewardMainMenuX;
  def.y = layout::kTopBarY;
  def.width = 176;
  def.height = 58;
  def.radius = 29;
  def.labelSize = 19;
  return makeButton(def);
}

// Coins that arrive while a menu is up (a rewarded video's, say) rise into the purse as "+50",
// so the player sees them counted in. It watches the purse text the game writes.
constexpr int kGainTicks = 70;
constexpr int kSettleTicks = 6;  // the purse text is written once a screen has arrived

void poseGain(engine::Clip& gain, int& ticks, int& last, int& age) {
  const engine::Node* plate = gain.parent();
  const engine::Node* root = plate ? plate->parent() : nullptr;
  const engine::Text* purse = root ? engine::asText(const_cast<engine::Node*>(root->child("money_txt"))) : nullptr;
  if (!purse) return;
  const int now = std::atoi(purse->text.c_str());
  if (ticks < kSettleTicks) {
    ++ticks;
  } else if (now > last) {
    if (engine::Text* amount = engine::asText(gain.child("amount"))) amount->text = "+" + std::to_string(now - last);
    age = 0;
  }
  last = now;
  const bool showing = age < kGainTicks;
  if (gain.visible != showing) gain.visible = showing;
  if (!showing) return;
  const double t = static_cast<double>(age) / kGainTicks;
  gain.y = 40 * (1 - t) * (1 - t);
  gain.alpha = t < 0.7 ? 1 : 1 - (t - 0.7) / 0.3;
  ++age;
}

engine::NodePtr makePurseGain() {
  // The gain follows the purse.
  engine::ClipPtr gain = draw::everyTick("purseGain");
  gain->visible = false;
  std::vector<DrawItem> pill;
  const double cx = layout::kScreenWidth - 92, cy = layout::kTopBarY + 52;
  pill.push_back(draw::solid(draw::roundRect(cx, cy, 132, 40, 20), palette::kGreenDark));
  pill.push_back(draw::solid(draw::roundRect(cx, cy - 2, 128, 36, 18), palette::kGreen));
  gain->addChild(draw::shape("pill", std::move(pill)));
  engine::NodePtr coin = makeCoinIcon("coin", 13);
  coin->x = cx - 40;
  coin->y = cy - 2;
  gain->addChild(std::move(coin));
  LabelDef amount;
  amount.name = "amount";
  amount.text = "+0";
  amount.x = cx + 14;
  amount.y = cy - 2;
  amount.size = 24;
  amount.width = 84;
  gain->addChild(makeLabel(amount));
  draw::takeNoInput(*gain);
  gain->setPose([ticks = 0, last = 0, age = kGainTicks](engine::Clip& clip, int) mutable { poseGain(clip, ticks, last, age); });
  return gain;
}

engine::NodePtr makeCoinPlate() {
  engine::NodePtr plate = engine::makeSprite("coin_icon");
  plate->mouseEnabled = false;
  plate->mouseChildren = false;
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
  plate->addChild(makePurseGain());
  return plate;
}

engine::NodePtr makeMoneyText() {
  LabelDef def;
  def.name = "money_txt";
  def.text = "0";
  def.size = 28;
  def.align = engine::TextAlign::Left;
  def.x = layout::kCoinIcon.x + 26;
  def.y = layout::kTopBarY;
  def.width = layout::kScreenWidth - 20 - def.x;
  def.color = palette::kGoldLight;
  return makeLabel(def);
}

engine::NodePtr makeNavButton(const std::string& name, const std::string& label, Icon icon, engine::Vec2 at) {
  engine::ClipPtr clip = engine::makeClip(name, 1);
  ButtonDef def;
  def.name = name;
  def.label = label;
  def.icon = icon;
  def.iconSize = 26;
  def.style = buttons::kBlue;
  def.x = at.x;
  def.y = at.y;
  def.width = 148;
  def.height = 60;
  def.radius = 20;
  def.labelSize = 22;
  dressButton(*clip, def);
  return clip;
}

}  // namespace

void addSharedMenuObjects(std::vector<engine::PlacedObjectDef>& defs) {
  const std::vector<int> menus = engine::screenRange(screen::kMainMenu, screen::kBonusSelect);
  const std::vector<int> belowMain = engine::screenRange(screen::kCategories, screen::kBonusSelect);
  const std::vector<int> everywhere = engine::screenRange(screen::kMainMenu, screen::kLast);
  defs.push_back({"coin_icon", makeCoinPlate, menus, 30, {}});
  defs.push_back({"money_txt", makeMoneyText, menus, 31, {}});
  defs.push_back({"back1a", [] { return makeNavButton("back1a", "BACK", Icon::Back, layout::kBackButton); }, belowMain, 30, {}});
  defs.push_back({"menu1a", [] { return makeNavButton("menu1a", "MENU", Icon::Home, layout::kMenuButton); }, belowMain, 30, {}});
  defs.push_back({names::kOptionsPanel, makeOptionsPanel, everywhere, 90, {}});
  // Under every panel (60 and up), so no panel can be tapped through to a video.
  defs.push_back({names::kRewardButton, makeRewardButton, everywhere, 50, {}});
}

}  // namespace assets
