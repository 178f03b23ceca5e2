#include "platform/web/draw_list.h"

namespace platform {
namespace {

struct Segment {
  const engine::PathCommand* command;
  engine::Vec2 from;
};

struct Subpath {
  std::vector<Segment> segments;
  bool closed = false;
};

engine::Vec2 endOf(const engine::PathCommand& c) {
  return c.kind == engine::PathCommand::CubicTo ? c.p3 : c.p1;
}

void putCommand(std::vector<double>& out, const engine::PathCommand& c) {
  out.insert(out.end(),
             {static_cast<double>(c.kind), c.p1.x, c.p1.y, c.p2.x, c.p2.y, c.p3.x, c.p3.y});
}

}  // namespace

void DrawList::put(const engine::Color& c) {
  numbers_.insert(numbers_.end(), {c.r, c.g, c.b, c.a});
}

void DrawList::put(const engine::Affine& m) {
  numbers_.insert(numbers_.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
}

void DrawList::definePath(int id, const engine::Path& path, bool reversed) {
  const std::vector<engine::PathCommand> backwards =
      reversed ? reversedCommands(path) : std::vector<engine::PathCommand>{};
  const std::vector<engine::PathCommand>& commands = reversed ? backwards : path.commands();
  op(DrawOp::DefinePath);
  put(id);
  put(static_cast<double>(commands.size()));
  for (const engine::PathCommand& c : commands) putCommand(numbers_, c);
}

std::size_t DrawList::addText(std::string_view utf8) {
  const std::size_t at = text_.size();
  text_.append(utf8);
  return at;
}

void DrawList::clear() {
  numbers_.clear();
  text_.clear();
}

std::vector<engine::PathCommand> reversedCommands(const engine::Path& path) {
  // A segment with no subpath before it starts at the origin, as the engine's flattening has it.
  std::vector<Subpath> subpaths;
  bool open = false;
  engine::Vec2 current{}, start{};
  for (const engine::PathCommand& c : path.commands()) {
    switch (c.kind) {
      case engine::PathCommand::MoveTo:
        open = false;
        current = start = c.p1;
        break;
      case engine::PathCommand::LineTo:
      case engine::PathCommand::CubicTo:
        if (!open) subpaths.emplace_back();
        open = true;
        subpaths.back().segments.push_back({&c, current});
        current = endOf(c);
        break;
      case engine::PathCommand::Close:
        if (open) subpaths.back().closed = true;
        open = false;
        current = start;
        break;
    }
  }
  std::vector<engine::PathCommand> out;
  for (const Subpath& sub : subpaths) {
    out.push_back({engine::PathCommand::MoveTo, endOf(*sub.segments.back().command)});
    for (auto s = sub.segments.rbegin(); s != sub.segments.rend(); ++s) {
      const engine::PathCommand& c = *s->command;
      if (c.kind == engine::PathCommand::LineTo) {
        out.push_back({engine::PathCommand::LineTo, s->from});
      } else {
        out.push_back({engine::PathCommand::CubicTo, c.p2, c.p1, s->from});
      }
    }
    if (sub.closed) out.push_back({engine::PathCommand::Close});
  }
  return out;
}

double signedArea(const engine::Path& path) {
  double sum = 0;
  for (const engine::Polyline& line : path.flattened()) {
    const auto& p = line.points;
    for (size_t i = 0; i < p.size(); ++i) {
      const engine::Vec2 a = p[i], b = p[(i + 1) % p.size()];
      sum += a.x * b.y - b.x * a.y;
    }
  }
  return sum;
}

}  // namespace platform
