#pragma once
// The numeric node properties that tweens and test set-up address by name.

#include <optional>
#include <string_view>

#include "engine/node.h"

namespace engine {

enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha, Width, Height };

std::optional<Property> propertyNamed(std::string_view name);
double getProperty(const Node& node, Property property);
void setProperty(Node& node, Property property, double value);

}  // namespace engine
