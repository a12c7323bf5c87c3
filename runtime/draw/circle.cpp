// screen_circle: the whole circle or ellipse around an absolute or relative centre, with the
// page's default aspect or a given one. Arcs and radius lines are not provided by this runtime:
// angles other than the whole turn are refused with error 5.
#include <emmintrin.h>

#include <cmath>
#include <cstddef>

#include "runtime/draw/circle_statement.h"
#include "runtime/draw/ellipse.h"
#include "runtime/draw/ellipse_lanes.h"
#include "runtime/page/page.h"
#include "screen/graphics.h"

namespace {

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
// extended sum, negated where the sum is to lie beyond the border. Out of line: only circles
// whose box comes within a rounding of a border take it, and inlined it cost the common path
// registers.
[[gnu::noinline, gnu::cold]] bool box_outside_exactly(const rt::ViewRect& v, double x, double y,
                                                      const rt::Ellipse& e) {
  return below_border(x, e.rx, 0.5, v.left) || below_border(y, e.ry, 0.5, v.top) ||
         below_border(-x, e.rx, 0.5, -v.right) || below_border(-y, e.ry, 0.5, -v.bottom);
}

// box_outside loads the view's borders as one vector of four 32-bit lanes in this order.
static_assert(sizeof(rt::ViewRect) == 16 && offsetof(rt::ViewRect, left) == 0 &&
              offsetof(rt::ViewRect, top) == 4 && offsetof(rt::ViewRect, right) == 8 &&
              offsetof(rt::ViewRect, bottom) == 12);

// The same four tests in two lanes each: (x, y) against (left, top) and (-x, -y) against
// (-right, -bottom), with the margins of below_border. One test decided below its border
// settles it; tests that the doubles leave open take the extended sums.
bool box_outside(const rt::ViewRect& v, double x, double y, const rt::Ellipse& e) {
  const __m128d sign = _mm_set1_pd(-0.0);
  const __m128d half = _mm_set1_pd(0.5);
  const __m128d centre = _mm_set_pd(y, x);
  const __m128d radii = _mm_set_pd(e.ry, e.rx);
  const __m128i borders = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&v));
  const __m128d near_borders = _mm_cvtepi32_pd(borders);
  const __m128d far_borders = _mm_xor_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(borders, 0x0E)), sign);
  const __m128d near_beyond =
      _mm_sub_pd(_mm_add_pd(_mm_add_pd(centre, radii), half), near_borders);
  const __m128d far_beyond =
      _mm_sub_pd(_mm_add_pd(_mm_add_pd(_mm_xor_pd(centre, sign), radii), half), far_borders);
  const __m128d margin = _mm_mul_pd(
      _mm_add_pd(_mm_add_pd(_mm_andnot_pd(sign, centre), _mm_andnot_pd(sign, radii)),
                 _mm_set1_pd(1.0)),
      _mm_set1_pd(0x1p-51));
  const __m128d low = _mm_xor_pd(margin, sign);
  const int below = _mm_movemask_pd(_mm_cmplt_pd(near_beyond, low)) |
                    _mm_movemask_pd(_mm_cmplt_pd(far_beyond, low)) << 2;
  if (below != 0) return true;
  const int above = _mm_movemask_pd(_mm_cmpgt_pd(near_beyond, margin)) |
                    _mm_movemask_pd(_mm_cmpgt_pd(far_beyond, margin)) << 2;
  if (above == 15) return false;
  return box_outside_exactly(v, x, y, e);
}

// One axis of the view seen from the centre pixel: the coordinates centre + offset and
// centre - offset lie in it when offset + shift or shift - offset, taken unsigned, is at most
// span (shift = centre - first, span = last - first). An empty axis has shift 2^63, which no
// offset of the walk cancels.
struct ViewAxis {
  uint64_t shift, span;

  ViewAxis(int64_t centre, int64_t first, int64_t last)
      : shift(last < first ? uint64_t{1} << 63 : static_cast<uint64_t>(centre - first)),
        span(last < first ? 0 : static_cast<uint64_t>(last - first)) {}
  bool holds_plus(int64_t offset) const { return static_cast<uint64_t>(offset) + shift <= span; }
  bool holds_minus(int64_t offset) const { return shift - static_cast<uint64_t>(offset) <= span; }
};

// Where the walk's pixels go, from the page's fields held apart from the page (every byte
// stored could alias them and force a reload): the centre's index, the view's axes from the
// centre, and the byte.
struct MirroredTarget {
  uint8_t* pixels;
  size_t centre;  // index of the centre pixel, wrapping as the pixels' index does
  size_t width;
  ViewAxis x, y;
  uint8_t byte;

  MirroredTarget(rt::Page& page, const rt::Ellipse& e, uint8_t value)
      : pixels(page.pixels.data()),
        centre(static_cast<size_t>(e.cy) * page.width + static_cast<size_t>(e.cx)),
        width(page.width),
        x(e.cx, page.view.left, page.view.right),
        y(e.cy, page.view.top, page.view.bottom),
        byte(value) {}

  // Attempts the four mirrored pixels of one plot, each stored when it lies in the view.
  [[gnu::always_inline]] void plot(rt::Offsets o) const {
    const bool px = x.holds_plus(o.dx), mx = x.holds_minus(o.dx);
    const bool py = y.holds_plus(o.dy), my = y.holds_minus(o.dy);
    const size_t rise = static_cast<size_t>(o.dy) * width;
    const size_t lower = centre + rise, upper = centre - rise;
    const size_t run = static_cast<size_t>(o.dx);
    if (px & py) pixels[lower + run] = byte;
    if (mx & py) pixels[lower - run] = byte;
    if (mx & my) pixels[upper - run] = byte;
    if (px & my) pixels[upper + run] = byte;
  }
};

// The runtime's forms: the packed centre rounding, the box tested in doubles with margins,
// and the walk into the mirrored target.
struct FastCircle {
  static rt::PixelPair centre(double x, double y) {
    return rt::round_half_away_pixels(_mm_set_pd(y, x));
  }
  static bool outside(const rt::ViewRect& v, double x, double y, const rt::Ellipse& e) {
    return box_outside(v, x, y, e);
  }
  static void draw(rt::Page& page, const rt::Ellipse& e, uint8_t byte) {
    const MirroredTarget target(page, e, byte);
    rt::walk_quarter(e,
                     [&target](rt::Offsets o) __attribute__((always_inline)) { target.plot(o); });
  }
};

}  // namespace

// Kept out of interprocedural optimisation: the statement passes constants, and the walk must
// run from the arguments at every call, not be worked out once by the compiler.
[[gnu::noipa, gnu::flatten]] void screen_circle(double x, double y, double radius,
                                               int32_t colour, double start_angle,
                                               double end_angle, double aspect, int32_t passed) {
  rt::circle_statement<FastCircle>(x, y, radius, colour, start_angle, end_angle, aspect, passed);
}
