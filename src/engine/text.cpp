/*
 * Builds text nodes and downcasts to them by the node's kind, answering null for null or another
 * kind.
 */
#include "engine/text.h"

namespace engine {

Text::Text(std::string nodeName, std::string content, double w, double h, TextStyle s)
    : Node(NodeKind::Text, std::move(nodeName)), text(std::move(content)), boxWidth(w), boxHeight(h), style(s) {}

Text* asText(Node* node) { return node && node->kind() == NodeKind::Text ? static_cast<Text*>(node) : nullptr; }

}  // namespace engine
