#pragma once
// The game in a browser: canvas, touches, WebAudio, the page's storage, vibration and the house ads,
// and the loop that runs sixty fixed steps a second on animation frames whatever the screen's
// refresh rate. While the page is hidden, unfocused or turned to portrait nothing runs and no
// time passes; while an ad card is up only the card moves and takes the touches.

#include <memory>
#include <string>

#include "engine/frame_digest.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "platform/ads/house_ads.h"
#include "platform/backing_density.h"
#include "platform/layers/frame_plan.h"
#include "platform/pause_gate.h"
#include "platform/session/game_session.h"
#include "platform/web/canvas2d_canvas.h"
#include "platform/web/console_log.h"
#include "platform/web/page_store.h"
#include "platform/web/screen_wake.h"
#include "platform/web/step_clock.h"
#include "platform/web/web_audio_sound.h"
#include "platform/web/web_input.h"
#include "platform/web/web_vibration.h"

namespace platform {

class WebApp {
 public:
  // Opens the services and launches the game; with testMode every service call is recorded
  // for the page's test seam.
  explicit WebApp(bool testMode);
  ~WebApp();
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // One animation frame: the steps that are due, then a new picture if anything drawn changed.
  void frame(double timestampMs);
  // Draws the whole current picture at once, changed or not.
  void draw();
  // The canvas's pixel size and where it stands in the page.
  void setView(int pixelWidth, int pixelHeight, double left, double top, double pixelsPerCss);

  // A finger's change, in page CSS pixels; dropped while paused, except a lift.
  void touch(TouchPhase phase, double identifier, double pageX, double pageY);
  // The left mouse button or a move, in page CSS pixels.
  void mouse(MousePhase phase, double pageX, double pageY);
  // A key by its KeyboardEvent.code; dropped while paused or behind an ad card.
  KeyAnswer key(const std::string& code, bool down, bool repeat);
  // The game pad on this animation frame.
  void pad(const PadState& state);
  // The page was hidden (the save is flushed then) or shown again.
  void setVisible(bool visible);
  void setFocused(bool focused);
  // The device is held upright, behind the turn-your-device card.
  void setPortrait(bool portrait);
  bool paused() const { return pause_.paused(); }

  // The test seam's answers, one line of JSON each, as marksman-sim gives them.
  std::string stateJson();
  // get, point, find, target, handlers and store, each with its argument.
  std::string getJson(const std::string& path);
  std::string pointJson(const std::string& path);
  std::string findJson(const std::string& name);
  // While an ad card is up it takes every touch, so no object of the game is reached: null.
  std::string targetJson(double x, double y);
  std::string handlersJson(const std::string& path);
  std::string storeJson();
  // {"x", "y"}: the page CSS pixel of a logical screen point.
  std::string screenToPageJson(double x, double y);

  // Device pixels per CSS pixel the canvas holds on a screen of that devicePixelRatio.
  double backingRatio(double devicePixelRatio) const { return density_.chosen(devicePixelRatio); }

  // Whether screen objects are kept as layers from frame to frame.
  void keepLayers(bool keep) { canvas_.keepLayers(keep); }

  // The canvas, for figures about the last frame.
  const Canvas2dCanvas& canvas() const { return canvas_; }

 private:
  void updatePause();
  // The screen stays awake while a screen with the fire button plays.
  void updateWake();
  // Judges the frame that ended at this timestamp, and sizes the canvas again when its density
  // is lowered.
  void judgeFrame(double timestampMs);
  // Draws the picture when it would differ from the one on the canvas, and counts the frame
  // for the statistics overlay.
  void present();
  // Input while an ad card is up: a lift taps the card, and nothing reaches the game.
  void touchCard(bool lifted, double pageX, double pageY);
  engine::Runtime& runtime() { return session_->runtime(); }

  ConsoleLog log_;
  std::unique_ptr<WebAudioSound> sound_;
  std::unique_ptr<WebVibration> vibration_;
  std::unique_ptr<HouseAds> ads_;
  std::unique_ptr<PageStore> store_;
  engine::Random random_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<WebInput> input_;
  Canvas2dCanvas canvas_;
  // Each frame's screen objects, and how its layers are shown.
  engine::TreeSurvey survey_;
  FramePlan plan_;
  engine::FrameWatch watch_;
  StepClock clock_;
  int pixelWidth_ = 0;
  int pixelHeight_ = 0;
  bool visible_ = true;
  bool focused_ = true;
  bool portrait_ = false;
  PauseGate pause_;
  ScreenWake wake_;
  bool redraw_ = true;
  bool drewFirstFrame_ = false;
  BackingDensity density_;
  double lastFrameMs_ = 0;
  bool drewLastFrame_ = false;
  bool heldBack_ = false;
  int screen_ = -1;
  double screenSinceMs_ = 0;
};

}  // namespace platform
