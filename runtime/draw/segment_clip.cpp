// Segment clipping: each end point outside the view moves to where the exact segment
// crosses the border. Crossings are evaluated in extended precision and kept as doubles,
// so the range test sees the crossing before any rounding.
#include "runtime/draw/segment_clip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace rt {

namespace {

// Whether the point lies in the view, borders included.
bool inside(PixelPoint p, const ViewRect& view) {
  return view.left <= p.x && p.x <= view.right && view.top <= p.y && p.y <= view.bottom;
}

// Both points beyond the same border: the segment cannot reach the view.
bool beyond_same_border(PixelPoint a, PixelPoint b, const ViewRect& view) {
  return (a.x < view.left && b.x < view.left) || (a.x > view.right && b.x > view.right) ||
         (a.y < view.top && b.y < view.top) || (a.y > view.bottom && b.y > view.bottom);
}

// numerator / divisor, divided in extended precision and kept as a double; a zero divisor
// gives an infinity of the numerator's sign.
double ratio(int64_t numerator, int64_t divisor) {
  if (divisor == 0) return std::copysign(std::numeric_limits<double>::infinity(), numerator);
  return static_cast<double>(static_cast<long double>(numerator) / divisor);
}

// How the segment leaves `from` toward `to`: gx is its x change per row, gy its y change
// per column.
struct Gradients {
  double gx, gy;
};

// The gradients from `from` toward `to`, the point outside first.
Gradients gradients(PixelPoint from, PixelPoint to) {
  const int64_t run = int64_t{to.x} - from.x;
  const int64_t rise = int64_t{to.y} - from.y;
  return {ratio(run, std::llabs(rise)), ratio(rise, std::llabs(run))};
}

// The crossing along + distance * slope, rounded to a pixel, when it lies within lo..hi.
std::optional<int32_t> crossing(int32_t along, int64_t distance, double slope, int32_t lo,
                                int32_t hi) {
  const double v = static_cast<double>(static_cast<long double>(along) +
                                       static_cast<long double>(distance) * slope);
  if (!(lo <= v && v <= hi)) return std::nullopt;
  return static_cast<int32_t>(std::nearbyint(static_cast<float>(v)));
}

// Moves an outside point onto the border, by the first rule that applies and crosses the
// border within the view: right, left, top, bottom.
std::optional<PixelPoint> move_onto_border(PixelPoint p, Gradients g, const ViewRect& view) {
  if (p.x > view.right && g.gx < 0)
    if (auto y = crossing(p.y, int64_t{p.x} - view.right, g.gy, view.top, view.bottom))
      return PixelPoint{view.right, *y};
  if (p.x < view.left && g.gx > 0)
    if (auto y = crossing(p.y, int64_t{view.left} - p.x, g.gy, view.top, view.bottom))
      return PixelPoint{view.left, *y};
  if (p.y < view.top && g.gy > 0)
    if (auto x = crossing(p.x, int64_t{view.top} - p.y, g.gx, view.left, view.right))
      return PixelPoint{*x, view.top};
  if (p.y > view.bottom && g.gy < 0)
    if (auto x = crossing(p.x, int64_t{p.y} - view.bottom, g.gx, view.left, view.right))
      return PixelPoint{*x, view.bottom};
  return std::nullopt;
}

// The cut count of a move: the larger of its distances in x and in y.
int64_t moved_distance(PixelPoint from, PixelPoint to) {
  return std::max(std::llabs(int64_t{to.x} - from.x), std::llabs(int64_t{to.y} - from.y));
}

}  // namespace

std::optional<ClippedSegment> clip_segment(PixelPoint first, PixelPoint second,
                                           const ViewRect& view) {
  ClippedSegment segment{first, second, 0};
  if (!inside(first, view)) {
    if (first == second || beyond_same_border(first, second, view)) return std::nullopt;
    const auto moved = move_onto_border(first, gradients(first, second), view);
    if (!moved) return std::nullopt;
    segment.first = *moved;
    segment.cut_count = moved_distance(first, *moved);
  }
  if (!inside(second, view)) {
    const auto moved = move_onto_border(second, gradients(second, segment.first), view);
    if (!moved) return std::nullopt;
    segment.second = *moved;
  }
  return segment;
}

}  // namespace rt
