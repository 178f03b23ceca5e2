#include "platform/desktop/window.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/logical_screen.h"
#include "platform/cairo/frame_renderer.h"

namespace platform {
namespace {

// Room left around the first window for the title bar and the desktop's panels.
constexpr double kDisplayShare = 0.9;

void initialSize(int& width, int& height) {
  width = static_cast<int>(engine::kScreenWidth);
  height = static_cast<int>(engine::kScreenHeight);
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
  const double scale = std::min(
      {1.0, usable.w * kDisplayShare / engine::kScreenWidth, usable.h * kDisplayShare / engine::kScreenHeight});
  width = std::max(1, static_cast<int>(std::lround(engine::kScreenWidth * scale)));
  height = std::max(1, static_cast<int>(std::lround(engine::kScreenHeight * scale)));
}

}  // namespace

std::unique_ptr<Window> Window::open(const char* title, engine::Log& log) {
  int width = 0;
  int height = 0;
  initialSize(width, height);
  SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  if (!window) {
    log.write(std::string("cannot open a window: ") + SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  // Without vsync the loop still waits for each step, so a plain renderer is only less smooth.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) {
    log.write(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(window, renderer, log));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer, engine::Log& log)
    : window_(window),
      sdlRenderer_(renderer),
      log_(log),
      // One core stays with the game loop's other work, the sound and the desktop.
      frames_(std::clamp(SDL_GetCPUCount() - 1, 1, kMaxRenderThreads), true, true) {
  SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
}

Window::~Window() {
  if (frame_) cairo_surface_destroy(frame_);
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(sdlRenderer_);
  SDL_DestroyWindow(window_);
}

ViewSize Window::viewSize() const {
  ViewSize view;
  SDL_GetWindowSize(window_, &view.windowWidth, &view.windowHeight);
  if (SDL_GetRendererOutputSize(sdlRenderer_, &view.pixelWidth, &view.pixelHeight) != 0) {
    view.pixelWidth = view.windowWidth;
    view.pixelHeight = view.windowHeight;
  }
  return view;
}

bool Window::fitTexture(int pixelWidth, int pixelHeight) {
  if (texture_ && textureWidth_ == pixelWidth && textureHeight_ == pixelHeight) return true;
  if (texture_) SDL_DestroyTexture(texture_);
  if (frame_) cairo_surface_destroy(frame_);
  // The texture starts with no picture, and the kept frame with none it holds.
  frames_.forget();
  frame_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
  texture_ =
      SDL_CreateTexture(sdlRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixelWidth, pixelHeight);
  if (!texture_) {
    log_.write("cannot make a " + std::to_string(pixelWidth) + "x" + std::to_string(pixelHeight) +
               " frame: " + SDL_GetError());
    textureWidth_ = textureHeight_ = 0;
    return false;
  }
  // Cairo leaves alpha premultiplied; the frame is opaque, so it is copied as it stands.
  SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  textureWidth_ = pixelWidth;
  textureHeight_ = pixelHeight;
  return true;
}

void Window::forgetTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (frame_) cairo_surface_destroy(frame_);
  frame_ = nullptr;
  texture_ = nullptr;
  textureWidth_ = textureHeight_ = 0;
  frames_.forget();
}

bool Window::present(const engine::Node& root, const engine::Node* overlay, const engine::Node* topmost) {
  presentMs_ = 0;
  const ViewSize view = viewSize();
  // A minimised window has no pixels to paint.
  if (view.pixelWidth <= 0 || view.pixelHeight <= 0) return false;
  if (!frames_.changed(root, view.pixelWidth, view.pixelHeight, overlay, topmost)) return false;
  if (!fitTexture(view.pixelWidth, view.pixelHeight) || cairo_surface_status(frame_) != CAIRO_STATUS_SUCCESS) {
    frames_.forget();
    return false;
  }
  cairo_t* cr = cairo_create(frame_);
  frames_.paint(root, cr, view.pixelWidth, view.pixelHeight, overlay, topmost);
  cairo_destroy(cr);
  cairo_surface_flush(frame_);
  const auto start = std::chrono::steady_clock::now();
  // The frame stays in memory of its own, so only the pixels that changed go to the texture.
  // SDL's ARGB8888 and Cairo's ARGB32 are both one native-endian 32-bit word per pixel.
  const unsigned char* data = cairo_image_surface_get_data(frame_);
  const int stride = cairo_image_surface_get_stride(frame_);
  constexpr int kPixelBytes = 4;
  for (const PixelBox& box : frames_.lastPainted()) {
    const SDL_Rect rect{box.left, box.top, box.width, box.height};
    const unsigned char* first =
        data + static_cast<std::ptrdiff_t>(box.top) * stride + static_cast<std::ptrdiff_t>(box.left) * kPixelBytes;
    if (SDL_UpdateTexture(texture_, &rect, first, stride) != 0) frames_.forget();
  }
  SDL_RenderCopy(sdlRenderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(sdlRenderer_);
  presentMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return true;
}

bool Window::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::toggleFullscreen() {
  if (fullscreen()) {
    leaveFullscreen();
    return;
  }
  SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
  if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    log_.write(std::string("cannot go fullscreen: ") + SDL_GetError());
  }
}

void Window::leaveFullscreen() {
  if (!fullscreen()) return;
  SDL_SetWindowFullscreen(window_, 0);
  // Some window managers hand back the fullscreen size, so the windowed one is set again.
  SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  SDL_SetWindowPosition(window_, windowedX_, windowedY_);
}

}  // namespace platform
