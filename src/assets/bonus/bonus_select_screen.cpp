/*
 * Builds the bonus select screen: a row of stage cards, their best results, and an info button and
 * panel for each stage. A card and its picture are drawn around the card's own centre, while the
 * best results and info buttons are separate objects in screen space, so they repeat the card's
 * position in their sums. Names tie the parts of a stage together, and the last function places
 * everything, with depths that keep results and buttons over the cards and the panels over all of
 * them.
 */
#include "assets/bonus/bonus_select_screen.h"

#include <functional>
#include <string>
#include <vector>

#include "assets/bonus/bonus_art.h"
#include "assets/bonus/bonus_cards.h"
#include "assets/bonus/bonus_hud.h"
#include "assets/bonus/bonus_palette.h"
#include "assets/game_numbers.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/medal.h"
#include "assets/kit/menu_card.h"
#include "assets/kit/palette.h"
#include "assets/kit/panel.h"
#include "assets/kit/range_palette.h"
#include "assets/kit/screen_title.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/placement.h"
#include "assets/screen_numbers.h"
#include "assets/screens/menu_backdrop.h"
#include "engine/clip.h"

namespace assets {
namespace {

using engine::Color;
using engine::DrawItem;
using engine::Path;

constexpr double kCardW = 280, kCardH = 340;
constexpr double kCardY = 428;
constexpr double kPictureW = 244, kPictureH = 132;
// Centre of the picture in the card's space, 16 below the card's top edge: -170 + 16 + 66 = -88,
// so the picture runs from -154 to -22.
constexpr double kPictureY = -kCardH / 2 + 16 + kPictureH / 2;
constexpr double kBestY = 116;  // the best time's line, in the card's space
constexpr double kMedalX = 96;

// Centres lie 310 apart, symmetric about the screen's middle: stage 1 at -465, stage 2 at -155,
// stage 3 at 155, stage 4 at 465. With cards 280 wide this leaves gaps of 30.
double cardX(int stage) { return layout::kScreenWidth / 2 + (stage - 2.5) * 310; }

constexpr Thumbnail kPicture{{0, kPictureY}, kPictureW, kPictureH};

// The can stands on the given base, 16 wide and 24 high. The band is a second cylinder painted
// over the tin, leaving 5 of it bare above and 7 below.
void miniCan(std::vector<DrawItem>& items, double x, double base, Color band) {
  const engine::Vec2 p = kPicture.at(x, base);
  art::addCylinder(items, p.x - 8, p.x + 8, p.y - 24, p.y, palette::kTinDark, palette::kTinLight);
  art::addCylinder(items, p.x - 8, p.x + 8, p.y - 19, p.y - 7, art::shade(band, 0.6), band);
}

// The base is the bottom of the glass, so bottles of different scale stand on the same line. At
// scale 1 the body reaches 26 up and the neck runs from 25 to 37, overlapping the body by 1 so
// that no gap shows.
void miniBottle(std::vector<DrawItem>& items, double x, double base, Color glass, double s = 1) {
  const engine::Vec2 p = kPicture.at(x, base);
  items.push_back(draw::solid(draw::roundRect(p.x, p.y - 13 * s, 13 * s, 26 * s, 4 * s), glass));
  items.push_back(draw::solid(draw::roundRect(p.x, p.y - 31 * s, 5 * s, 12 * s, 2 * s), glass));
  items.push_back(draw::solid(draw::roundRect(p.x, p.y - 12 * s, 13 * s, 8 * s, 1), palette::kLabelCream));
}

// Every picture starts from its sky, reaching a little below the horizon, and its ground.
std::vector<DrawItem> skyAndGround(double horizon, Color skyTop, Color skyLow, Color ground) {
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(kPicture.box(0, 0, kPictureW, horizon + 10), skyTop, skyLow));
  items.push_back(draw::solid(kPicture.box(0, horizon, kPictureW, kPictureH), ground));
  return items;
}

// Boards 14 wide stand every 16, the last from 225 to 239. The rail is painted after them to cover
// their tops, and its upper edge, 62, is the base the cans and the bottle stand on.
std::vector<DrawItem> fencePicture() {
  std::vector<DrawItem> items = skyAndGround(70, palette::kFarmSkyTop, palette::kFarmSkyLow, palette::kMeadow);
  for (double x = 0; x + 15 <= kPictureW; x += 16) {
    items.push_back(draw::solid(kPicture.box(x + 1, 66, x + 15, 112), palette::kBoard));
  }
  items.push_back(draw::solid(kPicture.box(0, 62, kPictureW, 70), palette::kBoardLight));
  miniCan(items, 40, 62, palette::kCanRed);
  miniCan(items, 84, 62, palette::kCanBlue);
  miniCan(items, 150, 62, palette::kCanGreen);
  miniCan(items, 200, 62, palette::kCanYellow);
  miniBottle(items, 118, 62, palette::kGlassGreen);
  return items;
}

std::vector<DrawItem> tossPicture() {
  std::vector<DrawItem> items = skyAndGround(80, palette::kFarmSkyTop, palette::kFarmSkyLow, palette::kFarmField);
  Path arc;
  // The middle point only steers the curve, which does not reach it: the arc peaks at 22, since (2
  // * 118 + 6 * -10) / 8 = 22, about where the neck of the flying bottle is drawn.
  const engine::Vec2 a = kPicture.at(60, 118), b = kPicture.at(122, -10), c = kPicture.at(190, 118);
  arc.moveTo(a.x, a.y).cubicTo(b.x - 20, b.y, b.x + 20, b.y, c.x, c.y);
  items.push_back(engine::stroked(std::move(arc), palette::kWhite.withAlpha(0.7), 3));
  const engine::Vec2 top = kPicture.at(122, 44);
  items.push_back(draw::solid(draw::roundRect(top.x, top.y, 15, 30, 5), palette::kGlassGreen));
  items.push_back(draw::solid(draw::roundRect(top.x, top.y - 19, 6, 12, 2), palette::kGlassGreen));
  // The extra 4 lets in a sixth stone: it starts at 205, and 205 + 40 = 245 would miss a limit of
  // 244. The stone itself is 38 wide and ends exactly at 244.
  for (double x = 0; x + 40 <= kPictureW + 4; x += 41) {
    const engine::Vec2 s = kPicture.at(x + 20, 118);
    items.push_back(draw::solid(draw::roundRect(s.x, s.y, 38, 26, 8), palette::kStone));
  }
  return items;
}

// Painted from back to front: plates, then the cloth with its stripes, then the bottles, whose
// base is the cloth's upper edge at 86. The bottles reach up to 49 and so overlap the plates
// behind them.
std::vector<DrawItem> tablePicture() {
  std::vector<DrawItem> items = skyAndGround(70, palette::kDuskMid, palette::kDuskLow, palette::kDuskGround);
  for (double x : {70.0, 122.0, 174.0}) {
    const engine::Vec2 p = kPicture.at(x, 52);
    items.push_back(draw::solid(draw::circle(p.x, p.y, 19), palette::kPlateRim));
    items.push_back(draw::solid(draw::circle(p.x, p.y, 16), palette::kPlate));
  }
  items.push_back(draw::solid(kPicture.box(34, 86, 210, 104), palette::kClothLight));
  for (double x = 34; x < 210; x += 16) items.push_back(draw::solid(kPicture.box(x, 86, x + 8, 104), palette::kCloth));
  miniBottle(items, 70, 86, palette::kGlassGreen);
  miniBottle(items, 122, 86, palette::kGlassBrown);
  miniBottle(items, 174, 86, palette::kGlassClear);
  return items;
}

std::vector<DrawItem> scopePicture() {
  std::vector<DrawItem> items = skyAndGround(60, palette::kFarmSkyTop, palette::kFarmSkyLow, palette::kFarmHill);
  // At scale 0.7 the bottle is about 26 high, from 58 to 84, which centres it near the point given
  // to the scope view. It must be added before that view, which is laid over the scene.
  miniBottle(items, 122, 84, palette::kGlassBrown, 0.7);
  addScopeView(items, kPicture, 122, 70, 56, palette::kScopeDark.withAlpha(0.92), palette::kScopeBezelLight);
  return items;
}

// The table holds functions, so only the chosen picture is built. Its order is the stage order,
// and the check below it fails the build if a stage is added without a picture.
std::vector<DrawItem> pictureOf(int stage) {
  constexpr std::vector<DrawItem> (*kPictures[])() = {fencePicture, tossPicture, tablePicture, scopePicture};
  static_assert(std::size(kPictures) == numbers::kBonusStages);
  return kPictures[std::clamp(stage, 1, numbers::kBonusStages) - 1]();
}

engine::NodePtr makeStageCard(int stage) {
  const BonusStageText& s = bonusStageText(stage);
  engine::ClipPtr card = engine::makeClip(names::stageButton(stage), 1);
  card->x = cardX(stage);
  card->y = kCardY;
  // The children take no input of their own, so a tap on the picture or a text counts as a tap on
  // the card.
  card->mouseChildren = false;

  std::vector<DrawItem> body;
  addRaisedCard(body, kCardW, kCardH);
  // The strip behind the best result, 52 high around 112; the result text is placed at the same
  // height from outside the card.
  body.push_back(draw::solid(draw::roundRect(0, kBestY - 4, kCardW - 28, 52, 16), palette::kCreamShade));
  card->addChild(draw::shape("body", std::move(body)));

  std::vector<DrawItem> picture = pictureOf(stage);
  // The corners are added after the picture's items because they have to cover them, in the card's
  // own cream.
  addRoundedCorners(picture, kPicture, palette::kCream);
  card->addChild(draw::shape("picture", std::move(picture)));

  LabelDef title{.text = s.title, .y = 26, .size = 26, .color = palette::kInk};
  card->addChild(makeLabel(title));
  LabelDef kind{.text = stage == 2 ? "HITS - 2 TOSSES" : "TIMED - " + std::to_string(s.targets) + " TARGETS",
                .y = 56,
                .size = 21,
                .color = palette::kSteelDark};
  card->addChild(makeLabel(kind));

  // An empty medal lies at the bottom, and three transparent ones share its exact place. Raising
  // the alpha of one shows it instead of the empty one; gold is added last and so lies over the
  // other two.
  card->addChild(makeMedal({"", MedalTier::None, kMedalX, kBestY, 20}));
  const MedalTier tiers[] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  for (int i = 0; i < 3; ++i) {
    engine::NodePtr medal = makeMedal({"med" + std::to_string(i + 1), tiers[i], kMedalX, kBestY, 20});
    medal->alpha = 0;
    card->addChild(std::move(medal));
  }
  return card;
}

// The best result of a stage, over its card; the card below takes the tap.
engine::NodePtr makeBestText(const std::string& name, const std::string& text, int stage) {
  LabelDef def{.name = name,
               .text = text,
               .x = cardX(stage) - kCardW / 2 + 26,
               .y = kCardY + kBestY - 4,
               .width = 180,
               .size = 30,
               .color = palette::kOrangeDark,
               .align = engine::TextAlign::Left};
  engine::TextPtr t = makeLabel(def);
  t->mouseEnabled = false;
  return t;
}

// A number kept as text, starting at 0. It is invisible and takes no input, so its place under the
// card matters to nobody on screen.
engine::NodePtr makeHiddenNumber(const std::string& name, int stage) {
  LabelDef def{.name = name, .text = "0", .x = cardX(stage), .y = kCardY + kCardH / 2 + 14, .width = 120, .size = 14};
  engine::TextPtr t = makeLabel(def);
  t->mouseEnabled = false;
  t->visible = false;
  return t;
}

// The letter comes from a table without a range check, so the stage must be 1 to 4. Stage 2 gives
// the letter c, and the name must match the one it is placed under.
engine::NodePtr makeInfoButton(int stage) {
  static const char* const kLetters[] = {"b", "c", "d", "e"};
  engine::NodePtr button = engine::makeSprite(std::string(names::kInfoButton) + kLetters[stage - 1]);
  // The centre sits 46 in from the card's right and top edges, so a disc of radius 43 stays inside
  // by 3.
  button->x = cardX(stage) + kCardW / 2 - 46;
  button->y = kCardY - kCardH / 2 + 46;
  button->mouseChildren = false;
  std::vector<DrawItem> items;
  items.push_back(draw::solid(draw::circle(0, 3, 43), palette::kBlueDark));
  items.push_back(draw::solid(draw::circle(0, 0, 43), palette::kBlue));
  items.push_back(draw::outline(draw::circle(0, 0, 43), palette::kWhite.withAlpha(0.8), 3));
  button->addChild(draw::shape("disc", std::move(items)));
  LabelDef i{.text = "i", .y = -1, .width = 40, .size = 40};
  button->addChild(makeLabel(i));
  return button;
}

// Lays out the panel from the top down with a running height, so a longer task pushes the notes
// and medals lower. The panel starts at its hidden height and takes taps as a whole.
engine::NodePtr makeInfoPanel(int stage) {
  static const char* const kLetters[] = {"b", "c", "d", "e"};
  const BonusStageText& s = bonusStageText(stage);
  PanelDef def{.name = std::string(names::kInfoPanel) + kLetters[stage - 1],
               .title = s.title,
               .x = layout::kScreenWidth / 2,
               .y = layout::kPanelHiddenY,
               .width = 800,
               .height = 500,
               .header = palette::kBlue,
               .headerLip = palette::kBlueDark,
               .veilAt = engine::Vec2{layout::kScreenWidth / 2, layout::kPanelShownY}};
  engine::NodePtr panel = makePanel(def);
  panel->mouseChildren = false;
  const double top = panelContentTop(def);
  const auto line = [&](const std::string& text, double y, double size, Color color) {
    LabelDef l{.text = text, .y = y, .size = size, .color = color};
    panel->addChild(makeLabel(l));
  };
  std::vector<std::string> task;
  std::string rest = s.task;
  // Cuts the task at its line breaks: "A\nB" gives A and B. The text after the last break is added
  // below the loop, so a task without a break still gives one line.
  for (size_t cut; (cut = rest.find('\n')) != std::string::npos; rest = rest.substr(cut + 1))
    task.push_back(rest.substr(0, cut));
  task.push_back(rest);
  // Each task line moves this down by 36; two lines leave it at top + 116. The medal texts end 204
  // below it, while the closing hint stays fixed at 224, so the number of task lines that fit is
  // limited.
  double y = top + 44;
  for (const std::string& t : task) {
    line(t, y, 26, palette::kCream);
    y += 36;
  }
  const bool timed = stage != 2;
  line(timed ? "The stopwatch starts when you tap the banner." : "Every hit scores: 5 hits in 2 tosses is gold.",
       y + 14, 21, palette::kMuted);
  line(timed ? "Opening the menu pauses it." : "Your best round counts.", y + 44, 21, palette::kMuted);
  const MedalTier tiers[] = {MedalTier::Bronze, MedalTier::Silver, MedalTier::Gold};
  const std::string* takes[] = {&s.bronze, &s.silver, &s.gold};
  for (int i = 0; i < 3; ++i) {
    // Columns at -240, 0 and 240.
    const double x = (i - 1) * 240;
    panel->addChild(makeMedal({"", tiers[i], x, y + 132, 26}));
    line(numbers::kMedals[static_cast<size_t>(i)].caps, y + 176, 21, palette::kGoldLight);
    // The helper sets no x, so the line just added is moved to its column afterwards. This relies
    // on it being the panel's last child: nothing may be added in between.
    panel->children().back()->x += x;
    line(*takes[i], y + 204, 21, palette::kCream);
    panel->children().back()->x += x;
  }
  line("TAP TO CLOSE", def.height / 2 - 26, 21, palette::kMuted);
  return panel;
}

engine::NodePtr makeTitle() {
  LabelDef hint{.text = "All four stages are open: beat your best for a better medal.",
                .x = layout::kScreenWidth / 2,
                .y = 672,
                .size = 21,
                .color = palette::kMuted};
  return makeScreenTitle({.name = "kateg5_title", .text = "BONUS RANGE", .y = 146}, {makeLabel(hint)});
}

}  // namespace

// Places the objects on one screen only. Cards are at depth 30, their results at 32, info buttons
// at 34 and panels at 60, so a button can take a tap above its card and an open panel covers them
// all.
void addBonusSelectObjects(std::vector<engine::PlacedObjectDef>& defs) {
  const std::vector<int> span = {screen::kBonusSelect};
  const Placement add{defs, span};
  add(
      "kateg5_back", [] { return makeMenuBackdrop("kateg5_back"); }, 0);
  add("kateg5_title", makeTitle, 10);
  for (int stage = 1; stage <= numbers::kBonusStages; ++stage) {
    add(
        names::stageButton(stage), [stage] { return makeStageCard(stage); }, 30);
  }
  // Indexed by stage - 1. The second place is an empty filler, because stage 2 is scored in hits;
  // the loop skips it and its text is added separately.
  const char* const times[] = {names::kBestTime1, "", names::kBestTime3, names::kBestTime4};
  // This local name does not get in the way of numbers::kBonusStages below: before a double colon
  // only namespaces and types are looked up.
  const char* const numbers[] = {names::kBestMillis1, "", names::kBestMillis3, names::kBestMillis4};
  for (int stage : {1, 3, 4}) {
    // The name is captured as a string of its own, so the builder does not depend on the local
    // arrays when it runs.
    add(
        times[stage - 1], [stage, n = std::string(times[stage - 1])] { return makeBestText(n, "00.00.0", stage); }, 32);
    add(
        numbers[stage - 1], [stage, n = std::string(numbers[stage - 1])] { return makeHiddenNumber(n, stage); }, 32);
  }
  add(
      names::kBestHits2, [] { return makeBestText(names::kBestHits2, "0 hits", 2); }, 32);
  for (int stage = 1; stage <= numbers::kBonusStages; ++stage) {
    // Stage 1 gives b and stage 4 gives e, the same letters the button and panel builders take
    // from their tables; the two have to change together.
    const std::string letter(1, static_cast<char>('b' + stage - 1));
    add(
        names::kInfoButton + letter, [stage] { return makeInfoButton(stage); }, 34);
    add(
        names::kInfoPanel + letter, [stage] { return makeInfoPanel(stage); }, 60);
  }
}

}  // namespace assets
