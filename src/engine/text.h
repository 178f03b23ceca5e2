#pragma once
// A text node: real text drawn in the game's one bold font inside a fixed box.

#include <string>

#include "engine/node.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
  double size = 28;
  Color color = Color::hex(0xffffff);
  TextAlign align = TextAlign::Centre;
  bool bold = true;
};

// The box runs from (0, 0) to (boxWidth, boxHeight) in the node's space; the text is centred
// vertically in it. The box is what bounds and hit tests see, on every back end alike.
class Text : public Node {
 public:
  explicit Text(std::string nodeName = {}, std::string content = {}, double boxWidth = 200, double boxHeight = 40,
                TextStyle style = {});

  std::string text;
  double boxWidth;
  double boxHeight;
  TextStyle style;
};

using TextPtr = std::shared_ptr<Text>;
Text* asText(Node* node);

}  // namespace engine
