/*
 * Keeps areas of pixels as pixman regions and uses them to put image surfaces together with less
 * blending. A bitmap is scanned once into the area that is fully opaque and the area that holds
 * anything; both are later shifted to frame pixels and cut to the mask and to the caller's region.
 * What remains decides which pixels are copied outright, which are blended and which are left
 * alone. pixman works directly on cairo's memory, so target writes come after a cairo flush and
 * are followed by marking the surface dirty. Positions stay in frame pixels until just before
 * drawing, when the target's corner is subtracted.
 */
#include "platform/cairo/pixel_region.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

PixelRegion::PixelRegion(const PixelBox& box) {
  // pixman takes the size as unsigned, where a negative width would wrap to a huge one, so an
  // empty box must not reach the casts below.
  if (box.empty()) {
    pixman_region32_init(&region_);
  } else {
    pixman_region32_init_rect(&region_, box.left, box.top, static_cast<unsigned>(box.width),
                              static_cast<unsigned>(box.height));
  }
}

PixelRegion::PixelRegion(const PixelRegion& other) {
  // The copy reuses or frees what its destination holds, so the destination has to be a valid
  // region first.
  pixman_region32_init(&region_);
  pixman_region32_copy(&region_, &other.region_);
}

// pixman keeps a region's rectangles behind one pointer, so a move hands that pointer over and
// leaves the other an empty region of its own.
PixelRegion::PixelRegion(PixelRegion&& other) noexcept : region_(other.region_) {
  pixman_region32_init(&other.region_);
}

PixelRegion& PixelRegion::operator=(const PixelRegion& other) {
  if (this != &other) pixman_region32_copy(&region_, &other.region_);
  return *this;
}

PixelRegion& PixelRegion::operator=(PixelRegion&& other) noexcept {
  // Unlike the move constructor, this leaves the other region holding the old rectangles of this
  // one, not empty.
  if (this != &other) std::swap(region_, other.region_);
  return *this;
}

bool PixelRegion::empty() const { return !pixman_region32_not_empty(&region_); }

PixelRegion& PixelRegion::unite(const PixelRegion& other) {
  // pixman allows the result to be one of the operands, so these operations work in place.
  pixman_region32_union(&region_, &region_, &other.region_);
  return *this;
}

PixelRegion& PixelRegion::intersect(const PixelRegion& other) {
  pixman_region32_intersect(&region_, &region_, &other.region_);
  return *this;
}

PixelRegion& PixelRegion::subtract(const PixelRegion& other) {
  pixman_region32_subtract(&region_, &region_, &other.region_);
  return *this;
}

PixelRegion& PixelRegion::translate(int dx, int dy) {
  pixman_region32_translate(&region_, dx, dy);
  return *this;
}

namespace {

// The alpha channel of a row of 32-bit pixels, read four at a time where that can skip a run.
struct ArgbRow {
  const std::uint32_t* pixels;
  unsigned alpha(int x) const { return pixels[x] >> 24; }
  // The end of the run from x of pixels whose alpha is all zero or all full (`full`).
  int runEnd(int x, int width, bool full) const {
    // ANDing four pixels leaves 0xff in the top byte only if all four are opaque; ORing leaves 0
    // only if all four are clear. Alphas ff, ff, fe, ff AND to fe, so the block is refused and the
    // single steps below end the run two pixels in. They also finish the last pixels of a row,
    // since a block never reads past width.
    for (; x + 4 <= width; x += 4) {
      const std::uint32_t a = pixels[x], b = pixels[x + 1], c = pixels[x + 2], d = pixels[x + 3];
      const bool same = full ? ((a & b & c & d) >> 24) == 0xff : ((a | b | c | d) >> 24) == 0;
      if (!same) break;
    }
    while (x < width && alpha(x) == (full ? 0xffu : 0u)) ++x;
    return x;
  }
};

struct A8Row {
  const unsigned char* pixels;
  unsigned alpha(int x) const { return pixels[x]; }
  int runEnd(int x, int width, bool full) const {
    while (x < width && alpha(x) == (full ? 0xffu : 0u)) ++x;
    return x;
  }
};

// One pass a row: runs of full alpha (opaque) and runs above zero (inked), as boxes one row tall,
// which pixman merges into bands.
template <typename Row>
AlphaRegions regionsOf(const unsigned char* data, int width, int height, int stride) {
  std::vector<pixman_box32_t> opaque, inked;
  for (int y = 0; y < height; ++y) {
    // Widened before multiplying, so that the offset of a late row in a big bitmap cannot overflow
    // an int.
    const auto* start = data + static_cast<std::ptrdiff_t>(y) * stride;
    const Row row{reinterpret_cast<decltype(Row::pixels)>(start)};
    int x = 0;
    while (x < width) {
      // For alphas 0, 0, 80, ff, ff, 40, 0 (hex) this skips to x = 2; the inner loop then records
      // opaque 3 to 5 and stops at 6, giving inked 2 to 6. Ends are exclusive, and opaque pixels
      // count as inked too.
      x = row.runEnd(x, width, false);
      const int inkFrom = x;
      while (x < width && row.alpha(x) != 0) {
        if (row.alpha(x) == 0xff) {
          const int from = x;
          x = row.runEnd(x, width, true);
          opaque.push_back({from, y, x, y + 1});
        } else {
          ++x;
        }
      }
      // A row that ends in clear pixels arrives here with x still at inkFrom, and adds no box.
      if (x > inkFrom) inked.push_back({inkFrom, y, x, y + 1});
    }
  }
  AlphaRegions out;
  pixman_region32_init_rects(out.opaque.get(), opaque.data(), static_cast<int>(opaque.size()));
  pixman_region32_init_rects(out.inked.get(), inked.data(), static_cast<int>(inked.size()));
  return out;
}

}  // namespace

AlphaRegions alphaRegions(cairo_surface_t* surface) {
  // Drawing that cairo still holds back must reach memory before the bytes are read.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (!data) return {};
  switch (cairo_image_surface_get_format(surface)) {
    case CAIRO_FORMAT_ARGB32:
      return regionsOf<ArgbRow>(data, width, height, stride);
    case CAIRO_FORMAT_A8:
      return regionsOf<A8Row>(data, width, height, stride);
    // RGB24 lands here as well: its top byte is undefined, so it must not be read as alpha.
    default:
      return {};
  }
}

namespace {

pixman_format_code_t pixmanFormat(cairo_format_t format) {
  switch (format) {
    case CAIRO_FORMAT_ARGB32:
      return PIXMAN_a8r8g8b8;
    case CAIRO_FORMAT_RGB24:
      return PIXMAN_x8r8g8b8;
    case CAIRO_FORMAT_A8:
      return PIXMAN_a8;
    default:
      // Zero marks a format that PixmanImage will not wrap.
      return static_cast<pixman_format_code_t>(0);
  }
}

// pixman's view of an image surface's pixels, shared with cairo.
class PixmanImage {
 public:
  // Borrows the surface's memory, so the surface must outlive this view. For an unsupported format
  // or a surface without pixels get() stays null, which callers check before drawing.
  explicit PixmanImage(cairo_surface_t* surface) {
    const pixman_format_code_t format = pixmanFormat(cairo_image_surface_get_format(surface));
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (format == 0 || !data) return;
    image_ = pixman_image_create_bits(format, cairo_image_surface_get_width(surface),
                                      cairo_image_surface_get_height(surface), reinterpret_cast<std::uint32_t*>(data),
                                      cairo_image_surface_get_stride(surface));
  }
  ~PixmanImage() {
    if (image_) pixman_image_unref(image_);
  }
  PixmanImage(const PixmanImage&) = delete;
  PixmanImage& operator=(const PixmanImage&) = delete;
  pixman_image_t* get() const { return image_; }

 private:
  pixman_image_t* image_ = nullptr;
};

}  // namespace

PixelRegion placed(const PixelRegion& region, const PlacedPixels& at) {
  PixelRegion r = region;
  r.translate(at.left, at.top);
  return r;
}

namespace {

// One composite over the target's pixels in `region` (frame pixels).
void compositeIn(pixman_op_t op, pixman_image_t* target, const PlacedPixels& to, pixman_image_t* source,
                 const PlacedPixels& from, pixman_image_t* mask, const PlacedPixels* maskAt, PixelRegion region) {
  if (region.empty()) return;
  region.translate(-to.left, -to.top);
  // A single composite spans the region's bounding box, and the clip keeps it out of the gaps
  // between the rectangles.
  pixman_image_set_clip_region32(target, region.get());
  const pixman_box32_t* box = pixman_region32_extents(region.get());
  const int x = box->x1, y = box->y1;
  // With the target at (0, 96) and the source at (30, 90), frame pixel (40, 100) is target pixel
  // (40, 4) and source pixel (10, 10).
  const int frameX = x + to.left, frameY = y + to.top;
  pixman_image_composite32(op, source, mask, target, frameX - from.left, frameY - from.top,
                           maskAt ? frameX - maskAt->left : 0, maskAt ? frameY - maskAt->top : 0, x, y, box->x2 - x,
                           box->y2 - y);
  pixman_image_set_clip_region32(target, nullptr);
}

}  // namespace

bool compositeOver(const PlacedPixels& target, const PlacedPixels& source, const AlphaRegions& sourceAlpha,
                   const PlacedPixels* mask, const AlphaRegions* maskAlpha, PixelRegion within) {
  const PixmanImage to(target.surface), from(source.surface);
  std::optional<PixmanImage> through;
  if (mask) through.emplace(mask->surface);
  // Checked before anything is written, so false means the target is unchanged.
  if (!to.get() || !from.get() || (through && !through->get())) return false;
  // A pixel can be copied only where the source is opaque and the mask, if there is one, covers it
  // fully: there blending would give the source's own value. A mask must come with its maskAlpha,
  // which is read unchecked.
  PixelRegion copied = placed(sourceAlpha.opaque, source);
  PixelRegion blended = placed(sourceAlpha.inked, source);
  if (mask) {
    copied.intersect(placed(maskAlpha->opaque, *mask));
    blended.intersect(placed(maskAlpha->inked, *mask));
  }
  copied.intersect(within);
  // Opaque pixels are inked too; without the subtraction they would be blended again after being
  // copied.
  blended.intersect(within).subtract(copied);
  cairo_surface_flush(target.surface);
  compositeIn(PIXMAN_OP_SRC, to.get(), target, from.get(), source, nullptr, nullptr, std::move(copied));
  compositeIn(PIXMAN_OP_OVER, to.get(), target, from.get(), source, through ? through->get() : nullptr, mask,
              std::move(blended));
  cairo_surface_mark_dirty(target.surface);
  return true;
}

bool fillRegion(const PlacedPixels& target, const engine::Color& colour, PixelRegion region) {
  const PixmanImage to(target.surface);
  if (!to.get()) return false;
  // pixman takes 16 bits a channel and keeps the high byte: each byte doubled gives it back.
  const auto channel = [](double v) {
    // For example 0.5 becomes 128, then 128 * 257 = 0x8080, whose high byte is 128 again. The
    // clamp keeps the product within 16 bits.
    return static_cast<std::uint16_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255) * 257);
  };
  // The fill is opaque and replaces what was there; the colour's own alpha is not consulted.
  const pixman_color_t c{channel(colour.r), channel(colour.g), channel(colour.b), 0xffff};
  region.translate(-target.left, -target.top);
  int count = 0;
  const pixman_box32_t* boxes = pixman_region32_rectangles(region.get(), &count);
  // Nothing to fill counts as success.
  if (count == 0) return true;
  cairo_surface_flush(target.surface);
  pixman_image_fill_boxes(PIXMAN_OP_SRC, to.get(), &c, count, boxes);
  cairo_surface_mark_dirty(target.surface);
  return true;
}

bool compositeScaledOver(const PlacedPixels& target, cairo_surface_t* source, const engine::Affine& toFrame,
                         const PlacedPixels* mask, const AlphaRegions* maskAlpha, PixelRegion within) {
  const PixmanImage to(target.surface), from(source);
  std::optional<PixmanImage> through;
  if (mask) through.emplace(mask->surface);
  if (!to.get() || !from.get() || (through && !through->get())) return false;
  // pixman maps each target pixel back into the source: its own pixels, not the frame's.
  const engine::Affine back = toFrame.inverted();
  pixman_f_transform_t f;
  pixman_f_transform_init_identity(&f);
  f.m[0][0] = back.a;
  f.m[0][1] = back.c;
  // Folds the target's corner into the offset. At scale 2 shifted by 100, back.a is 0.5 and
  // back.tx is -50; a target at left 80 gives -10, so target pixel 30 (frame 110) reads source 5.
  f.m[0][2] = back.a * target.left + back.c * target.top + back.tx;
  f.m[1][0] = back.b;
  f.m[1][1] = back.d;
  f.m[1][2] = back.b * target.left + back.d * target.top + back.ty;
  pixman_transform_t t;
  // pixman's transform is 16.16 fixed point, so values too large for it are refused here, before
  // the target is touched.
  if (!pixman_transform_from_pixman_f_transform(&t, &f)) return false;
  pixman_image_set_transform(from.get(), &t);
  pixman_image_set_filter(from.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
  const engine::Rect reach = toFrame.applyToRect(
      engine::Rect::of(0, 0, cairo_image_surface_get_width(source), cairo_image_surface_get_height(source)));
  // Pixels of this box that fall off the source read as transparent, pixman's default without a
  // repeat, so a box slightly too large adds nothing. Everything is blended, as the filter can mix
  // opaque pixels with clear neighbours.
  PixelRegion drawn(outwardPixels(reach, 0, 0, 1));
  if (mask) drawn.intersect(placed(maskAlpha->inked, *mask));
  drawn.intersect(within);
  cairo_surface_flush(target.surface);
  // The transform takes target pixels, so the source's pixels count from the target's first.
  compositeIn(PIXMAN_OP_OVER, to.get(), target, from.get(), {source, target.left, target.top},
              through ? through->get() : nullptr, mask, std::move(drawn));
  cairo_surface_mark_dirty(target.surface);
  return true;
}

}  // namespace platform
