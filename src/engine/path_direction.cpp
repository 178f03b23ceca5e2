/*
 * Reverses the direction of a path and measures which way it runs. Reversal works on the original
 * commands, so curves stay curves: they are first grouped into subpaths, then each group is
 * written out from its end to its start. Subpaths keep their order. The area is taken from the
 * flattened points instead.
 */
#include "engine/path_direction.h"

namespace engine {
namespace {

// A command stores only where it ends, so the starting point is kept beside it. The pointer refers
// into the path's own command list, which must not change meanwhile.
struct Segment {
  const PathCommand* command;
  Vec2 from;
};

struct Subpath {
  std::vector<Segment> segments;
  bool closed = false;
};

Vec2 endOf(const PathCommand& c) { return c.kind == PathCommand::CubicTo ? c.p3 : c.p1; }

}  // namespace

std::vector<PathCommand> reversedCommands(const Path& path) {
  // A segment with no subpath before it starts at the origin, as the flattening has it.
  std::vector<Subpath> subpaths;
  bool open = false;
  Vec2 current{}, start{};
  for (const PathCommand& c : path.commands()) {
    switch (c.kind) {
      case PathCommand::MoveTo:
        open = false;
        current = start = c.p1;
        break;
      case PathCommand::LineTo:
      case PathCommand::CubicTo:
        // A subpath is created only when its first segment arrives. A moveTo that draws nothing
        // therefore vanishes, and segments is never empty when back() is called on it below.
        if (!open) subpaths.emplace_back();
        open = true;
        subpaths.back().segments.push_back({&c, current});
        current = endOf(c);
        break;
      case PathCommand::Close:
        if (open) subpaths.back().closed = true;
        open = false;
        current = start;
        break;
    }
  }
  std::vector<PathCommand> out;
  for (const Subpath& sub : subpaths) {
    out.push_back({PathCommand::MoveTo, endOf(*sub.segments.back().command)});
    for (auto s = sub.segments.rbegin(); s != sub.segments.rend(); ++s) {
      const PathCommand& c = *s->command;
      if (c.kind == PathCommand::LineTo) {
        out.push_back({PathCommand::LineTo, s->from});
      } else {
        // Backwards, the second control point comes first and the curve ends where it used to
        // start.
        out.push_back({PathCommand::CubicTo, c.p2, c.p1, s->from});
      }
    }
    // Close now draws the same closing edge the other way: (0,0), (10,0), (10,5) becomes (10,5),
    // (10,0), (0,0), closed.
    if (sub.closed) out.push_back({PathCommand::Close});
  }
  return out;
}

// Sums cross products over all subpaths without halving, so the result is twice the enclosed area.
// A 10 by 5 rect() gives +100, positive meaning clockwise with y pointing down, and its reverse
// gives -100.
double signedArea(const Path& path) {
  double sum = 0;
  for (const Polyline& line : path.flattened()) {
    const auto& p = line.points;
    for (size_t i = 0; i < p.size(); ++i) {
      // The modulo joins the last point to the first, so open lines are measured as if closed.
      const Vec2 a = p[i], b = p[(i + 1) % p.size()];
      sum += a.x * b.y - b.x * a.y;
    }
  }
  return sum;
}

}  // namespace engine
