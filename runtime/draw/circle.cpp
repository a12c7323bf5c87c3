// screen_circle: the whole circle or ellipse around an absolute or relative centre, with the
// page's default aspect or a given one. Arcs and radius lines are not provided by this runtime:
// angles other than the whole turn are refused with error 5.
#include <cmath>
#include <optional>

#include "runtime/draw/ellipse.h"
#include "runtime/draw/rounding.h"
#include "runtime/errors/errors.h"
#include "runtime/page/page.h"
#include "screen/graphics.h"
#include "screen/passed.h"
#include "screen/words.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
// Largest magnitude of a radius: the walk's pixels stay signed 32-bit.
constexpr double kCoordinateLimit = 2147483647.0;
// Largest radius in pixels. The walk takes about 1.6 steps per pixel of radius with no
// statement boundary in between, so a larger circle would hold the program thread (and any
// stop request) for seconds; this is 64 times the widest page.
constexpr double kRadiusLimit = 4194304.0;

// A given angle beyond a whole turn is an error; NaN counts as beyond.
bool angle_in_range(double angle) { return std::fabs(angle) <= kTwoPi; }

// The angles of the statement are usable: in range, and the whole turn that this runtime draws.
bool angles_usable(double start, double end, int32_t passed) {
  if ((passed & passed::kCircleStart) && !angle_in_range(start)) return false;
  if ((passed & passed::kCircleEnd) && !angle_in_range(end)) return false;
  const bool whole_start = !(passed & passed::kCircleStart) || start == 0.0;
  const bool whole_end = !(passed & passed::kCircleEnd) || end == kTwoPi;
  return whole_start && whole_end;
}

// Whether a radius stays within signed 32 bits.
bool within_limit(double v) { return std::fabs(v) <= kCoordinateLimit; }

// The centre pixel and radii of the circle; empty when they have no signed 32-bit pixels or
// the radius is beyond the limit.
std::optional<rt::Ellipse> ellipse_of(double x, double y, double radius, double aspect) {
  const auto cx = rt::round_half_away_pixel(x);
  const auto cy = rt::round_half_away_pixel(y);
  const double r0 = std::fabs((x + radius) - x);
  double rx = r0;
  double ry = r0;
  if (aspect < 1) ry = r0 * aspect;
  if (aspect > 1) rx = r0 / aspect;
  if (!cx || !cy || !(r0 <= kRadiusLimit) || !within_limit(rx) || !within_limit(ry))
    return std::nullopt;
  return rt::Ellipse{*cx, *cy, r0, rx, ry};
}

// Whether x + r + half, formed in extended precision, lies below the border. The same sum in
// doubles is within 2^-52 (|x| + |r| + 1) of the exact one, as is the extended sum; beyond
// twice that from the border the doubles decide, nearer it the extended sum is formed.
bool below_border(double x, double r, double half, int32_t border) {
  // Near the border the difference is exact; far from it, its sign is.
  const double beyond = (x + r + half) - border;
  const double margin = (std::fabs(x) + std::fabs(r) + 1.0) * 0x1p-51;
  if (beyond < -margin) return true;
  if (beyond > margin) return false;
  return static_cast<long double>(x) + r + static_cast<long double>(half) < border;
}

// The box around the unrounded centre lies wholly outside the view. Each test is of the
// extended sum, negated where the sum is to lie beyond the border.
bool box_outside(const rt::ViewRect& v, double x, double y, const rt::Ellipse& e) {
  return below_border(x, e.rx, 0.5, v.left) || below_border(y, e.ry, 0.5, v.top) ||
         below_border(-x, e.rx, 0.5, -v.right) || below_border(-y, e.ry, 0.5, -v.bottom);
}

}  // namespace

// Kept out of interprocedural optimisation: the statement passes constants, and the walk must
// run from the arguments at every call, not be worked out once by the compiler.
[[gnu::noipa, gnu::flatten]] void screen_circle(double x, double y, double radius,
                                               int32_t colour, double start_angle,
                                               double end_angle, double aspect, int32_t passed) {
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
  rt::trace_ellipse(*ellipse, [&](int64_t px, int64_t py) __attribute__((always_inline)) {
    if (px < view.left || px > view.right || py < view.top || py > view.bottom) return;
    page.pixels[static_cast<size_t>(py) * page.width + static_cast<size_t>(px)] = byte;
  });
}
