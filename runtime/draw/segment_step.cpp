// The exact stepping of a segment: one pixel per step of the major axis, the minor coordinate
// from a single-precision accumulator advanced by a single-precision slope.
#include "runtime/draw/segment_step.h"

#include <bit>
#include <cstdlib>

#include "runtime/draw/rounding.h"

namespace rt {

namespace {

// One axis of a segment: where it starts and ends.
struct AxisSpan {
  int32_t from, to;
  int32_t length() const { return std::abs(to - from); }
  int32_t direction() const { return to < from ? -1 : 1; }
};

// Steps the major axis one pixel at a time; put(major, minor) receives each visited pixel
// that the pattern allows.
template <typename Put>
void step_major(AxisSpan major, AxisSpan minor, uint32_t pattern, Put put) {
  const int32_t span = major.length();
  const int32_t count = span + 1;
  const int32_t step = major.direction();
  // A single point forms no slope.
  const float slope = span == 0 ? 0.0f : static_cast<float>(double(minor.to - minor.from) / span);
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

uint32_t pattern_word(int32_t pattern, int64_t cut_count) {
  const uint32_t low = static_cast<uint32_t>(pattern) & 0xFFFF;
  return std::rotl(low << 16 | low, static_cast<int>(cut_count & 15));
}

void step_segment(Page& page, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour,
                  uint32_t pattern_word) {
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
