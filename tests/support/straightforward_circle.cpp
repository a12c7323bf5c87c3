// The straightforward circle: the walk of one quarter with the sine and cosine of the angle
// step taken from the library at every call, products and sums in extended precision, and
// every conversion to a whole number made by the compiler's own truncation.
#include <cmath>
#include <cstdlib>
#include <optional>

#include "runtime/draw/turn.h"
#include "runtime/errors/errors.h"
#include "runtime/page/page.h"
#include "screen/passed.h"
#include "screen/words.h"
#include "tests/support/straightforward_ops.h"

namespace baseline {

namespace {

constexpr long double kCoordinateLimit = 2147483647.0L;
constexpr double kRadiusLimit = 4194304.0;

struct Ellipse {
  int32_t cx, cy;
  double r0, rx, ry;
};

struct Offsets {
  int64_t dx, dy;
};

bool angle_in_range(double angle) { return std::fabs(angle) <= rt::kTwoPi; }

bool angles_usable(double start, double end, int32_t passed) {
  if ((passed & passed::kCircleStart) && !angle_in_range(start)) return false;
  if ((passed & passed::kCircleEnd) && !angle_in_range(end)) return false;
  const bool whole_start = !(passed & passed::kCircleStart) || start == 0.0;
  const bool whole_end = !(passed & passed::kCircleEnd) || end == rt::kTwoPi;
  return whole_start && whole_end;
}

bool within_limit(long double v) { return std::fabs(v) <= kCoordinateLimit; }

// The value plus or minus a half, away from zero; its truncation is the value rounded half
// away from zero.
long double away_from_zero(long double value) { return value >= 0 ? value + 0.5L : value - 0.5L; }

// A truncation lies within the coordinate limit exactly when the value lies below 2^31 in
// magnitude (false for a NaN); the compiler's conversion then truncates it.
bool truncation_fits(long double value) { return std::fabs(value) < kCoordinateLimit + 1; }

std::optional<Ellipse> ellipse_of(double x, double y, double radius, double aspect) {
  const long double cx = away_from_zero(x);
  const long double cy = away_from_zero(y);
  const double r0 = std::fabs((x + radius) - x);
  double rx = r0;
  double ry = r0;
  if (aspect < 1) ry = r0 * aspect;
  if (aspect > 1) rx = r0 / aspect;
  if (!truncation_fits(cx) || !truncation_fits(cy) || !(r0 <= kRadiusLimit) ||
      !within_limit(rx) || !within_limit(ry))
    return std::nullopt;
  return Ellipse{static_cast<int32_t>(cx), static_cast<int32_t>(cy), r0, rx, ry};
}

bool box_outside(const rt::ViewRect& v, double x, double y, const Ellipse& e) {
  const long double lx = x;
  const long double ly = y;
  return lx + e.rx + 0.5L < v.left || ly + e.ry + 0.5L < v.top || lx - e.rx - 0.5L > v.right ||
         ly - e.ry - 0.5L > v.bottom;
}

Offsets offsets_at(double c, double s, const Ellipse& e) {
  return {static_cast<int64_t>(static_cast<long double>(c) * e.rx + 0.5L),
          static_cast<int64_t>(static_cast<long double>(s) * e.ry - 0.5L)};
}

bool apart(Offsets a, Offsets b) {
  return std::llabs(a.dx - b.dx) > 1 || std::llabs(a.dy - b.dy) > 1;
}

// The quarter's steps with thinning; plot(offsets) for each surviving step.
template <typename Plot>
void walk_quarter(const Ellipse& e, Plot plot) {
  const int64_t steps =
      static_cast<int64_t>(static_cast<long double>(rt::kTwoPi) * e.r0 / 4 + 0.5L);
  double c = 1.0, s = 0.0;
  Offsets last = offsets_at(c, s, e);
  Offsets held = last;
  plot(last);
  if (steps > 0) {
    const double delta = static_cast<double>(static_cast<long double>(rt::kPi / 2) / steps);
    const long double cos_step = std::cos(delta);
    const long double sin_step = std::sin(delta);
    for (int64_t i = 1; i <= steps; ++i) {
      const long double lc = c, ls = s;
      c = static_cast<double>(lc * cos_step + ls * sin_step);
      s = static_cast<double>(ls * cos_step - lc * sin_step);
      const Offsets o = offsets_at(c, s, e);
      if (apart(o, last)) {
        plot(held);
        last = held;
      }
      held = o;
    }
  }
  plot(held);
}

}  // namespace

// Kept out of interprocedural optimisation: the statement passes constants, and the walk must
// run from the arguments at every call, not be worked out once by the compiler.
[[gnu::noipa]] void screen_circle(double x, double y, double radius, int32_t colour,
                                  double start_angle, double end_angle, double aspect,
                                  int32_t passed) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return;
  rt::Page& page = *rt::TheScreen.write_page;
  if (page.text_page || !angles_usable(start_angle, end_angle, passed)) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  if (passed & passed::kCircleRelative) {
    x += page.cursor_x;
    y += page.cursor_y;
  }
  if (!(passed & passed::kCircleAspect)) aspect = page.aspect;
  const auto ellipse = ellipse_of(x, y, radius, aspect);
  if (!ellipse) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  page.cursor_x = static_cast<float>(x);
  page.cursor_y = static_cast<float>(y);
  if (box_outside(page.view, x, y, *ellipse)) return;
  const uint32_t used =
      (passed & passed::kCircleColour) ? static_cast<uint32_t>(colour) : page.foreground;
  page.last_colour = used;
  const uint8_t byte = static_cast<uint8_t>(used & page.colour_mask);
  const rt::ViewRect& view = page.view;
  const int64_t cx = ellipse->cx, cy = ellipse->cy;
  const auto attempt = [&](int64_t px, int64_t py) {
    if (px < view.left || px > view.right || py < view.top || py > view.bottom) return;
    page.pixels[static_cast<size_t>(py) * page.width + static_cast<size_t>(px)] = byte;
  };
  walk_quarter(*ellipse, [&](Offsets o) {
    attempt(cx + o.dx, cy + o.dy);
    attempt(cx - o.dx, cy + o.dy);
    attempt(cx - o.dx, cy - o.dy);
    attempt(cx + o.dx, cy - o.dy);
  });
}

}  // namespace baseline
