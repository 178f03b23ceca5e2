/*
 * Builds the stage's note about the running clock and lays it over the options panel.
 * makePanelClockNote assembles a plate, a stopwatch and two lines of text, then sets followPanel
 * as the clip's pose, which copies position, alpha and visibility from the panel. Everything is
 * drawn in the panel's own coordinates, so the copied x and y are enough to place it.
 */
#include "assets/stages/clock_note.h"

#include <vector>

#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/object_names.h"
#include "engine/clip.h"

namespace assets::stages {
namespace {

constexpr double kNoteY = 248;  // between the panel's exit and close buttons
constexpr double kWidth = 440;
constexpr double kHeight = 64;
constexpr double kIconX = -kWidth / 2 + 30;

std::vector<engine::DrawItem> stopwatchIcon() {
  std::vector<engine::DrawItem> items;
  items.push_back(draw::solid(draw::roundRect(kIconX, kNoteY - 17, 8, 5, 1.5), palette::kGoldLight));
  items.push_back(draw::outline(draw::circle(kIconX, kNoteY + 2, 13), palette::kGoldLight, 3.5));
  items.push_back(draw::line(kIconX, kNoteY + 2, kIconX + 5, kNoteY - 5, palette::kGoldLight, 3));
  return items;
}

// The panel is looked up by name on every call, so no pointer to it is kept. It must share the
// note's parent; without a parent or a panel the note hides.
void followPanel(engine::Clip& note) {
  const engine::Node* root = note.parent();
  const engine::Node* panel = root ? root->child(names::kOptionsPanel) : nullptr;
  if (!panel) {
    note.visible = false;
    return;
  }
  note.x = panel->x;
  note.y = panel->y;
  note.alpha = panel->alpha;
  note.visible = panel->visible;
}

}  // namespace

engine::NodePtr makePanelClockNote() {
  engine::ClipPtr note = draw::everyTick("panelClockNote");
  note->mouseEnabled = false;
  note->mouseChildren = false;
  std::vector<engine::DrawItem> plate;
  plate.push_back(draw::solid(draw::roundRect(0, kNoteY, kWidth, kHeight, 16), palette::kNavyDeep));
  plate.push_back(
      draw::outline(draw::roundRect(0, kNoteY, kWidth - 2, kHeight - 2, 15), palette::kGold.withAlpha(0.5), 2));
  note->addChild(draw::shape("plate", std::move(plate)));
  note->addChild(draw::shape("icon", stopwatchIcon()));
  const char* lines[] = {"THE STAGE CLOCK KEEPS", "RUNNING WHILE THIS IS OPEN"};
  for (int i = 0; i < 2; ++i) {
    // The lines sit at 235 and 261, 13 either side of the plate's middle at 248.
    LabelDef line{.text = lines[i], .x = 22, .y = kNoteY - 13 + 26 * i, .size = 21, .color = palette::kGoldLight};
    note->addChild(makeLabel(line));
  }
  draw::takeNoInput(*note);
  note->setPose([](engine::Clip& clip, int) { followPanel(clip); });
  return note;
}

}  // namespace assets::stages
