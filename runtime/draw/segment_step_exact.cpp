// The exact stepping of a segment: one pixel per step of the major axis, the minor coordinate
// from a single-precision accumulator advanced by a single-precision slope at every pixel.
#include <bit>
#include <cassert>

#include "runtime/draw/rounding.h"
#include "runtime/draw/segment_axes.h"
#include "runtime/draw/segment_clip.h"
#include "runtime/draw/segment_step.h"

namespace rt {

namespace {

// Steps the major axis one pixel at a time; put(major, minor) receives each visited pixel
// that the pattern allows.
template <typename Put>
void step_major(AxisSpan major, AxisSpan minor, uint32_t pattern, Put put) {
  const int32_t count = major.length() + 1;
  const int32_t step = major.direction();
  const float slope = minor_slope(major, minor);
  float a = static_cast<float>(minor.from);
  int32_t m = major.from;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t n = round_half_away(a);
    pattern = std::rotl(pattern, 1);
    if (pattern & 1) put(m, n);
    m += step;
    a += slope;
  }
}

}  // namespace

void step_segment_exact(Page& page, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                        uint8_t colour, uint32_t pattern_word) {
  assert(inside_view({x1, y1}, page.view) && inside_view({x2, y2}, page.view));
  uint8_t* pixels = page.pixels.data();
  const size_t width = page.width;
  const AxisSpan xs{x1, x2};
  const AxisSpan ys{y1, y2};
  if (xs.length() > ys.length()) {
    step_major(xs, ys, pattern_word, [&](int32_t x, int32_t y) { pixels[y * width + x] = colour; });
  } else {
    step_major(ys, xs, pattern_word, [&](int32_t y, int32_t x) { pixels[y * width + x] = colour; });
  }
}

}  // namespace rt
