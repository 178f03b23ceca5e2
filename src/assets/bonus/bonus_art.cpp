/*
 * Turns a position and a few sizes into paint items for scenery: boards, cylinders, bales,
 * barrels, crates, rocks and grass. Each add function appends to the caller's list from back to
 * front, so a prop covers what the list already holds and its own shadow, where it has one, lies
 * beneath it. Props that stand on the ground take their middle and their bottom edge and build
 * upward, toward smaller y. Variation comes from a seed and not from chance, so equal arguments
 * give an equal picture.
 */
#include "assets/bonus/bonus_art.h"

#include <algorithm>
#include <cmath>

#include "assets/bonus/bonus_palette.h"
#include "assets/kit/draw.h"
#include "assets/kit/palette.h"

namespace assets::art {

using engine::Color;
using engine::DrawItem;
using engine::Path;

Color shade(Color c, double k) {
  return {std::clamp(c.r * k, 0.0, 1.0), std::clamp(c.g * k, 0.0, 1.0), std::clamp(c.b * k, 0.0, 1.0), c.a};
}

Path ellipse(double cx, double cy, double rx, double ry) {
  Path p;
  p.ellipse(cx, cy, rx, ry);
  return p;
}

DrawItem horizontalGradient(Path path, double x0, double x1, Color left, Color right) {
  // Read before the path is moved from in the next step. Both ends of the gradient share this y,
  // so the colour changes along x alone.
  const double y = path.bounds().y;
  DrawItem item = engine::filled(std::move(path), right);
  item.fill->gradient = engine::LinearGradient{{x0, y}, {x1, y}, left, right};
  return item;
}

void addCylinder(std::vector<DrawItem>& items, double x0, double x1, double y0, double y1, Color dark, Color light) {
  // The highlight sits at 38% of the width, left of the middle. A gradient here has two colours,
  // so the body is two rectangles that meet at the light one: from 0 to 100 they are 38 and 62
  // wide.
  const double mid = x0 + (x1 - x0) * 0.38;
  Path left;
  left.rect(x0, y0, mid - x0, y1 - y0);
  Path right;
  right.rect(mid, y0, x1 - mid, y1 - y0);
  items.push_back(horizontalGradient(std::move(left), x0, mid, dark, light));
  items.push_back(horizontalGradient(std::move(right), mid, x1, light, dark));
}

// The longer side decides which way the grain runs, and a square board counts as lying. The seed,
// meant to be zero or more, picks the tone, the grain's shift and the knot's place.
void addPlank(std::vector<DrawItem>& items, double x0, double y0, double x1, double y1, int seed) {
  const double w = x1 - x0, h = y1 - y0;
  const bool upright = h > w;
  Path board;
  board.rect(x0, y0, w, h);
  const Color tone =
      seed % 3 == 0 ? palette::kBoardLight : (seed % 3 == 1 ? palette::kBoard : shade(palette::kBoard, 0.92));
  items.push_back(draw::solid(std::move(board), tone));
  // Grain runs along the board; a few knots break it up.
  for (int i = 1; i <= 2; ++i) {
    // The lines lie near one and two thirds of the width, shifted by at most 0.06. Seed 2 gives
    // 0.333 - 0.06 = 0.273 and 0.667 - 0.03 = 0.637.
    const double k = i / 3.0 + ((seed * 7 + i) % 5 - 2) * 0.03;
    if (upright) {
      items.push_back(draw::line(x0 + w * k, y0 + 6, x0 + w * k, y1 - 6, palette::kBoardDark.withAlpha(0.35), 2));
    } else {
      items.push_back(draw::line(x0 + 6, y0 + h * k, x1 - 6, y0 + h * k, palette::kBoardDark.withAlpha(0.35), 2));
    }
  }
  // On a lying board the knot moves along the length in four steps, from 0.2 to 0.74; on an
  // upright one it takes one of three heights.
  const double kx = upright ? x0 + w * 0.55 : x0 + w * (0.2 + (seed % 4) * 0.18);
  const double ky = upright ? y0 + h * (0.25 + (seed % 3) * 0.2) : y0 + h * 0.5;
  items.push_back(
      draw::solid(ellipse(kx, ky, upright ? w * 0.14 : 9, upright ? 9 : h * 0.16), palette::kBoardDark.withAlpha(0.6)));
  Path edge;
  // The dark lower edge sets stacked boards apart. It is 4 thick at most and thinner on narrow
  // boards: a height of 20 gives 2.4.
  edge.rect(x0, y1 - std::min(4.0, h * 0.12), w, std::min(4.0, h * 0.12));
  items.push_back(draw::solid(std::move(edge), palette::kBoardDark.withAlpha(0.55)));
}

void addHayBale(std::vector<DrawItem>& items, double cx, double bottom, double r) {
  const double cy = bottom - r;
  items.push_back(draw::solid(ellipse(cx, bottom - 4, r * 1.05, r * 0.16), palette::kShadow));
  items.push_back(draw::solid(draw::circle(cx, cy, r), palette::kHayDark));
  // The lighter face is smaller and shifted up and left by 0.05 r each way. It still stays inside
  // the dark disc, which shows as a rim, thicker at the lower right.
  items.push_back(draw::solid(draw::circle(cx - r * 0.05, cy - r * 0.05, r * 0.92), palette::kHay));
  for (double k : {0.72, 0.5, 0.28}) {
    items.push_back(draw::outline(draw::circle(cx - r * 0.05, cy - r * 0.05, r * k), palette::kHayDark, 4));
  }
  items.push_back(
      draw::line(cx - r * 0.9, cy - r * 0.2, cx + r * 0.9, cy - r * 0.2, palette::kBoardDark.withAlpha(0.5), 5));
}

void addBarrel(std::vector<DrawItem>& items, double cx, double bottom, double w, double h) {
  const double top = bottom - h;
  items.push_back(draw::solid(ellipse(cx, bottom, w * 0.6, w * 0.1), palette::kShadow));
  Path body;
  // The sides bulge because the control points lie further out than the ends: for w = 100 the half
  // width is 42 at the rims and 52.5 halfway down.
  body.moveTo(cx - w * 0.42, top)
      .cubicTo(cx - w * 0.56, top + h * 0.35, cx - w * 0.56, top + h * 0.65, cx - w * 0.42, bottom);
  body.lineTo(cx + w * 0.42, bottom)
      .cubicTo(cx + w * 0.56, top + h * 0.65, cx + w * 0.56, top + h * 0.35, cx + w * 0.42, top);
  body.close();
  items.push_back(horizontalGradient(body, cx - w * 0.55, cx + w * 0.55, palette::kBoardDark, palette::kBoardLight));
  for (double k : {0.16, 0.84}) {
    items.push_back(draw::solid(draw::roundRect(cx, top + h * k, w * 1.04, h * 0.07, 3), palette::kSteelDark));
  }
  for (double k : {-0.25, 0.0, 0.25}) {
    items.push_back(
        draw::line(cx + w * k, top + 4, cx + w * k * 1.15, bottom - 4, palette::kBoardDark.withAlpha(0.4), 2));
  }
  // The lid comes after the staves, whose upper ends it covers; its half width of 0.42 w matches
  // the body's at the top.
  items.push_back(draw::solid(ellipse(cx, top, w * 0.42, w * 0.09), palette::kBoardDark));
  items.push_back(draw::solid(ellipse(cx, top, w * 0.37, w * 0.065), palette::kBoard));
}

void addCrate(std::vector<DrawItem>& items, double cx, double bottom, double size) {
  const double x0 = cx - size / 2, y0 = bottom - size;
  items.push_back(draw::solid(ellipse(cx, bottom, size * 0.62, size * 0.07), palette::kShadow));
  // The boards get seeds 2 to 5, so neighbours differ in tone.
  for (int i = 0; i < 4; ++i) addPlank(items, x0, y0 + i * size / 4, x0 + size, y0 + (i + 1) * size / 4, i + 2);
  const double t = size * 0.12;
  Path frame;
  frame.rect(x0, y0, size, size);
  // The second rectangle, inset by t, makes the frame a band: for a size of 100 it is 12 wide
  // around an opening of 76.
  frame.rect(x0 + t, y0 + t, size - 2 * t, size - 2 * t);
  items.push_back(draw::band(std::move(frame), palette::kBoardDark));
  items.push_back(draw::line(x0 + t, y0 + t, x0 + size - t, y0 + size - t, palette::kBoardDark, t * 0.8));
}

void addRock(std::vector<DrawItem>& items, double cx, double bottom, double w, double h) {
  Path lump;
  lump.moveTo(cx - w / 2, bottom)
      .cubicTo(cx - w * 0.55, bottom - h * 0.7, cx - w * 0.2, bottom - h, cx + w * 0.05, bottom - h);
  lump.cubicTo(cx + w * 0.35, bottom - h, cx + w * 0.56, bottom - h * 0.55, cx + w / 2, bottom).close();
  items.push_back(draw::solid(ellipse(cx, bottom, w * 0.58, h * 0.1), palette::kShadow));
  items.push_back(draw::solid(lump, palette::kStoneDark));
  // The same outline again, lighter and shifted up and left, leaves a strip of the dark one as
  // shade at the right and the foot.
  items.push_back(draw::solid(draw::moved(lump, -w * 0.04, -h * 0.05), palette::kStone));
  items.push_back(draw::solid(ellipse(cx - w * 0.12, bottom - h * 0.7, w * 0.18, h * 0.1), palette::kStoneLight));
}

// One polygon makes three blades of unequal height, the middle one tallest: a size of 10 gives a
// tuft 20 wide and 17 high. It has no shadow.
void addTuft(std::vector<DrawItem>& items, double cx, double bottom, double size, Color color) {
  const double s = size;
  items.push_back(draw::solid(draw::polygon({{cx - s, bottom},
                                             {cx - s * 0.6, bottom - s * 1.3},
                                             {cx - s * 0.25, bottom - s * 0.3},
                                             {cx, bottom - s * 1.7},
                                             {cx + s * 0.3, bottom - s * 0.35},
                                             {cx + s * 0.7, bottom - s * 1.2},
                                             {cx + s, bottom}}),
                              color));
}

}  // namespace assets::art
