// The straightforward circle: the walk of one quarter with the sine and cosine of the angle
// step taken from the library at every call, products and sums in extended precision, and
// every conversion to a whole number made by the compiler's own truncation. The statement's
// arguments are handled as the runtime's circle handles them (runtime/draw/circle_statement.h).
#include <cmath>
#include <cstdlib>

#include "runtime/draw/circle_statement.h"
#include "runtime/draw/ellipse.h"
#include "runtime/draw/ellipse_lanes.h"
#include "runtime/draw/turn.h"
#include "runtime/page/page.h"
#include "tests/support/straightforward_ops.h"

namespace baseline {

namespace {

constexpr long double kCoordinateLimit = 2147483647.0L;

// The value plus or minus a half, away from zero; its truncation is the value rounded half
// away from zero.
long double away_from_zero(long double value) { return value >= 0 ? value + 0.5L : value - 0.5L; }

// A truncation lies within the coordinate limit exactly when the value lies below 2^31 in
// magnitude (false for a NaN); the compiler's conversion then truncates it.
bool truncation_fits(long double value) { return std::fabs(value) < kCoordinateLimit + 1; }

bool box_outside(const rt::ViewRect& v, double x, double y, const rt::Ellipse& e) {
  const long double lx = x;
  const long double ly = y;
  return lx + e.rx + 0.5L < v.left || ly + e.ry + 0.5L < v.top || lx - e.rx - 0.5L > v.right ||
         ly - e.ry - 0.5L > v.bottom;
}

rt::Offsets offsets_at(double c, double s, const rt::Ellipse& e) {
  return {static_cast<int64_t>(static_cast<long double>(c) * e.rx + 0.5L),
          static_cast<int64_t>(static_cast<long double>(s) * e.ry - 0.5L)};
}

bool plots_apart(rt::Offsets a, rt::Offsets b) {
  return std::llabs(a.dx - b.dx) > 1 || std::llabs(a.dy - b.dy) > 1;
}

// The quarter's steps with thinning; plot(offsets) for each surviving step.
template <typename Plot>
void walk_quarter_plainly(const rt::Ellipse& e, Plot plot) {
  const int64_t steps =
      static_cast<int64_t>(static_cast<long double>(rt::kTwoPi) * e.r0 / 4 + 0.5L);
  double c = 1.0, s = 0.0;
  rt::Offsets last = offsets_at(c, s, e);
  rt::Offsets held = last;
  plot(last);
  if (steps > 0) {
    const double delta = static_cast<double>(static_cast<long double>(rt::kPi / 2) / steps);
    const long double cos_step = std::cos(delta);
    const long double sin_step = std::sin(delta);
    for (int64_t i = 1; i <= steps; ++i) {
      const long double lc = c, ls = s;
      c = static_cast<double>(lc * cos_step + ls * sin_step);
      s = static_cast<double>(ls * cos_step - lc * sin_step);
      const rt::Offsets o = offsets_at(c, s, e);
      if (plots_apart(o, last)) {
        plot(held);
        last = held;
      }
      held = o;
    }
  }
  plot(held);
}

// The straightforward forms: the centre rounded by extended sums and the compiler's
// truncation, the box tested in extended precision, and the walk above plotting into the
// page with a bounds test at every pixel.
struct StraightforwardCircle {
  static rt::PixelPair centre(double x, double y) {
    const long double cx = away_from_zero(x);
    const long double cy = away_from_zero(y);
    const bool both = truncation_fits(cx) && truncation_fits(cy);
    if (!both) return {0, 0, false};
    return {static_cast<int32_t>(cx), static_cast<int32_t>(cy), true};
  }
  static bool outside(const rt::ViewRect& v, double x, double y, const rt::Ellipse& e) {
    return box_outside(v, x, y, e);
  }
  static void draw(rt::Page& page, const rt::Ellipse& e, uint8_t byte) {
    const rt::ViewRect& view = page.view;
    const int64_t cx = e.cx, cy = e.cy;
    const auto attempt = [&](int64_t px, int64_t py) {
      if (px < view.left || px > view.right || py < view.top || py > view.bottom) return;
      page.pixels[static_cast<size_t>(py) * page.width + static_cast<size_t>(px)] = byte;
    };
    walk_quarter_plainly(e, [&](rt::Offsets o) {
      attempt(cx + o.dx, cy + o.dy);
      attempt(cx - o.dx, cy + o.dy);
      attempt(cx - o.dx, cy - o.dy);
      attempt(cx + o.dx, cy - o.dy);
    });
  }
};

}  // namespace

// Kept out of interprocedural optimisation: the statement passes constants, and the walk must
// run from the arguments at every call, not be worked out once by the compiler.
[[gnu::noipa]] void screen_circle(double x, double y, double radius, int32_t colour,
                                  double start_angle, double end_angle, double aspect,
                                  int32_t passed) {
  rt::circle_statement<StraightforwardCircle>(x, y, radius, colour, start_angle, end_angle,
                                              aspect, passed);
}

}  // namespace baseline
