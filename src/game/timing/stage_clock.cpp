#include "game/timing/stage_clock.h"

#include "assets/layout.h"
#include "assets/object_names.h"
#include "engine/clip.h"
#include "game/kernel/handler_names.h"
#include "game/kernel/placed_objects.h"
#include "game/stages/stage_table.h"

namespace game {
namespace {

namespace frames = assets::frames;
namespace names = assets::names;

void stop(engine::Clip& clip) { clip.stop(); }

void showResultPanel(GameRoot& game) { setY(game, assets::names::kResultPanel, assets::layout::kResultY); }

bool onScoredStage(GameRoot& game) {
  const StageRow* row = stageRow(game.screens().current());
  return row && row->scored();
}

void wireClock(GameRoot& game, engine::Clip& clock) {
  clock.setFrameScript(1, stop);
  clock.setFrameScript(frames::kStageClock, [&game](engine::Clip& c) {
    c.stop();
    showResultPanel(game);
  });
}

void wireCounter(GameRoot& game, engine::Clip& counter) {
  for (int frame = 1; frame <= frames::kShots; ++frame) counter.setFrameScript(frame, stop);
  // The tenth shot spends the fire button; the counter itself plays on to the panel.
  counter.setFrameScript(frames::kShots + 1, [&game](engine::Clip&) {
    if (engine::Clip* fire = engine::asClip(game.find(assets::names::kFireButtonClip))) fire->gotoAndStop(2);
  });
  counter.setFrameScript(frames::kShotCounter, [&game](engine::Clip& c) {
    c.stop();
    showResultPanel(game);
  });
}

// Each banner carries its own click handler on its button, registered by its first frame. Both
// answer to the one name tm2Click but each hides its own banner, so the handler lives on the
// button rather than in the catalogue, whose names hold one function each.
void wireBanner(GameRoot& game, engine::Clip& banner, const char* button, bool startsClock) {
  banner.setFrameScript(1, [&game, button, startsClock](engine::Clip& b) {
    engine::Node* target = b.child(button);
    if (!target) return;
    const std::string name = b.name;
    target->handlers(engine::EventKind::Click).add({handlers::kTm2Click.str(), [&game, name, startsClock] {
                                                      if (startsClock) playClip(game, assets::names::kStageClock);
                                                      setY(game, name, assets::layout::kBannerHiddenY);
                                                    }});
  });
}

template <typename Wire>
void hook(GameRoot& game, const char* name, Wire wire) {
  game.screens().onCreate(name, [&game, wire](engine::Node& node) {
    engine::Clip* clip = engine::asClip(&node);
    if (clip && onScoredStage(game)) wire(*clip);
  });
}

}  // namespace

void attachStageClockHooks(GameRoot& game) {
  hook(game, assets::names::kStageClock, [&game](engine::Clip& c) { wireClock(game, c); });
  hook(game, assets::names::kShotCounter, [&game](engine::Clip& c) { wireCounter(game, c); });
  hook(game, names::kTimeBanner, [&game](engine::Clip& c) { wireBanner(game, c, names::kStartButton, true); });
  hook(game, names::kHowToBanner, [&game](engine::Clip& c) { wireBanner(game, c, names::kHowToButton, false); });
}

}  // namespace game
