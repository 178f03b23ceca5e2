/*
 * Draws the indoor range as vector art: a ceiling for the backdrop, and a scene of baffles, lamps,
 * block wall, rubber trap, floor, partitions and hanging target. The item builders fill lists of
 * DrawItems in painting order, later items covering earlier ones, and the two functions at the end
 * wrap those lists in named shapes stacked from back to front. The constants at the top tie the
 * parts to one lane axis and one wall. The two bleed builders repeat colours and heights of the
 * main art past its edges, so a change in one has to be made in its twin.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/marked_target.h"
#include "assets/kit/palette.h"
#include "assets/kit/range_palette.h"
#include "assets/layout.h"
#include "assets/object_names.h"
#include "assets/stages/range_scenes.h"
#include "assets/stages/scene_parts.h"

namespace assets::stages {
namespace {

using engine::DrawItem;
using engine::Path;
using engine::Vec2;

constexpr double kSceneW = layout::kSceneSize.x;
constexpr double kSceneH = layout::kSceneSize.y;
// Lamps, trap, floor lines, rail and partitions are measured from this x, but the target brings
// its own x from its definition; moving one without the other takes the target off the trap's
// middle.
constexpr double kLaneX = 1107;  // the lane's middle, under the aim's start
constexpr double kWallTop = 470;
constexpr double kWallBottom = 1190;
// Puts the inner edges at 1107 - 687 = 420 and 1107 + 687 = 1794, which are also the ends of the
// carrier rail.
constexpr double kPartitionInner = 687;  // from the lane's middle to each partition
// The floor's lines run toward this point, a little above the target.
constexpr Vec2 kVanish{kLaneX, 700};

// Overhead baffles as seen from the firing line: bands thinning toward the back wall.
struct Band {
  double top, bottom;
};
// The gaps between bands hold no items, so the backdrop's ceiling shows through them. The last
// band ends at 470 to meet kWallTop, and lampItems repeats the first three bottoms, 90, 226 and
// 330, as its row heights.
constexpr Band kBaffles[] = {{0, 90}, {165, 226}, {286, 330}, {380, 412}, {448, 470}};

std::vector<DrawItem> ceilingItems() {
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(box(-120, -120, 2120, 1420), palette::kCeiling, palette::kCeilingLow));
  // draw::roundRect takes a centre, while box takes the top left corner: a beam centred on 940 and
  // 2240 wide runs from -180 to 2060, 60 past the gradient on either side.
  for (double y : {40.0, 200.0, 350.0, 520.0}) {
    items.push_back(draw::solid(draw::roundRect(940, y, 2240, 26, 13), palette::kBaffleDark));
    items.push_back(draw::solid(draw::roundRect(940, y - 5, 2240, 6, 3), palette::kBaffleEdge.withAlpha(0.5)));
  }
  for (double x = -60; x < 2000; x += 240) {
    items.push_back(draw::solid(box(x, -120, 10, 700), palette::kBaffleDark.withAlpha(0.7)));
  }
  // The two lower rows shift by 130, half the spacing, so the lamps stagger: 0, 260, 520 in the
  // top row, 130, 390, 650 below it. The glow goes in first so that the tube lies on top.
  for (double y : {120.0, 270.0, 430.0}) {
    for (double x = 0; x < 2000; x += 260) {
      addGlow(items, x + (y > 200 ? 130 : 0), y, 90, 34, palette::kLampGlow.withAlpha(0.35), 3);
      items.push_back(draw::solid(draw::roundRect(x + (y > 200 ? 130 : 0), y, 70, 10, 5), palette::kLampGlow));
    }
  }
  // Painted last to hide the gradient from 600 down; the uprights already end above it, at -120 +
  // 700 = 580.
  items.push_back(draw::solid(box(-120, 600, 2120, 700), palette::kCeiling));
  return items;
}

std::vector<DrawItem> baffleItems() {
  std::vector<DrawItem> items;
  for (const Band& b : kBaffles) {
    // Shade and lit edge are shares of the height, so thin bands keep the look of thick ones. The
    // first band, 90 high, gets 27 of shade at its top and 12.6 of edge at its bottom.
    const double h = b.bottom - b.top;
    items.push_back(draw::solid(box(0, b.top, kSceneW, h), palette::kBaffle));
    items.push_back(draw::solid(box(0, b.top, kSceneW, h * 0.3), palette::kBaffleDark));
    items.push_back(draw::solid(box(0, b.bottom - h * 0.14, kSceneW, h * 0.14), palette::kBaffleEdge));
  }
  return items;
}

std::vector<DrawItem> lampItems() {
  std::vector<DrawItem> items;
  struct Row {
    double y, width, spread;
  };
  // Each row hangs from a baffle's lower edge and shrinks with distance: the near lamps stand at
  // 280, 1107 and 1934, the far ones at 700, 1107 and 1514. The housing spans y to y + 16 and the
  // tube y + 8 to y + 18, so a little light shows under the metal.
  for (const Row& row : {Row{90, 260, 827}, Row{226, 180, 607}, Row{330, 120, 407}}) {
    for (double dx : {-row.spread, 0.0, row.spread}) {
      const double x = kLaneX + dx;
      addGlow(items, x, row.y + 14, row.width * 0.9, row.width * 0.28, palette::kLampGlow.withAlpha(0.5), 6);
      items.push_back(draw::solid(draw::roundRect(x, row.y + 8, row.width + 12, 16, 6), palette::kSteelDark));
      items.push_back(draw::solid(draw::roundRect(x, row.y + 13, row.width, 10, 5), palette::kLampGlow));
    }
  }
  return items;
}

std::vector<DrawItem> wallItems() {
  std::vector<DrawItem> items;
  items.push_back(draw::solid(box(0, kWallTop, kSceneW, kWallBottom - kWallTop), palette::kWallBlock));
  constexpr double kRow = 60, kBlock = 120;
  int row = 0;
  for (double y = kWallTop; y < kWallBottom; y += kRow, ++row) {
    if (row % 2 == 1) items.push_back(draw::solid(box(0, y, kSceneW, kRow), palette::kWallBlockDark.withAlpha(0.35)));
    // Mortar as thin fills: a stroke along the scene's edge would reach past its bounds.
    items.push_back(draw::solid(box(0, y, kSceneW, 3), palette::kWallLine));
    // Upright joints start at 60 on even rows and at 60 + 60 = 120 on odd ones, half a block
    // apart, which makes the brick bond. The wall's 720 holds exactly 12 rows; min matters once
    // the height is no longer a multiple of 60.
    for (double x = kBlock / 2 + (row % 2) * kBlock / 2; x < kSceneW; x += kBlock) {
      items.push_back(draw::solid(box(x - 1.5, y, 3, std::min(kRow, kWallBottom - y)), palette::kWallLine));
    }
  }
  return items;
}

// The rubber trap behind the target that stops the shots.
std::vector<DrawItem> backstopItems() {
  std::vector<DrawItem> items;
  const double left = kLaneX - 460, top = 520, w = 920, h = kWallBottom - top;
  items.push_back(draw::solid(box(left - 16, top - 16, w + 32, h + 16), palette::kSteelDark));
  items.push_back(draw::solid(box(left, top, w, h), palette::kBackstop));
  // Starting half a step in, 20 slats fit between 647 and 1567: the first at 670, the last at
  // 1544, with 23 left over on both sides.
  for (double x = left + 23; x < left + w; x += 46) {
    items.push_back(draw::line(x, top + 4, x, kWallBottom - 4, palette::kBackstopSlat, 8));
  }
  items.push_back(draw::solid(box(left - 16, top - 16, w + 32, 8), palette::kSteelLight.withAlpha(0.6)));
  // The lamps' light on the trap, brightest around the target.
  items.push_back(draw::solid(
      draw::polygon(
          {{kLaneX - 70, kWallTop}, {kLaneX + 70, kWallTop}, {kLaneX + 360, kWallBottom}, {kLaneX - 360, kWallBottom}}),
      palette::kLampGlow.withAlpha(0.07)));
  addGlow(items, kLaneX, 891, 420, 330, palette::kLampGlow.withAlpha(0.22));
  return items;
}

double floorX(double bottomX, double y) {
  // Slides a point on the scene's bottom edge along its line to kVanish and gives the x at height
  // y. t is 0 at the vanishing point and 1 at the bottom. With a scene height of 1462.5, bottomX
  // 60 at y 1202 gives t = 502 / 762.5 = 0.658 and x of about 418.
  const double t = (y - kVanish.y) / (kSceneH - kVanish.y);
  return kVanish.x + (bottomX - kVanish.x) * t;
}

std::vector<DrawItem> floorItems() {
  std::vector<DrawItem> items;
  items.push_back(
      draw::gradient(box(0, kWallBottom, kSceneW, kSceneH - kWallBottom), palette::kFloorDark, palette::kFloor));
  items.push_back(draw::solid(box(0, kWallBottom, kSceneW, 10), palette::kInk.withAlpha(0.35)));
  // Three pairs mirrored about the lane's middle: 1107 plus or minus 1047, 607 and 207. The lines
  // stop 4 above the bottom so that a stroke 5 wide stays inside the scene.
  for (double bottom : {60.0, 500.0, 900.0, 1314.0, 1714.0, 2154.0}) {
    items.push_back(draw::line(floorX(bottom, kWallBottom + 12), kWallBottom + 12, floorX(bottom, kSceneH - 4),
                               kSceneH - 4, palette::kWhite.withAlpha(0.35), 5));
  }
  items.push_back(draw::solid(box(0, 1392, kSceneW, 14), palette::kLaneLine));
  items.push_back(draw::solid(box(0, 1406, kSceneW, 4), palette::kInk.withAlpha(0.25)));
  return items;
}

std::vector<DrawItem> partitionItems() {
  std::vector<DrawItem> items;
  for (double side : {-1.0, 1.0}) {
    const double inner = kLaneX + side * kPartitionInner;
    const double outer = side < 0 ? 0 : kSceneW;
    const double reach = outer - inner;
    // t runs from 0 at the partition's inner edge to 1 at the scene's side, and y blends between
    // the two given heights. reach is negative on the left, so one formula serves both sides.
    // There at(0.22, 700, 880) is x = 420 - 92.4 = 327.6 and y = 880 - 39.6 = 840.4.
    const auto at = [&](double t, double yOuter, double yInner) {
      return Vec2{inner + reach * t, yInner + (yOuter - yInner) * t};
    };
    items.push_back(draw::solid(
        draw::polygon({at(1, 300, kWallTop), at(0, 300, kWallTop), at(0, kSceneH, 1236), at(1, kSceneH, 1236)}),
        palette::kPartition));
    items.push_back(draw::solid(
        draw::polygon({at(0.22, 338, kWallTop), at(0, 300, kWallTop), at(0, kSceneH, 1236), at(0.22, kSceneH, 1286)}),
        palette::kPartitionDark));
    items.push_back(draw::line(at(0.22, 700, 880).x, at(0.22, 700, 880).y, at(0.97, 660, 880).x, at(0.97, 660, 880).y,
                               palette::kPartitionDark, 10));
    items.push_back(draw::line(inner, kWallTop, inner, 1236, palette::kSteelLight, 8));
  }
  return items;
}

// The target hangs by two wires from a trolley on the carrier rail.
std::vector<DrawItem> carrierItems(const MarkedTargetDef& target) {
  std::vector<DrawItem> items;
  const double half = targetCardHalf(target.radius);
  const double top = target.y - half;
  // The rail's height is fixed while the card's top follows the target, so the card has to stay
  // below 498 + 30 = 528, where the wires start, for them to hang down.
  const double railY = 498;
  items.push_back(draw::solid(box(kLaneX - kPartitionInner, railY - 7, kPartitionInner * 2, 14), palette::kSteelDark));
  items.push_back(draw::solid(box(kLaneX - kPartitionInner, railY - 7, kPartitionInner * 2, 4), palette::kSteelLight));
  items.push_back(draw::solid(draw::roundRect(target.x, railY + 14, 110, 34, 8), palette::kGunmetal));
  items.push_back(draw::solid(draw::roundRect(target.x, railY + 8, 96, 10, 4), palette::kGunmetalLight));
  for (double side : {-1.0, 1.0}) {
    const double x = target.x + side * half * 0.7;
    items.push_back(draw::line(target.x + side * 34, railY + 30, x, top + 6, palette::kSteelLight, 3));
    items.push_back(draw::solid(draw::roundRect(x, top + 2, 22, 26, 4), palette::kSteelDark));
  }
  return items;
}

engine::NodePtr makeLaneSign(const StageArt& stage) {
  engine::NodePtr sign = engine::makeSprite("laneSign");
  std::vector<DrawItem> items;
  // Painted on the wall and flush with it, nothing raised or framed, so neither reads as a
  // control: the lane number in stencil paint, the cease-fire lamp as an unlit strip.
  const double x = kLaneX - 573, y = 650;
  // At 534 and 1680 the number and the lamp land on the bare wall between the partitions and the
  // trap's frame, 420 to 631 and 1583 to 1794.
  const double lx = kLaneX + 573, ly = 780;
  items.push_back(draw::solid(draw::roundRect(lx, ly, 176, 26, 5), palette::kGunmetal));
  items.push_back(draw::solid(draw::roundRect(lx, ly, 164, 14, 3), palette::kRedDark.withAlpha(0.7)));
  sign->addChild(draw::shape("plates", std::move(items)));
  // Each stage has its own lane.
  LabelDef lane{
      .text = std::to_string(stage.stage), .x = x, .y = y, .size = 84, .color = palette::kLaneLine.withAlpha(0.45)};
  sign->addChild(makeLabel(lane));
  LabelDef cease{.text = "CEASE FIRE", .x = lx, .y = ly - 30, .size = 15, .color = palette::kWhite.withAlpha(0.45)};
  sign->addChild(makeLabel(cease));
  LabelDef distance{
      .text = distanceText(stage), .x = kLaneX, .y = 1300, .size = 60, .color = palette::kWhite.withAlpha(0.45)};
  sign->addChild(makeLabel(distance));
  return sign;
}

// The ceiling on past the backdrop's sides and top, for wide and tall windows.
std::vector<DrawItem> ceilingBleedItems() {
  std::vector<DrawItem> items;
  // bleed::sides takes edges, not sizes. The gradient has to span the same -120 to 1300 as in
  // ceilingItems, or the shades would not meet at the seam.
  items.push_back(draw::gradient(bleed::sides(-120, 2000, -120, 1300), palette::kCeiling, palette::kCeilingLow));
  items.push_back(draw::solid(bleed::above(-120, 2000, -120), palette::kCeiling));
  for (double y : {40.0, 200.0, 350.0, 520.0}) {
    items.push_back(draw::solid(bleed::sides(-180, 2060, y - 13, y + 13), palette::kBaffleDark));
  }
  items.push_back(draw::solid(bleed::sides(-120, 2000, 600, 1300), palette::kCeiling));
  return items;
}

// The baffles and the next lanes' partitions on past the scene's sides, for wide windows, and
// the floor below it for tall ones.
std::vector<DrawItem> sceneBleedItems() {
  std::vector<DrawItem> items;
  for (const Band& b : kBaffles) {
    const double h = b.bottom - b.top;
    items.push_back(draw::solid(bleed::sides(0, kSceneW, b.top, b.bottom), palette::kBaffle));
    items.push_back(draw::solid(bleed::sides(0, kSceneW, b.top, b.top + h * 0.3), palette::kBaffleDark));
    items.push_back(draw::solid(bleed::sides(0, kSceneW, b.bottom - h * 0.14, b.bottom), palette::kBaffleEdge));
  }
  // 300 is the height partitionItems gives the partition's top at the scene's side, so the two
  // edges meet.
  items.push_back(draw::solid(bleed::sides(0, kSceneW, 300, kSceneH), palette::kPartition));
  items.push_back(draw::solid(bleed::sides(0, kSceneW, 300, 312), palette::kPartitionDark));
  // The floor runs on below the scene between the partitions.
  items.push_back(draw::solid(bleed::below(0, kSceneW, kSceneH), palette::kFloor));
  items.push_back(draw::solid(bleed::sides(0, kSceneW, kSceneH, kSceneH + bleed::kTopReach), palette::kPartition));
  return items;
}

}  // namespace

engine::NodePtr makeIndoorBackdrop() {
  return draw::backdrop(names::kBackdrop, {
                                              draw::shape("ceiling", ceilingItems()),
                                              bleed::shape("wide", ceilingBleedItems()),
                                          });
}

engine::NodePtr makeIndoorScene(const StageArt& stage) {
  // The carrier comes before the target holder, so the holder's art lies over the wire ends, and
  // both read the same stage, which keeps them aligned. The size comes from the category while the
  // art is laid out from layout::kSceneSize; the two have to agree for the art to fill the scene.
  return makeRangeScene(categoryArt(stage.category).sceneSize,
                        {
                            draw::shape("baffles", baffleItems()),
                            draw::shape("lamps", lampItems()),
                            draw::shape("wall", wallItems()),
                            draw::shape("backstop", backstopItems()),
                            draw::shape("floor", floorItems()),
                            draw::shape("partitions", partitionItems()),
                            makeLaneSign(stage),
                            draw::shape("carrier", carrierItems(targetDef(stage))),
                            makeTargetHolder(stage),
                            bleed::shape("wide", sceneBleedItems()),
                        });
}

}  // namespace assets::stages
