#pragma once
// Menu cards: the raised cream card that stands for a range on a menu, and the range's small
// picture on it, drawn in the picture's own coordinates.

#include <vector>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/node.h"

namespace assets {

// The card's body centred on (0, 0): a face over a darker lip, on a soft shadow.
void addRaisedCard(std::vector<engine::DrawItem>& items, double width, double height);

struct Thumbnail {
  engine::Vec2 centre = {};  // in the card's space
  double width = 0, height = 0;

  // A point of the picture: (0, 0) is its top left, (width, height) its bottom right.
  engine::Vec2 at(double x, double y) const;
  // The rectangle from (x0, y0) to (x1, y1) of the picture.
  engine::Path box(double x0, double y0, double x1, double y1) const;
};

// The picture seen through a scope: all but the circle round picture point (x, y) shaded, with
// a crosshair and a rim.
void addScopeView(std::vector<engine::DrawItem>& items, const Thumbnail& picture, double x, double y, double radius,
                  engine::Color shade, engine::Color rim);
// A frame in the card's colour that rounds the picture's corners.
void addRoundedCorners(std::vector<engine::DrawItem>& items, const Thumbnail& picture, engine::Color card);

}  // namespace assets
