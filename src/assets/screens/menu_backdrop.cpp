/*
 * Paints the menus' shared backdrop from fixed arithmetic, so it comes out the same on each call.
 * The helpers return lists of draw items in back-to-front order, and makeMenuBackdrop wraps the
 * lists as three shapes: sky, land and the strips past the screen's sides. The strips repeat the
 * colours, heights and spacing of the first two, so a change to the sky or the hills has to be
 * made in bleedItems as well, or a seam shows at the screen's edge.
 */
#include "assets/screens/menu_backdrop.h"

#include <cmath>
#include <vector>

#include "assets/kit/bleed.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/layout.h"

namespace assets {
namespace {

using engine::DrawItem;
using engine::Path;

constexpr double kW = layout::kScreenWidth;
constexpr double kH = layout::kScreenHeight;
constexpr engine::Color kSkyTop = engine::Color::hex(0x12243a);
constexpr engine::Color kSkyLow = engine::Color::hex(0x2d5f8a);
constexpr engine::Color kFarHills = engine::Color::hex(0x1f4366);
constexpr engine::Color kNearHills = engine::Color::hex(0x152f4a);

std::vector<DrawItem> skyItems() {
  std::vector<DrawItem> items;
  Path sky;
  sky.rect(0, 0, kW, kH);
  items.push_back(draw::gradient(std::move(sky), kSkyTop, kSkyLow));
  for (int i = 0; i < 9; ++i) {
    // Nine wedges of 6 degrees start 13 degrees apart, from 38 to 142, which leaves gaps of 7.
    // With y running down, they fan downward from a point above the screen.
    const double a0 = (38 + i * 13) * engine::kPi / 180, a1 = a0 + 6 * engine::kPi / 180;
    const double cx = kW / 2, cy = -120, r = 1300;
    items.push_back(draw::solid(
        draw::polygon(
            {{cx, cy}, {cx + r * std::cos(a0), cy + r * std::sin(a0)}, {cx + r * std::cos(a1), cy + r * std::sin(a1)}}),
        palette::kWhite.withAlpha(0.03)));
  }
  for (int i = 0; i < 5; ++i) {
    // Outer radii run 520, 410, 300, 190, 80, each ring 44 thick. A sixth would start from a
    // negative radius.
    const double outer = 520 - i * 110;
    items.push_back(draw::band(draw::ring(kW * 0.5, kH * 0.62, outer, outer - 44), palette::kWhite.withAlpha(0.035)));
  }
  for (int i = 0; i < 40; ++i) {
    // The remainders scatter the stars without a random source and keep them in the top 45 percent
    // of the screen.
    const double x = std::fmod(i * 337.7, kW), y = std::fmod(i * 97.3, kH * 0.45);
    items.push_back(draw::solid(draw::circle(x, y, i % 3 == 0 ? 2.2 : 1.4), palette::kWhite.withAlpha(0.35)));
  }
  return items;
}

std::vector<DrawItem> landItems() {
  std::vector<DrawItem> items;
  Path far;
  far.moveTo(0, kH).lineTo(0, 640);
  far.cubicTo(180, 600, 360, 610, 520, 636)
      .cubicTo(700, 664, 880, 596, 1080, 612)
      .cubicTo(1200, 622, 1280, 640, kW, 630);
  far.lineTo(kW, kH).close();
  items.push_back(draw::solid(std::move(far), kFarHills));
  Path trees;
  // Circles of radius 26 stand 38 apart, so they overlap into one bumpy treeline. Their centres
  // wave between y 680 and 700, and the rectangle below fills the ground from 690 down.
  for (double x = 0; x <= kW; x += 38) trees.circle(x, 690 - 10 * std::sin(x * 0.013), 26);
  trees.rect(0, 690, kW, kH - 690);
  items.push_back(draw::solid(std::move(trees), kNearHills));
  for (double x : {190.0, 1150.0}) {
    items.push_back(draw::solid(draw::roundRect(x, 640, 64, 64, 6), kNearHills));
    // The legs run from y 660 to 720: their tops overlap the board, which ends at 672, and their
    // feet sink into the trees of the same colour.
    items.push_back(draw::solid(draw::roundRect(x - 22, 690, 8, 60, 3), kNearHills));
    items.push_back(draw::solid(draw::roundRect(x + 22, 690, 8, 60, 3), kNearHills));
    items.push_back(draw::band(draw::ring(x, 640, 22, 15), kFarHills));
  }
  return items;
}

// The same sky and land on past the screen's sides, for wide windows.
std::vector<DrawItem> bleedItems() {
  const double reach = bleed::kReach;
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(bleed::sides(0, kW, 0, kH), kSkyTop, kSkyLow));
  for (int i = 0; i < 12; ++i) {
    const double x = i % 2 == 0 ? -std::fmod(i * 71.3, reach) : kW + std::fmod(i * 53.9, reach);
    items.push_back(draw::solid(draw::circle(x, std::fmod(i * 113.1, kH * 0.45), i % 3 == 0 ? 2.2 : 1.4),
                                palette::kWhite.withAlpha(0.35)));
  }
  Path far;
  // The inner edges meet the hills of landItems at the same heights, 640 on the left and 630 on
  // the right, and reach kTuck into the screen so that the join is covered.
  far.moveTo(-reach, kH)
      .lineTo(-reach, 622)
      .cubicTo(-160, 610, -80, 634, bleed::kTuck, 640)
      .lineTo(bleed::kTuck, kH)
      .close();
  far.moveTo(kW - bleed::kTuck, kH)
      .lineTo(kW - bleed::kTuck, 630)
      .cubicTo(kW + 70, 622, kW + 150, 646, kW + reach, 628);
  far.lineTo(kW + reach, kH).close();
  items.push_back(draw::solid(std::move(far), kFarHills));
  Path trees;
  for (double x : bleed::beyond(0, 38, 0, kW)) trees.circle(x, 690 - 10 * std::sin(x * 0.013), 26);
  bleed::addSides(trees, 0, kW, 690, kH);
  items.push_back(draw::solid(std::move(trees), kNearHills));
  return items;
}

}  // namespace

engine::NodePtr makeMenuBackdrop(const std::string& name) {
  return draw::backdrop(name, {
                                  draw::shape("sky", skyItems()),
                                  draw::shape("land", landItems()),
                                  bleed::shape("wide", bleedItems()),
                              });
}

}  // namespace assets
