// A circle statement's handling of its arguments, shared by the runtime's circle and the
// straightforward one so that the two differ only in their forms: the checks of the page and
// the angles, the relative centre, the page's default aspect, the radii and their limits, the
// errors raised, the cursor, the colour used. The form gives the centre pixel, the test of
// the box against the view, and the walk.
#pragma once

#include <emmintrin.h>

#include <cmath>
#include <cstdint>

#include "runtime/draw/ellipse.h"
#include "runtime/draw/ellipse_lanes.h"
#include "runtime/draw/turn.h"
#include "runtime/errors/errors.h"
#include "runtime/page/page.h"
#include "screen/passed.h"
#include "screen/words.h"

namespace rt {

// Largest magnitude of a radius: the walk's pixels stay signed 32-bit.
inline constexpr double kCircleCoordinateLimit = 2147483647.0;
// Largest radius in pixels. The walk takes about 1.6 steps per pixel of radius with no
// statement boundary in between, so a larger circle would hold the program thread (and any
// stop request) for seconds; this is 64 times the widest page.
inline constexpr double kCircleRadiusLimit = 4194304.0;

// A given angle beyond a whole turn is an error; NaN counts as beyond.
[[gnu::always_inline]] inline bool circle_angle_in_range(double angle) {
  return std::fabs(angle) <= kTwoPi;
}

// The angles of the statement are usable: in range, and the whole turn that this runtime draws.
[[gnu::always_inline]] inline bool circle_angles_usable(double start, double end,
                                                        int32_t passed) {
  if ((passed & passed::kCircleStart) && !circle_angle_in_range(start)) return false;
  if ((passed & passed::kCircleEnd) && !circle_angle_in_range(end)) return false;
  const bool whole_start = !(passed & passed::kCircleStart) || start == 0.0;
  const bool whole_end = !(passed & passed::kCircleEnd) || end == kTwoPi;
  return whole_start && whole_end;
}

// The centre pixel (from the form) and radii of the circle into e; false when the centre has
// no signed 32-bit pixel, the radius is beyond the limit or a radius after the aspect leaves
// signed 32 bits.
template <typename Form>
[[gnu::always_inline]] inline bool circle_ellipse_of(double x, double y, double radius,
                                                     double aspect, Ellipse& e) {
  const PixelPair centre = Form::centre(x, y);
  const double r0 = std::fabs((x + radius) - x);
  double rx = r0;
  double ry = r0;
  if (aspect < 1) ry = r0 * aspect;
  if (aspect > 1) rx = r0 / aspect;
  const __m128d radii = _mm_andnot_pd(_mm_set1_pd(-0.0), _mm_set_pd(ry, rx));
  const bool radii_fit =
      _mm_movemask_pd(_mm_cmple_pd(radii, _mm_set1_pd(kCircleCoordinateLimit))) == 3;
  e = {centre.first, centre.second, r0, rx, ry};
  return centre.both & radii_fit & (r0 <= kCircleRadiusLimit);
}

// The statement's work around the form's. Form has, as static functions:
//   PixelPair centre(double x, double y): the pixels of x and y rounded half away from zero;
//   bool outside(const ViewRect&, double x, double y, const Ellipse&): whether the box around
//     the unrounded centre, widened by half a pixel, lies wholly outside the view;
//   void draw(Page&, const Ellipse&, uint8_t byte): the walk, storing byte at its pixels.
template <typename Form>
[[gnu::always_inline]] inline void circle_statement(double x, double y, double radius,
                                                    int32_t colour, double start_angle,
                                                    double end_angle, double aspect,
                                                    int32_t passed) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return;
  Page& page = *TheScreen.write_page;
  if (page.text_page || !circle_angles_usable(start_angle, end_angle, passed)) {
    raise_error(kErrIllegalFunctionCall);
    return;
  }
  if (passed & passed::kCircleRelative) {
    x += page.cursor_x;
    y += page.cursor_y;
  }
  if (!(passed & passed::kCircleAspect)) aspect = page.aspect;
  Ellipse ellipse;
  if (!circle_ellipse_of<Form>(x, y, radius, aspect, ellipse)) {
    raise_error(kErrIllegalFunctionCall);
    return;
  }
  page.cursor_x = static_cast<float>(x);
  page.cursor_y = static_cast<float>(y);
  if (Form::outside(page.view, x, y, ellipse)) return;
  const uint32_t used =
      (passed & passed::kCircleColour) ? static_cast<uint32_t>(colour) : page.foreground;
  page.last_colour = used;
  Form::draw(page, ellipse, static_cast<uint8_t>(used & page.colour_mask));
}

}  // namespace rt
