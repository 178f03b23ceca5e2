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

// The far hills' ridge, one smooth line at any x, so it runs on into the margins unbroken.
double ridgeY(double x) { return 626 + 16 * std::sin(x * 0.0052 + 0.4) + 9 * std::sin(x * 0.0131 + 1.3); }

std::vector<DrawItem> skyItems() {
  std::vector<DrawItem> items;
  Path sky;
  sky.rect(0, 0, kW, kH);
  items.push_back(draw::gradient(std::move(sky), 0, kH, kSkyTop, kSkyLow));
  // The rays and rings are drawn whole, past the screen's edges, over the bleed's sky.
  for (int i = 0; i < 9; ++i) {
    const double a0 = (38 + i * 13) * engine::kPi / 180, a1 = a0 + 6 * engine::kPi / 180;
    const double cx = kW / 2, cy = -120, r = 1500;
    items.push_back(draw::solid(
        draw::polygon(
            {{cx, cy}, {cx + r * std::cos(a0), cy + r * std::sin(a0)}, {cx + r * std::cos(a1), cy + r * std::sin(a1)}}),
        palette::kWhite.withAlpha(0.03)));
  }
  for (int i = 0; i < 5; ++i) {
    const double outer = 520 - i * 110;
    items.push_back(draw::band(draw::ring(kW * 0.5, kH * 0.62, outer, outer - 44), palette::kWhite.withAlpha(0.035)));
  }
  for (int i = 0; i < 40; ++i) {
    const double x = std::fmod(i * 337.7, kW), y = std::fmod(i * 97.3, kH * 0.45);
    items.push_back(draw::solid(draw::circle(x, y, i % 3 == 0 ? 2.2 : 1.4), palette::kWhite.withAlpha(0.35)));
  }
  return items;
}

// The land from `left` to `right`, down to `bottom`.
std::vector<DrawItem> landItems(double left, double right, double bottom) {
  std::vector<DrawItem> items;
  Path far;
  far.moveTo(left, bottom).lineTo(left, ridgeY(left));
  for (double x = left + 16; x < right; x += 16) far.lineTo(x, ridgeY(x));
  far.lineTo(right, ridgeY(right)).lineTo(right, bottom).close();
  items.push_back(draw::solid(std::move(far), kFarHills));
  Path trees;
  for (double x = std::floor(left / 38) * 38; x <= right + 38; x += 38)
    trees.circle(x, 690 - 10 * std::sin(x * 0.013), 26);
  trees.rect(left, 690, right - left, bottom - 690);
  items.push_back(draw::solid(std::move(trees), kNearHills));
  return items;
}

std::vector<DrawItem> postItems() {
  std::vector<DrawItem> items;
  for (double x : {190.0, 1150.0}) {
    items.push_back(draw::solid(draw::roundRect(x, 640, 64, 64, 6), kNearHills));
    items.push_back(draw::solid(draw::roundRect(x - 22, 690, 8, 60, 3), kNearHills));
    items.push_back(draw::solid(draw::roundRect(x + 22, 690, 8, 60, 3), kNearHills));
    items.push_back(draw::band(draw::ring(x, 640, 22, 15), kFarHills));
  }
  return items;
}

// The sky on around the screen, for wide and tall windows: under the screen's own sky, so the
// rays drawn over both run on.
std::vector<DrawItem> wideSkyItems() {
  const double reach = bleed::kReach;
  std::vector<DrawItem> items;
  items.push_back(draw::gradient(bleed::around(0, kW, 0, kH), 0, kH, kSkyTop, kSkyLow));
  for (int i = 0; i < 16; ++i) {
    const double x = i % 2 == 0 ? -std::fmod(i * 71.3, reach) : kW + std::fmod(i * 53.9, reach);
    items.push_back(draw::solid(draw::circle(x, std::fmod(i * 113.1, kH * 0.6) - 150, i % 3 == 0 ? 2.2 : 1.4),
                                palette::kWhite.withAlpha(0.35)));
  }
  return items;
}

}  // namespace

engine::NodePtr makeMenuBackdrop(const std::string& name) {
  // The land in the margins is the screen's land drawn wider over it, in the same colours, so
  // no edge shows where the two meet; it covers the rays beyond the screen as the land does.
  return draw::backdrop(name,
                        {
                            bleed::shape("wide_sky", wideSkyItems()),
                            draw::shape("sky", skyItems()),
                            draw::shape("land", landItems(0, kW, kH)),
                            bleed::shape("wide", landItems(-bleed::kReach, kW + bleed::kReach, kH + bleed::kTopReach)),
                            draw::shape("posts", postItems()),
                        });
}

}  // namespace assets
