#pragma once
// Reaching nodes by name: paths are chains of names from the root, separated by '/'.

#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

namespace engine {

// The node at the path below root ("mc_scene/mc_in/t1"), or null. "root" names the root.
Node* findPath(Node& root, std::string_view path);
// The first node of that name in tree order (root excluded), or null.
Node* findByName(Node& root, std::string_view name);
// The paths of every node whose own name is `name`, in tree order.
std::vector<std::string> findAllPaths(Node& root, std::string_view name);
// The path of node below root, or "" when node is not below it.
std::string pathOf(const Node& node, const Node& root);

}  // namespace engine
