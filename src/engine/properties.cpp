/*
 * Maps a property name to its enum value, then reads or writes that property on a node as a
 * double. A caller resolves the name once with propertyNamed and passes the result to getProperty
 * or setProperty. Position, scale, rotation and alpha are plain node fields, while width and
 * height go through functions on the whole node.
 */
#include "engine/properties.h"

#include "engine/bounds.h"

namespace engine {

// Matching is exact and case-sensitive, so "scalex" gives nullopt.
std::optional<Property> propertyNamed(std::string_view name) {
  if (name == "x") return Property::X;
  if (name == "y") return Property::Y;
  if (name == "scaleX") return Property::ScaleX;
  if (name == "scaleY") return Property::ScaleY;
  if (name == "rotation") return Property::Rotation;
  if (name == "alpha") return Property::Alpha;
  if (name == "width") return Property::Width;
  if (name == "height") return Property::Height;
  return std::nullopt;
}

double getProperty(const Node& n, Property p) {
  switch (p) {
    case Property::X:
      return n.x;
    case Property::Y:
      return n.y;
    case Property::ScaleX:
      return n.scaleX;
    case Property::ScaleY:
      return n.scaleY;
    case Property::Rotation:
      return n.rotation;
    case Property::Alpha:
      return n.alpha;
    case Property::Width:
      return width(n);
    case Property::Height:
      return height(n);
  }
  // Reached only when p holds none of the enumerators, since each case returns.
  return 0;
}

void setProperty(Node& n, Property p, double v) {
  switch (p) {
    case Property::X:
      n.x = v;
      break;
    case Property::Y:
      n.y = v;
      break;
    case Property::ScaleX:
      n.scaleX = v;
      break;
    case Property::ScaleY:
      n.scaleY = v;
      break;
    case Property::Rotation:
      n.rotation = v;
      break;
    case Property::Alpha:
      n.alpha = v;
      break;
    case Property::Width:
      setWidth(n, v);
      break;
    case Property::Height:
      setHeight(n, v);
      break;
  }
}

}  // namespace engine
