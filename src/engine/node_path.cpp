/*
 * Looks nodes up by name and builds the paths that lead to them. findPath follows one name per
 * level, taking the first child that matches, whereas the searches walk the whole subtree depth
 * first. Paths leave out the root's own name, so what findAllPaths and pathOf return can be passed
 * to findPath, provided sibling names are unique and names contain no slash.
 */
#include "engine/node_path.h"

namespace engine {

Node* findPath(Node& root, std::string_view path) {
  if (path == "root") return &root;
  Node* node = &root;
  size_t start = 0;
  // The bound includes path.size() so that a trailing slash yields an empty part and fails, as
  // "a//b" does.
  while (node && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty()) return nullptr;
    node = node->child(part);
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return node == &root ? nullptr : node;
}

Node* findByName(Node& root, std::string_view name) {
  for (const NodePtr& c : root.children()) {
    // A child is tested before its descendants, and these before its next sibling.
    if (c->name == name) return c.get();
    if (Node* found = findByName(*c, name)) return found;
  }
  return nullptr;
}

namespace {
void collect(Node& node, const std::string& prefix, std::string_view name, std::vector<std::string>& out) {
  for (const NodePtr& c : node.children()) {
    const std::string path = prefix.empty() ? c->name : prefix + "/" + c->name;
    if (c->name == name) out.push_back(path);
    collect(*c, path, name, out);
  }
}
}  // namespace

std::vector<std::string> findAllPaths(Node& root, std::string_view name) {
  std::vector<std::string> out;
  collect(root, "", name, out);
  return out;
}

std::string pathOf(const Node& node, const Node& root) {
  std::string path;
  for (const Node* n = &node; n; n = n->parent()) {
    if (n == &root) return path;
    path = path.empty() ? n->name : n->name + "/" + path;
  }
  // The root itself also gives "", so an empty result does not tell the two cases apart.
  return "";
}

}  // namespace engine
