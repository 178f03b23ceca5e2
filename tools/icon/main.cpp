// marksman-icon: draws the game's icon, the range target under the crosshair, with the game's
// own artwork: "marksman-icon SIZE FILE" writes a square PNG, "marksman-icon svg FILE" the
// scalable drawing.

#include <cairo-svg.h>
#include <cairo.h>

#include <charconv>
#include <iostream>
#include <string>
#include <string_view>

#include "assets/kit/draw.h"
#include "assets/kit/palette.h"
#include "assets/kit/stage_controls.h"
#include "assets/kit/target.h"
#include "engine/render.h"
#include "platform/cairo/cairo_canvas.h"

namespace {

// The icon is drawn in this square of logical units and scaled to the size asked for.
constexpr double kSide = 512;
constexpr int kLargestPng = 1024;

engine::NodePtr makeIcon() {
  engine::NodePtr icon = engine::makeSprite("icon");
  const double middle = kSide / 2;
  // A tile with rounded corners, as icon themes draw theirs, in the menus' navy.
  icon->addChild(assets::draw::shape(
      "tile", {assets::draw::gradient(assets::draw::roundRect(middle, middle, kSide - 16, kSide - 16, 96),
                                      assets::palette::kPanelLight, assets::palette::kNavyDeep)}));
  assets::TargetDef target;
  target.x = middle;
  target.y = middle;
  target.radius = 138;
  icon->addChild(assets::makeTarget(target));
  // The crosshair rests a little off the bull, as in play, and larger so it reads at 48 pixels.
  engine::NodePtr cross = assets::makeCrosshair({middle + 30, middle - 26});
  cross->scaleX = cross->scaleY = 1.8;
  icon->addChild(cross);
  return icon;
}

void draw(cairo_surface_t* surface, double scale) {
  cairo_t* cr = cairo_create(surface);
  {
    platform::CairoCanvas canvas(cr, engine::Affine::compose(0, 0, scale, scale, 0));
    engine::renderTree(*makeIcon(), canvas);
  }
  cairo_destroy(cr);
}

bool writePng(int size, const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  draw(surface, size / kSide);
  const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

bool writeSvg(const std::string& path) {
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), kSide, kSide);
  draw(surface, 1.0);
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  constexpr const char* kUsage = "usage: marksman-icon SIZE|svg FILE";
  if (argc != 3) {
    std::cerr << kUsage << '\n';
    return 2;
  }
  const std::string_view kind = argv[1];
  const std::string path = argv[2];
  bool written = false;
  if (kind == "svg") {
    written = writeSvg(path);
  } else {
    int size = 0;
    const auto [end, error] = std::from_chars(kind.data(), kind.data() + kind.size(), size);
    if (error != std::errc() || end != kind.data() + kind.size() || size < 16 || size > kLargestPng) {
      std::cerr << "marksman-icon: the size must be a whole number from 16 to " << kLargestPng << "; " << kUsage
                << '\n';
      return 2;
    }
    written = writePng(size, path);
  }
  if (!written) {
    std::cerr << "marksman-icon: cannot write " << path << '\n';
    return 1;
  }
  return 0;
}
