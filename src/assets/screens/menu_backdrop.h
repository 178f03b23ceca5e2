#pragma once
// The backdrop of the menu screens: one look, so the menus read as one place.

#include <string>

#include "engine/node.h"

namespace assets {

// A full-screen backdrop that takes no input: evening-blue sky, faint target rings and a
// silhouette of the range along the bottom.
engine::NodePtr makeMenuBackdrop(const std::string& name);

}  // namespace assets
