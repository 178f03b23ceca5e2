#include "platform/web/web_app.h"

#include <emscripten.h>

#include <cstdint>

#include "assets/object_names.h"
#include "engine/node_path.h"
#include "engine/render.h"
#include "platform/seam/queries.h"

namespace platform {
namespace {

EM_JS(double, marksman_random_seed, (), {
  if (typeof crypto != 'undefined' && crypto.getRandomValues) {
    var words = new Uint32Array(2);
    crypto.getRandomValues(words);
    return words[0] * 4294967296 + words[1];
  }
  return Math.floor(Math.random() * 9007199254740991);
});

// The page learns that the game has shown itself (its loading card goes, tests may start), once
// the frame is on the canvas: a worker may draw it a little later.
EM_JS(void, marksman_first_frame_drawn, (), {
  Module.marksmanCanvas.afterDrawn(function() {
    if (Module.onFirstFrame) Module.onFirstFrame();
  });
});

// Whether the canvas can take a frame now: its worker may still be drawing the ones before.
EM_JS(int, marksman_canvas_ready, (), { return Module.marksmanCanvas.ready() ? 1 : 0; });

// One frame's figures for the page's statistics overlay (F3).
EM_JS(void, marksman_frame_stats, (int drew, double checkMs, double paintMs, double presentMs, int layersDrawn),
      { Module.marksmanStats.count(drew, checkMs, paintMs, presentMs, layersDrawn); });

// The canvas is sized again, at the density the program now chooses.
EM_JS(void, marksman_resize_canvas, (), { Module.marksmanBrowser.resize(); });

std::string line(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

WebApp::WebApp(bool testMode) : random_(static_cast<std::uint64_t>(marksman_random_seed())) {
  sound_ = std::make_unique<WebAudioSound>();
  vibration_ = WebVibration::openIfPresent();
  ads_ = std::make_unique<HouseAds>();

  session_ = std::make_unique<GameSession>(
      SessionParts{.services = {.sound = sound_.get(), .vibration = vibration_.get(), .log = &log_, .random = &random_},
                   .openStore = [this](engine::Log& log) -> engine::Store& { return *(store_ = PageStore::open(log)); },
                   .houseAds = ads_.get(),
                   .recorded = testMode});
  input_ = std::make_unique<WebInput>(runtime());
}

WebApp::~WebApp() {
  // The game's handlers reach every service, so it goes before any of them.
  input_.reset();
  session_->endGame();
  // The store logs through the recorders, so it goes first.
  if (store_) store_->flush();
  store_.reset();
  session_.reset();
  ads_.reset();
}

void WebApp::frame(double timestampMs) {
  // The sounds are made after the first frame, a step a frame, so the page shows itself first.
  if (drewFirstFrame_ && !sound_->ready() && sound_->prepare() && !sound_->hasAudio()) {
    session_->services().log->write("No WebAudio in this browser: playing without sound");
  }
  if (pause_.paused()) {
    clock_.reset();
    lastFrameMs_ = 0;
    // Still shown (under the turn-your-device card, say), so it keeps up with the canvas's size.
    if (redraw_) present();
    return;
  }
  judgeFrame(timestampMs);
  const int steps = clock_.advance(timestampMs);
  if (!ads_->showing()) input_->update(timestampMs);
  runtime().deliverDeferred();
  for (int i = 0; i < steps; ++i) {
    ads_->advance(StepClock::kStepMs);
    runtime().deliverDeferred();
    // The game stands still behind a card; the card itself moves on.
    if (!ads_->showing()) runtime().step(StepClock::kStepMs);
  }
  if (steps > 0) updateWake();
  // The picture changes only in a step or an event, so other frames keep the last one.
  drewLastFrame_ = false;
  heldBack_ = false;
  if (steps == 0 && !redraw_) return;
  if (marksman_canvas_ready() == 0) {
    // Drawn at the next frame that can, with whatever the steps between changed.
    heldBack_ = true;
    redraw_ = true;
    return;
  }
  present();
}

void WebApp::judgeFrame(double timestampMs) {
  const int screen = session_->game().screens().current();
  if (screen != screen_) {
    screen_ = screen;
    screenSinceMs_ = timestampMs;
  }
  const double interval = lastFrameMs_ > 0 ? timestampMs - lastFrameMs_ : 0;
  lastFrameMs_ = timestampMs;
  if (density_.frame(interval, drewLastFrame_, timestampMs - screenSinceMs_, heldBack_)) marksman_resize_canvas();
}

void WebApp::draw() {
  watch_.forget();
  present();
}

void WebApp::present() {
  redraw_ = false;
  const double start = emscripten_get_now();
  const engine::Node* overlay = ads_->showing() ? &ads_->overlay() : nullptr;
  // The canvas still holds the last frame: one that would look the same is not drawn at all.
  const bool changed = watch_.changed(runtime().root(), overlay, pixelWidth_, pixelHeight_);
  const double checked = emscripten_get_now();
  if (!changed) {
    marksman_frame_stats(0, checked - start, 0, 0, 0);
    return;
  }
  const engine::Letterbox& fit = input_->view().fit;
  const engine::Rect view = engine::shownView(fit);
  survey_.clear();
  if (overlay) engine::surveyTree(*overlay, view, survey_);
  engine::surveyTree(runtime().root(), view, survey_);
  // The first frame is drawn directly: the page shows itself sooner than if it made every
  // layer first.
  if (drewFirstFrame_) {
    plan_.make(survey_, engine::deviceTransform(fit), pixelWidth_, pixelHeight_, canvas_.skills());
  } else {
    plan_.makeEmpty();
  }
  canvas_.beginFrame(pixelWidth_, pixelHeight_, fit, drewFirstFrame_ ? &plan_ : nullptr);
  engine::renderTree(runtime().root(), canvas_, view, view, survey_);
  if (overlay) engine::renderTree(*overlay, canvas_, view, view, survey_);
  const double painted = emscripten_get_now();
  canvas_.endFrame();
  drewLastFrame_ = true;
  marksman_frame_stats(1, checked - start, painted - checked, emscripten_get_now() - painted, canvas_.layersDrawn());
  if (!drewFirstFrame_) {
    drewFirstFrame_ = true;
    marksman_first_frame_drawn();
  }
}

void WebApp::setView(int pixelWidth, int pixelHeight, double left, double top, double pixelsPerCss) {
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;
  input_->setView({left, top, pixelsPerCss, engine::fitLetterbox(pixelWidth, pixelHeight)});
  // Sizing a canvas clears it.
  watch_.forget();
  redraw_ = true;
}

void WebApp::touch(TouchPhase phase, double identifier, double pageX, double pageY) {
  // The game is not looking while paused; a lift still lets the finger go.
  if (pause_.paused() && phase != TouchPhase::End && phase != TouchPhase::Cancel) return;
  if (ads_->showing()) {
    touchCard(phase == TouchPhase::End, pageX, pageY);
    return;
  }
  input_->touch(phase, identifier, pageX, pageY);
  runtime().deliverDeferred();
  redraw_ = true;
}

void WebApp::mouse(MousePhase phase, double pageX, double pageY) {
  if (pause_.paused() && phase != MousePhase::Up) return;
  if (ads_->showing()) {
    touchCard(phase == MousePhase::Up, pageX, pageY);
    return;
  }
  input_->mouse(phase, pageX, pageY);
  runtime().deliverDeferred();
  if (phase != MousePhase::Move) redraw_ = true;
}

KeyAnswer WebApp::key(const std::string& code, bool down, bool repeat) {
  if (pause_.paused()) return KeyAnswer::NotTheGames;
  if (ads_->showing()) {
    // Keys held when the card came up are let go, as fingers are.
    input_->cancelAll();
    runtime().deliverDeferred();
    return KeyAnswer::NotTheGames;
  }
  const KeyAnswer answer = input_->key(code, down, repeat);
  runtime().deliverDeferred();
  if (answer != KeyAnswer::NotTheGames) redraw_ = true;
  return answer;
}

void WebApp::pad(const PadState& state) {
  if (pause_.paused() && state.connected) return;
  if (ads_->showing()) {
    input_->cancelAll();
    runtime().deliverDeferred();
    return;
  }
  input_->pad(state);
  runtime().deliverDeferred();
}

void WebApp::touchCard(bool lifted, double pageX, double pageY) {
  if (lifted) ads_->tap(input_->pageToLogical(pageX, pageY));
  // Fingers held when the card came up are let go, so nothing stays pressed behind it.
  input_->cancelAll();
  runtime().deliverDeferred();
  redraw_ = true;
}

void WebApp::setVisible(bool visible) {
  visible_ = visible;
  // The page may never come back; what was saved must be stored now.
  if (!visible) store_->flush();
  updatePause();
}

void WebApp::setFocused(bool focused) {
  focused_ = focused;
  updatePause();
}

void WebApp::setPortrait(bool portrait) {
  portrait_ = portrait;
  updatePause();
}

void WebApp::updatePause() {
  const bool changed = pause_.update(!visible_ || !focused_ || portrait_, *sound_, *input_, clock_);
  if (changed) runtime().deliverDeferred();
  updateWake();
  if (!changed || pause_.paused()) return;
  // The browser may have dropped the canvas's pixels while the page was away.
  watch_.forget();
  redraw_ = true;
}

void WebApp::updateWake() {
  const bool playing =
      !pause_.paused() && !ads_->showing() &&
      engine::findPath(runtime().root(),
                       assets::names::kPath<assets::names::kFireButtonClip, assets::names::kFireButton>);
  wake_.want(playing);
}

std::string WebApp::stateJson() { return line(platform::stateJson(session_->game(), session_->takeActivity())); }

std::string WebApp::getJson(const std::string& path) { return line(nodeJson(runtime().root(), path)); }

std::string WebApp::pointJson(const std::string& path) { return line(drawnPointJson(runtime().root(), path)); }

std::string WebApp::findJson(const std::string& name) { return line(platform::findJson(runtime().root(), name)); }

std::string WebApp::targetJson(double x, double y) {
  if (ads_->showing()) return line(nullptr);
  return line(platform::targetJson(runtime(), {x, y}));
}

std::string WebApp::handlersJson(const std::string& path) { return line(platform::handlersJson(runtime(), path)); }

std::string WebApp::storeJson() { return line(platform::storeJson(*store_)); }

std::string WebApp::screenToPageJson(double x, double y) {
  return line(platform::pointJson(input_->logicalToPage({x, y})));
}

}  // namespace platform
