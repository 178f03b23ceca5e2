#pragma once
// The desktop window: a resizable, high-DPI aware SDL window whose frame Cairo paints into memory
// the window keeps, handing the pixels that changed to a streaming texture, with the logical
// screen letterboxed inside it.

#include <SDL.h>
#include <cairo.h>

#include <memory>

#include "engine/log.h"
#include "engine/node.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/desktop/desktop_input.h"

namespace platform {

class Window {
 public:
  // Opens the window at the logical screen's size shrunk to fit the display; null (logged) on failure.
  static std::unique_ptr<Window> open(const char* title, engine::Log& log);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Paints the trees at the window's present pixel size and shows them, unless the frame would
  // look as the one on screen does; tells whether it presented.
  bool present(const engine::Node& root, const engine::Node* overlay = nullptr, const engine::Node* topmost = nullptr);
  // The next present paints whatever it finds (the window's pixels were lost or exposed).
  void forgetFrame() { frames_.forget(); }
  // The renderer lost its textures as well: the next present makes its texture anew.
  void forgetTexture();
  // What the last present cost: the check, the painting and the hand-over to SDL.
  const FrameCost& lastCost() const { return frames_.lastCost(); }
  double lastPresentMs() const { return presentMs_; }
  // The window's size now, in window units and in pixels.
  ViewSize viewSize() const;

  bool fullscreen() const;
  // Enters desktop fullscreen, or goes back to the windowed size it had before.
  void toggleFullscreen();
  void leaveFullscreen();

 private:
  Window(SDL_Window* window, SDL_Renderer* renderer, engine::Log& log);
  // A texture of exactly that pixel size; false when SDL could not make one.
  bool fitTexture(int pixelWidth, int pixelHeight);

  SDL_Window* window_;
  SDL_Renderer* sdlRenderer_;
  engine::Log& log_;
  SDL_Texture* texture_ = nullptr;
  // The frame as last painted, the same size as the texture; each frame paints what changed.
  cairo_surface_t* frame_ = nullptr;
  int textureWidth_ = 0;
  int textureHeight_ = 0;
  int windowedWidth_ = 0;
  int windowedHeight_ = 0;
  int windowedX_ = SDL_WINDOWPOS_CENTERED;
  int windowedY_ = SDL_WINDOWPOS_CENTERED;
  // Cairo paints on the CPU, so a frame is painted in bands on several cores.
  FrameRenderer frames_;
  double presentMs_ = 0;
};

}  // namespace platform
