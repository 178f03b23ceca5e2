// Kept layers must be invisible: a frame composited from reused layers is byte for byte the
// frame whose layers were all drawn afresh, through menus, stages of every category, shots,
// holes, the scope and the result panel, and so is one that painted only what changed (but for
// a level where cairo cuts an edge); a change of any kind reaches the layer it is in and the
// pixels painted; a frame that would not change is not painted at all.

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/bounds.h"
#include "engine/clip.h"
#include "engine/node_path.h"
#include "engine/text.h"
#include "platform/cairo/frame_renderer.h"
#include "platform/cairo/raster.h"
#include "platform/headless/headless_game.h"

namespace {

using platform::FrameRenderer;

// The mean difference of the channels: layers place whole screen objects on whole pixels, so a
// layered frame differs from the one drawn straight only along edges.
double meanDifference(const raster::Surface& a, const raster::Surface& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const raster::Rgb p = a.at(x, y), q = b.at(x, y);
      sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
    }
  }
  return sum / (3.0 * a.width() * a.height());
}

// The mean difference of the channels allowed in a frame whose growing or shrinking layer was
// scaled rather than drawn again.
constexpr double kPulseTolerance = 1.5;

// A frame that paints only what changed starts its boxes at other rows and columns than the
// bands of a whole frame, and cairo rasterises a rotated shape or a masked fill a level apart
// here and there depending on where its surface starts (as it does from band to band); more
// than that, a stale or a missed pixel, is a fault.
constexpr int kCutLevels = 1;
constexpr int kCutPixels = 8;

// Paints each frame three times, in bands: from kept layers, with every layer drawn afresh, and
// from kept layers painting only what changed since its last frame; and compares them. (Bands
// against one thread is the banded test's part.)
class TwoRenderers {
 public:
  TwoRenderers(int width, int height)
      : width_(width), height_(height), kept_(width, height), fresh_(width, height), changes_(width, height) {}

  void compare(const engine::Node& root, const std::string& where) {
    SCOPED_TRACE(where);
    const bool painted = keep_.render(root, kept_.cr(), width_, height_);
    redraw_.render(root, fresh_.cr(), width_, height_);
    changesOnly_.render(root, changes_.cr(), width_, height_);
    ++frames_;
    reused_ += painted && keep_.lastCost().layersDrawn < redraw_.lastCost().layersDrawn ? 1 : 0;
    if (painted && keep_.lastCost().layersScaled > 0) {
      // Inside the scene's pulse its layer is scaled, a likeness of the frame drawn afresh,
      // and the likeness moves a little with where the painted box starts.
      ++scaled_;
      EXPECT_LT(meanDifference(kept_, fresh_), kPulseTolerance);
      EXPECT_LT(meanDifference(kept_, changes_), kPulseTolerance);
    } else {
      EXPECT_TRUE(raster::sameBytes(kept_, fresh_));
      const raster::Difference d = raster::differenceOf(kept_, changes_);
      EXPECT_LE(d.levels, kCutLevels);
      EXPECT_LE(d.pixels, kCutPixels);
    }
    if (painted && !paintedWhole(changesOnly_)) ++partial_;
  }
  int framesScaled() const { return scaled_; }
  int framesThatReusedLayers() const { return reused_; }
  int framesPaintedInPart() const { return partial_; }
  const platform::FrameCost& keptCost() const { return keep_.lastCost(); }
  const raster::Surface& kept() const { return kept_; }

 private:
  bool paintedWhole(const FrameRenderer& r) const {
    const auto& boxes = r.lastPainted();
    return boxes.size() == 1 && boxes[0].width == width_ && boxes[0].height == height_;
  }

  int width_, height_;
  raster::Surface kept_, fresh_, changes_;
  FrameRenderer keep_{4, true};
  FrameRenderer redraw_{4, false};
  FrameRenderer changesOnly_{4, true, true};
  int frames_ = 0, reused_ = 0, scaled_ = 0, partial_ = 0;
};

engine::Vec2 centreOf(platform::HeadlessGame& game, const std::string& path) {
  return engine::screenBounds(*engine::findPath(game.root(), path)).centre();
}

// False when the screen shows no such node.
bool tap(platform::HeadlessGame& game, const std::string& path) {
  if (!engine::findPath(game.root(), path)) return false;
  const engine::Vec2 c = centreOf(game, path);
  game.tapAt(c.x, c.y);
  return true;
}

TEST(LayerRender, KeptLayersPaintTheFramesDrawnAfresh) {
  platform::HeadlessGame game;
  TwoRenderers frames(667, 375);
  const auto play = [&](int ticks, const std::string& where) {
    for (int i = 0; i < ticks; ++i) {
      game.tick();
      if (i % 3 == 0) frames.compare(game.root(), where + " tick " + std::to_string(i));
    }
  };
  play(6, "intro");
  ASSERT_TRUE(tap(game, "play1")) << game.game().screenLabel();
  play(6, "main menu");
  game.game().save().replace("levelUnl1",
                             {{"unlock2", 2500.0}, {"unlock3", 2500.0}, {"unlock4", 2500.0}, {"unlock6C", 2500.0}});
  for (int category = 1; category <= 4; ++category) {
    const std::string name = "category " + std::to_string(category);
    SCOPED_TRACE(name);
    ASSERT_TRUE(tap(game, "stage1")) << game.game().screenLabel();
    play(3, name + " select");
    ASSERT_TRUE(tap(game, "kateg" + std::to_string(category))) << game.game().screenLabel();
    play(10, name + " opening");
    ASSERT_TRUE(tap(game, "start1")) << game.game().screenLabel();
    play(3, name + " start");
    // A first shot where the aim starts, on the bull, so that the scene pulses; then aim
    // around with the joystick and shoot until the result panel stands.
    ASSERT_TRUE(tap(game, "Fbtn_mc/F_btn1"));
    for (int i = 0; i < 20; ++i) {
      game.tick();
      frames.compare(game.root(), name + " first shot tick " + std::to_string(i));
    }
    const engine::Vec2 stick = centreOf(game, "joystick/base");
    game.down(0, stick.x, stick.y);
    for (int i = 0; i < 24; ++i) {
      game.move(0, stick.x + 60 * std::cos(i * 0.3), stick.y + 60 * std::sin(i * 0.3));
      play(1, name + " aiming");
    }
    game.up(0, stick.x, stick.y);
    for (int shot = 0; shot < 12 && !engine::findPath(game.root(), "finish1"); ++shot) {
      ASSERT_TRUE(tap(game, "Fbtn_mc/F_btn1")) << game.game().screenLabel();
      play(20, name + " shot " + std::to_string(shot));
    }
    ASSERT_NE(engine::findPath(game.root(), "finish1"), nullptr) << name;
    play(12, name + " result");
    ASSERT_TRUE(tap(game, "finish1/menuF1")) << game.game().screenLabel();
    play(6, name + " after");
    game.restart();
    ASSERT_TRUE(tap(game, "play1"));
    game.tick();
  }
  EXPECT_GT(frames.framesThatReusedLayers(), 40);
  EXPECT_GT(frames.framesScaled(), 0);
  EXPECT_GT(frames.framesPaintedInPart(), 40);

  // Against the frame drawn straight, with no layers at all, only edges differ.
  frames.compare(game.root(), "end");
  raster::Surface direct(667, 375);
  platform::renderFrame(game.root(), direct.cr(), 667, 375);
  EXPECT_LT(meanDifference(frames.kept(), direct), 0.5);
}

// The long range's last stage through its scope, at full size, aimed around in a circle: the
// scene and the scope's view are layers big enough to be kept in tiles, and a tile box drawn
// afresh must give the pixels the kept one gives.
TEST(LayerRender, KeptLayersPaintTheScopedLongRangeDrawnAfresh) {
  platform::HeadlessGame game;
  ASSERT_TRUE(tap(game, "play1"));
  game.game().save().replace("levelUnl1", {{"unlock4", 2500.0}, {"unlock6C", 2500.0}});
  game.game().save().replace("levelU4", {{"score9d", 30.0}});
  for (const char* path : {"stage1", "kateg4"}) ASSERT_TRUE(tap(game, path)) << path;
  game.tick();
  ASSERT_TRUE(tap(game, "start10"));
  game.tick();
  ASSERT_TRUE(tap(game, "timebanner1/timestart1"));
  TwoRenderers frames(1334, 750);
  const engine::Node& stick = *engine::findPath(game.root(), "joystick");
  game.down(0, stick.x, stick.y);
  for (int i = 1; i <= 24; ++i) {
    game.move(0, stick.x + 70 * std::cos(i * 0.21), stick.y + 70 * std::sin(i * 0.21));
    game.tick();
    frames.compare(game.root(), "aiming " + std::to_string(i));
  }
  EXPECT_GT(frames.framesThatReusedLayers(), 12);
}

// A 20:9 frame shows the margins beside the screen, where the menus' backdrops, the panels'
// veils and the moving scene's edges are drawn from the same layers.
TEST(LayerRender, KeptLayersPaintTheWideFramesDrawnAfresh) {
  platform::HeadlessGame game;
  TwoRenderers frames(834, 375);
  const auto play = [&](int ticks, const std::string& where) {
    for (int i = 0; i < ticks; ++i) {
      game.tick();
      frames.compare(game.root(), where + " tick " + std::to_string(i));
    }
  };
  ASSERT_TRUE(tap(game, "play1"));
  play(4, "main menu");
  ASSERT_TRUE(tap(game, "opti1"));
  play(3, "options");
  ASSERT_TRUE(tap(game, "menu99/close1"));
  ASSERT_TRUE(tap(game, "stage1"));
  ASSERT_TRUE(tap(game, "kateg1"));
  play(4, "stage select");
  ASSERT_TRUE(tap(game, "start1"));
  const engine::Vec2 stick = centreOf(game, "joystick/base");
  game.down(0, stick.x, stick.y);
  // Far to each side, so that the scene's and the backdrop's edges cross the margins.
  for (const double dx : {-90.0, 90.0}) {
    game.move(0, stick.x + dx, stick.y);
    play(40, "aiming " + std::to_string(static_cast<int>(dx)));
  }
  game.up(0, stick.x, stick.y);
  EXPECT_GT(frames.framesThatReusedLayers(), 40);
}

// A small screen: a panel with parts, a masked picture and a lone shape.
struct Screen {
  engine::NodePtr root = engine::makeSprite("root");
  engine::NodePtr panel = engine::makeSprite("panel");
  engine::NodePtr box =
      engine::makeShape("box", {engine::filled(engine::Path().rect(0, 0, 120, 80), engine::Color::hex(0x3080c0))});
  engine::TextPtr caption = std::make_shared<engine::Text>("caption", "READY", 160, 40);
  engine::ClipPtr lamp = engine::makeClip("lamp", 2);
  engine::NodePtr picture = engine::makeSprite("picture");
  engine::NodePtr hill =
      engine::makeShape("hill", {engine::filled(engine::Path().circle(200, 200, 150), engine::Color::hex(0x40a040))});
  engine::NodePtr window =
      engine::makeShape("window", {engine::filled(engine::Path().circle(0, 0, 120), engine::Color::hex(0xffffff))});

  Screen() {
    panel->x = 40.5;
    panel->y = 30;
    lamp->setPose([](engine::Clip& clip, int frame) {
      clip.removeAllChildren();
      const engine::Color c = engine::Color::hex(frame == 1 ? 0x202020 : 0xf0d020);
      clip.addChild(engine::makeShape("bulb", {engine::filled(engine::Path().circle(10, 10, 10), c)}));
    });
    lamp->start();
    lamp->x = 200;
    panel->addChild(box);
    panel->addChild(caption);
    panel->addChild(lamp);
    picture->x = 500;
    picture->y = 150;
    picture->addChild(hill);
    window->x = 700;
    window->y = 350;
    root->addChild(panel);
    root->addChild(picture);
    root->addChild(window);
    picture->setMask(window);
  }
};

TEST(LayerRender, EveryKindOfChangeReachesItsLayer) {
  struct Case {
    std::string name;
    std::function<void(Screen&)> change;
  };
  const Case cases[] = {
      {"text", [](Screen& s) { s.caption->text = "GO"; }},
      {"clip frame", [](Screen& s) { s.lamp->gotoAndStop(2); }},
      {"alpha of a part", [](Screen& s) { s.box->alpha = 0.5; }},
      {"alpha of the layer", [](Screen& s) { s.panel->alpha = 0.5; }},
      {"visibility", [](Screen& s) { s.box->visible = false; }},
      {"child added",
       [](Screen& s) {
         s.panel->addChild(engine::makeShape("dot", {engine::filled(engine::Path().circle(5, 5, 4), engine::Color{})}));
       }},
      {"child removed", [](Screen& s) { s.panel->removeChild(s.lamp.get()); }},
      {"path replaced",
       [](Screen& s) {
         s.box->graphics[0].path = std::make_shared<const engine::Path>(engine::Path().rect(0, 0, 60, 90));
       }},
      {"paint", [](Screen& s) { s.box->graphics[0].fill->color = engine::Color::hex(0xc03030); }},
      {"part moved", [](Screen& s) { s.box->x = 13.25; }},
      {"layer moved by whole pixels", [](Screen& s) { s.picture->x -= 37; }},
      {"layer moved by a fraction", [](Screen& s) { s.picture->x -= 0.6; }},
      {"layer scaled", [](Screen& s) { s.picture->scaleX = 1.3; }},
      {"mask moved", [](Screen& s) { s.window->x -= 90; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen s;
    TwoRenderers frames(1334, 750);
    frames.compare(*s.root, "before");
    frames.compare(*s.root, "again");
    c.change(s);
    frames.compare(*s.root, "after");
  }
}

// The fire button flips between its live and spent faces on every shot.
TEST(LayerRender, ContentThatFlipsBackTakesItsBitmapBack) {
  Screen s;
  TwoRenderers frames(1334, 750);
  frames.compare(*s.root, "ready");
  s.caption->text = "GO";
  frames.compare(*s.root, "go");
  EXPECT_EQ(frames.keptCost().layersDrawn, 1);
  s.caption->text = "READY";
  frames.compare(*s.root, "ready again");
  EXPECT_EQ(frames.keptCost().layersDrawn, 0);
  s.caption->text = "GO";
  frames.compare(*s.root, "go again");
  EXPECT_EQ(frames.keptCost().layersDrawn, 0);
}

// A face that changes on every frame is drawn directly for a while; once it holds still (the
// picture moving meanwhile, so that every frame is painted), the bitmaps kept from before must
// still be the faces they were kept as.
TEST(LayerRender, ContentDrawnDirectlyForAWhileFlipsBackToWhatWasKept) {
  Screen s;
  TwoRenderers frames(1334, 750);
  int frame = 0;
  for (const char* face : {"READY", "GO", "READY", "GO", "GO", "READY", "READY", "GO", "GO", "READY"}) {
    s.caption->text = face;
    s.picture->x += 1;
    frames.compare(*s.root, std::to_string(++frame) + " " + face);
  }
}

TEST(LayerRender, AFrameThatWouldNotChangeIsNotPainted) {
  Screen s;
  raster::Surface surface(400, 300);
  FrameRenderer renderer(2);
  EXPECT_TRUE(renderer.render(*s.root, surface.cr(), 400, 300));
  // Paint over the frame: a skipped frame must leave these pixels alone.
  cairo_set_source_rgb(surface.cr(), 1, 0, 1);
  cairo_paint(surface.cr());
  EXPECT_FALSE(renderer.render(*s.root, surface.cr(), 400, 300));
  EXPECT_FALSE(renderer.lastCost().painted);
  EXPECT_TRUE(raster::near(surface.at(200, 150), {255, 0, 255}, 0));
  EXPECT_TRUE(renderer.render(*s.root, surface.cr(), 401, 300));  // a new size paints
  renderer.forget();
  EXPECT_TRUE(renderer.render(*s.root, surface.cr(), 401, 300));
  s.caption->text = "GO";
  EXPECT_TRUE(renderer.render(*s.root, surface.cr(), 401, 300));
}

// Hands out one fixed block, so that a node made after another died stands at its address.
template <class T>
struct OneBlock {
  using value_type = T;
  std::byte* block;
  std::size_t size;
  OneBlock(std::byte* b, std::size_t n) : block(b), size(n) {}
  template <class U>
  explicit OneBlock(const OneBlock<U>& other) : block(other.block), size(other.size) {}
  T* allocate(std::size_t n) {
    if (n * sizeof(T) > size) throw std::bad_alloc();
    return reinterpret_cast<T*>(block);
  }
  void deallocate(T*, std::size_t) {}
  bool operator==(const OneBlock& other) const { return block == other.block; }
};

// What the canvas remembers of a screen object goes by the node, not by where it lies: one that
// changed frame after frame is drawn directly, and a new object made where it lay is kept as a
// layer from its first frame, as any new one is.
TEST(LayerRender, ANodeBornWhereADeadOneLayStartsAfresh) {
  alignas(std::max_align_t) static std::byte block[4096];
  const OneBlock<engine::Node> arena(block, sizeof block);
  const auto panelIn = [&](std::uint32_t colour) {
    engine::NodePtr panel = std::allocate_shared<engine::Node>(arena, engine::NodeKind::Sprite, "panel");
    panel->addChild(
        engine::makeShape("face", {engine::filled(engine::Path().rect(40, 40, 200, 120), engine::Color::hex(colour))}));
    return panel;
  };
  const engine::NodePtr root = engine::makeSprite("root");
  raster::Surface surface(400, 300);
  FrameRenderer renderer(1);
  std::vector<int> drawn;
  engine::NodePtr panel = panelIn(0x203040);
  const engine::Node* const where = panel.get();
  root->addChild(panel);
  for (const std::uint32_t colour : {0x304050U, 0x405060U}) {
    renderer.render(*root, surface.cr(), 400, 300);
    drawn.push_back(renderer.lastCost().layersDrawn);
    panel->children().front()->graphics.front().fill->color = engine::Color::hex(colour);
  }
  renderer.render(*root, surface.cr(), 400, 300);
  drawn.push_back(renderer.lastCost().layersDrawn);
  EXPECT_EQ(drawn, (std::vector<int>{1, 1, 0}));  // the third change in a row is drawn directly

  root->removeChild(panel.get());
  panel.reset();
  panel = panelIn(0x506070);
  ASSERT_EQ(panel.get(), where);
  root->addChild(panel);
  renderer.render(*root, surface.cr(), 400, 300);
  EXPECT_EQ(renderer.lastCost().layersDrawn, 1);
}

}  // namespace
