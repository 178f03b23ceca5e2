// The web page's program: builds the game on the web back end and runs it on animation frames.
// The page's JavaScript (browser.js, the page shell) calls the marksman_* functions below.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "platform/web/web_app.h"

namespace {

std::unique_ptr<platform::WebApp> app;
// The last seam answer, kept until the next so JavaScript can read it.
std::string answer;

EM_JS(int, marksman_test_mode, (), { return new URLSearchParams(window.location.search).get('test') == '1' ? 1 : 0; });

EM_JS(void, marksman_start_page, (), {
  Module.marksmanBrowser.start(document.getElementById('canvas'));
  if (Module.onStarted) Module.onStarted();
});

EM_BOOL onAnimationFrame(double timestampMs, void*) {
  app->frame(timestampMs);
  return EM_TRUE;
}

const char* give(std::string json) {
  answer = std::move(json);
  return answer.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void marksman_view(int width, int height, double left, double top, double pixelsPerCss) {
  if (app) app->setView(width, height, left, top, pixelsPerCss);
}

EMSCRIPTEN_KEEPALIVE void marksman_touch(int phase, double identifier, double x, double y) {
  if (app && phase >= 0 && phase <= 3) app->touch(static_cast<platform::TouchPhase>(phase), identifier, x, y);
}

EMSCRIPTEN_KEEPALIVE void marksman_mouse(int phase, double x, double y) {
  if (app && phase >= 0 && phase <= 2) app->mouse(static_cast<platform::MousePhase>(phase), x, y);
}

// Answers what the page does with the key: 0 leaves it to the browser, 1 the game took it, 2 it
// was Escape where the screen has no way back.
EMSCRIPTEN_KEEPALIVE int marksman_key(const char* code, int down, int repeat) {
  if (!app || !code) return 0;
  return static_cast<int>(app->key(code, down != 0, repeat != 0));
}

EMSCRIPTEN_KEEPALIVE void marksman_pad(int connected, double x, double y, int fire, double trigger) {
  if (app) app->pad({connected != 0, {x, y}, fire != 0, trigger});
}

EMSCRIPTEN_KEEPALIVE void marksman_visible(int visible) {
  if (app) app->setVisible(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void marksman_focused(int focused) {
  if (app) app->setFocused(focused != 0);
}

EMSCRIPTEN_KEEPALIVE void marksman_portrait(int portrait) {
  if (app) app->setPortrait(portrait != 0);
}

// Device pixels per CSS pixel for the canvas on a screen of that devicePixelRatio.
EMSCRIPTEN_KEEPALIVE double marksman_backing_ratio(double devicePixelRatio) {
  return app ? app->backingRatio(devicePixelRatio) : devicePixelRatio;
}

// Draws the current picture at once (the bench times it).
EMSCRIPTEN_KEEPALIVE void marksman_draw() {
  if (app) app->draw();
}

// With 0 every layer is drawn afresh each frame: the picture that kept layers must match.
EMSCRIPTEN_KEEPALIVE void marksman_keep_layers(int keep) {
  if (app) app->keepLayers(keep != 0);
}

// Screen objects the last frame drew directly, not as layers, because they kept changing.
EMSCRIPTEN_KEEPALIVE int marksman_restless_layers() { return app ? app->canvas().restlessLayers() : 0; }

EMSCRIPTEN_KEEPALIVE const char* marksman_seam_state() { return give(app->stateJson()); }
EMSCRIPTEN_KEEPALIVE const char* marksman_seam_get(const char* path) { return give(app->getJson(path)); }
EMSCRIPTEN_KEEPALIVE const char* marksman_seam_point(const char* path) { return give(app->pointJson(path)); }
EMSCRIPTEN_KEEPALIVE const char* marksman_seam_find(const char* name) { return give(app->findJson(name)); }
EMSCRIPTEN_KEEPALIVE const char* marksman_seam_target(double x, double y) { return give(app->targetJson(x, y)); }
EMSCRIPTEN_KEEPALIVE const char* marksman_seam_handlers(const char* path) { return give(app->handlersJson(path)); }
EMSCRIPTEN_KEEPALIVE const char* marksman_seam_store() { return give(app->storeJson()); }
EMSCRIPTEN_KEEPALIVE const char* marksman_seam_screen_to_page(double x, double y) {
  return give(app->screenToPageJson(x, y));
}

}  // extern "C"

int main() {
  app = std::make_unique<platform::WebApp>(marksman_test_mode() != 0);
  marksman_start_page();
  emscripten_request_animation_frame_loop(onAnimationFrame, nullptr);
  return 0;
}
