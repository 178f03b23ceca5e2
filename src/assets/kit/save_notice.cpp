/*
 * Builds the save card in two layouts: a centred card with its words stacked over a button or a
 * closing hint, and a compact strip with the words beside the button. Both wrap the body into
 * lines first, work out their height from the number of lines, then walk a y downward, placing
 * each label by its centre. The height sum and the steps of y must change together, or the words
 * drift off the card.
 */
#include "assets/kit/save_notice.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "assets/kit/button.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/object_names.h"

namespace assets {
namespace {

constexpr double kTitleSize = 24;
constexpr double kBodySize = 20;
constexpr double kLineHeight = 26;
constexpr double kPad = 16;
constexpr double kButtonHeight = 48;

// The words of text in lines no wider than width at the body's size.
std::vector<std::string> wrapped(const std::string& text, double width) {
  // Greedy wrapping: a word joins the line while the measured result still fits. Reading by words
  // drops line breaks and runs of spaces, and an empty text gives no lines.
  std::vector<std::string> lines;
  std::istringstream words(text);
  std::string word;
  std::string line;
  while (words >> word) {
    const std::string longer = line.empty() ? word : line + " " + word;
    // The check for an empty line lets a single word wider than the width stand alone on its line,
    // rather than pushing an empty line before it.
    if (!line.empty() && textWidth(longer, kBodySize) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

namespace {

// The strip: title and lines left-aligned, the button at the right end, all centred on its height.
engine::NodePtr makeStrip(const SaveNoticeDef& def) {
  const double buttonWidth = 180;
  // Three margins: left of the words, between words and button, and right of the button. At a
  // width of 360 that leaves 132 for the words.
  const double inner = def.width - 3 * kPad - buttonWidth;
  // The strip fills a gap in a panel, so its margins are half the card's.
  const std::vector<std::string> lines = wrapped(def.body, inner);
  const double text = kTitleSize + kLineHeight * static_cast<double>(lines.size());
  // The button sets the least height: with one line the text takes 50 and the strip 66, with none
  // the button's 48 makes it 64.
  const double height = std::max(text, kButtonHeight) + kPad;
  engine::NodePtr card = engine::makeSprite(def.name);
  card->x = def.x;
  card->y = def.y;
  std::vector<engine::DrawItem> items;
  const engine::Path body = draw::roundRect(0, 0, def.width, height, 14);
  items.push_back(draw::solid(body, palette::kNavyDeep.withAlpha(0.92)));
  items.push_back(draw::outline(body, palette::kRed, 3));
  card->addChild(draw::shape("card", std::move(items)));
  const double left = -def.width / 2 + kPad;
  double y = -text / 2 + kTitleSize / 2;
  card->addChild(makeLabel({.name = "title",
                            .text = def.title,
                            .x = left,
                            .y = y,
                            .width = inner,
                            .size = kTitleSize - 4,
                            .color = palette::kRedLight,
                            .align = engine::TextAlign::Left}));
  y += kTitleSize / 2 + kLineHeight / 2;
  for (const auto& line : lines) {
    card->addChild(makeLabel({.text = line,
                              .x = left,
                              .y = y,
                              .width = inner,
                              .size = kBodySize,
                              .color = palette::kCream,
                              .align = engine::TextAlign::Left}));
    y += kLineHeight;
  }
  card->addChild(makeButton({.name = names::kSaveRetry,
                             .label = def.action,
                             .x = def.width / 2 - kPad - buttonWidth / 2,
                             .width = buttonWidth,
                             .height = kButtonHeight,
                             .radius = kButtonHeight / 2,
                             .labelSize = 22,
                             .style = buttons::kOrange}));
  return card;
}

}  // namespace

engine::NodePtr makeSaveNotice(const SaveNoticeDef& def) {
  // The strip reads neither warning nor whether action is empty: it is red and has its button
  // either way.
  if (def.compact) return makeStrip(def);
  const double inner = def.width - 2 * kPad;
  const std::vector<std::string> lines = wrapped(def.body, inner);
  // A gap of 8 and the button, or one line's height for the closing hint. Two body lines with a
  // button give 16 + 24 + 8 + 52 + 56 + 16 = 172.
  const double actionHeight = def.action.empty() ? kLineHeight : kButtonHeight + kPad / 2;
  const double height = kPad + kTitleSize + 8 + kLineHeight * static_cast<double>(lines.size()) + actionHeight + kPad;
  const double top = -height / 2;

  engine::NodePtr card = engine::makeSprite(def.name);
  card->x = def.x;
  card->y = def.y;
  const engine::Color accent = def.warning ? palette::kRed : palette::kGreen;
  std::vector<engine::DrawItem> items;
  const engine::Path body = draw::roundRect(0, 0, def.width, height, 18);
  items.push_back(draw::solid(draw::moved(body, 0, 4), palette::kShadow));
  items.push_back(draw::solid(body, palette::kNavyDeep.withAlpha(0.92)));
  items.push_back(draw::outline(body, accent, 3));
  card->addChild(draw::shape("card", std::move(items)));

  double y = top + kPad + kTitleSize / 2;
  card->addChild(makeLabel({.name = "title",
                            .text = def.title,
                            .y = y,
                            .width = inner,
                            .size = kTitleSize,
                            .color = def.warning ? palette::kRedLight : palette::kGreenLight}));
  y += kTitleSize / 2 + 8 + kLineHeight / 2;
  for (const auto& line : lines) {
    card->addChild(makeLabel({.text = line, .y = y, .width = inner, .size = kBodySize, .color = palette::kCream}));
    y += kLineHeight;
  }
  if (def.action.empty()) {
    card->addChild(makeLabel({.text = "TAP TO CLOSE", .y = y, .size = 16, .color = palette::kMuted}));
    // A tap anywhere on the card closes it, so the card itself is the only target.
    card->mouseChildren = false;
  } else {
    // y now stands at the centre of the line after the last, so half a line is taken off to reach
    // the text's foot before the gap and half the button are added. With two lines y is 27 and the
    // button's centre 46, which leaves 16 below it.
    card->addChild(makeButton({.name = names::kSaveRetry,
                               .label = def.action,
                               .y = y - kLineHeight / 2 + kPad / 2 + kButtonHeight / 2,
                               .width = 200,
                               .height = kButtonHeight,
                               .radius = kButtonHeight / 2,
                               .labelSize = 22,
                               .style = buttons::kOrange}));
  }
  return card;
}

}  // namespace assets
