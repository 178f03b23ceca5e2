/*
 * Adds the layers of a menu card to a caller's draw list, where later items cover earlier ones.
 * The Thumbnail helpers turn picture coordinates into card coordinates for the scope view and the
 * corner frame.
 */
#include "assets/kit/menu_card.h"

#include <utility>

#include "assets/kit/draw.h"
#include "assets/kit/palette.h"

namespace assets {

void addRaisedCard(std::vector<engine::DrawItem>& items, double width, double height) {
  // The face and the lip are each 10 short and sit 5 above and below the middle, so together they
  // fill the height exactly: at 200 the face spans -100 to 90 and the lip -90 to 100.
  const double lip = 10, faceH = height - lip;
  draw::addShadow(items, draw::roundRect(0, lip / 2, width, faceH, 24), 10);
  items.push_back(draw::solid(draw::roundRect(0, lip / 2, width, faceH, 24), palette::kCreamShade));
  items.push_back(draw::solid(draw::roundRect(0, -lip / 2, width, faceH, 24), palette::kCream));
}

engine::Vec2 Thumbnail::at(double x, double y) const { return {centre.x - width / 2 + x, centre.y - height / 2 + y}; }

engine::Path Thumbnail::box(double x0, double y0, double x1, double y1) const {
  engine::Path p;
  p.rect(centre.x - width / 2 + x0, centre.y - height / 2 + y0, x1 - x0, y1 - y0);
  return p;
}

void addScopeView(std::vector<engine::DrawItem>& items, const Thumbnail& picture, double x, double y, double radius,
                  engine::Color shade, engine::Color rim) {
  const engine::Vec2 c = picture.at(x, y);
  engine::Path scope = picture.box(0, 0, picture.width, picture.height);
  // The circle inside the rectangle leaves a hole in the shade, so what was drawn before shows
  // through it.
  scope.circle(c.x, c.y, radius);
  items.push_back(draw::band(std::move(scope), shade));
  items.push_back(draw::line(c.x - radius, c.y, c.x + radius, c.y, palette::kInk, 2));
  items.push_back(draw::line(c.x, c.y - radius, c.x, c.y + radius, palette::kInk, 2));
  items.push_back(draw::outline(draw::circle(c.x, c.y, radius), rim, 4));
}

void addRoundedCorners(std::vector<engine::DrawItem>& items, const Thumbnail& picture, engine::Color card) {
  // Reaches 4 beyond the picture on each side, which also hides artwork that spills over by that
  // much. It must be added after the picture.
  engine::Path frame = picture.box(-4, -4, picture.width + 4, picture.height + 4);
  frame.roundedRect(picture.centre.x - picture.width / 2, picture.centre.y - picture.height / 2, picture.width,
                    picture.height, 16);
  items.push_back(draw::band(std::move(frame), card));
}

}  // namespace assets
