// The fast stepping of a solid segment: runs of the accumulator's closed form written as
// integer steps, with exact float steps at the few places where the closed form breaks.
// Patterned segments take the exact form.
#include "runtime/draw/segment_step.h"

#include <bit>
#include <cstddef>

#include "runtime/draw/accumulator_run.h"
#include "runtime/draw/rounding.h"
#include "runtime/draw/segment_axes.h"

namespace rt {

namespace {

// Walks `count` accumulator values from a: run(j, r) takes the closed-form run starting at
// pixel j, exact(j, minor) one pixel whose accumulator steps as a float.
template <typename Run, typename Exact>
void walk_accumulator(float a, float slope, int64_t count, Run run, Exact exact) {
  int64_t j = 0;
  while (j < count) {
    const AccumulatorRun r = accumulator_run(a, slope, count - j);
    if (r.steps == 0) {
      exact(j, round_half_away(a));
      a += slope;
      ++j;
      continue;
    }
    run(j, r);
    a = accumulator_after(r);
    j += r.steps;
  }
}

// Pixels of a run along x: each step moves one column, the row is the accumulator's.
void put_run_along_x(uint8_t* column, ptrdiff_t step, size_t width, const AccumulatorRun& r,
                     uint8_t colour) {
  int64_t v = r.start;
  for (int64_t j = 0; j < r.steps; ++j) {
    column[static_cast<size_t>(v >> r.shift) * width] = colour;
    column += step;
    v += r.increment;
  }
}

// Pixels of a run along y: each step moves one row, the column is the accumulator's.
void put_run_along_y(uint8_t* row, ptrdiff_t row_step, const AccumulatorRun& r, uint8_t colour) {
  int64_t v = r.start;
  for (int64_t j = 0; j < r.steps; ++j) {
    row[v >> r.shift] = colour;
    row += row_step;
    v += r.increment;
  }
}

}  // namespace

uint32_t pattern_word(int32_t pattern, int64_t cut_count) {
  const uint32_t low = static_cast<uint32_t>(pattern) & 0xFFFF;
  return std::rotl(low << 16 | low, static_cast<int>(cut_count & 15));
}

void step_segment(Page& page, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour,
                  uint32_t pattern_word) {
  if (pattern_word != kSolidPatternWord) {
    step_segment_exact(page, x1, y1, x2, y2, colour, pattern_word);
    return;
  }
  uint8_t* pixels = page.pixels.data();
  const size_t width = page.width;
  const AxisSpan xs{x1, x2};
  const AxisSpan ys{y1, y2};
  if (xs.length() > ys.length()) {
    const ptrdiff_t step = xs.direction();
    uint8_t* first = pixels + x1;
    walk_accumulator(
        static_cast<float>(y1), minor_slope(xs, ys), xs.length() + 1,
        [&](int64_t j, const AccumulatorRun& r) {
          put_run_along_x(first + j * step, step, width, r, colour);
        },
        [&](int64_t j, int32_t y) { first[j * step + static_cast<ptrdiff_t>(y) * width] = colour; });
  } else {
    const ptrdiff_t row_step = ys.direction() * static_cast<ptrdiff_t>(width);
    uint8_t* first = pixels + static_cast<size_t>(y1) * width;
    walk_accumulator(
        static_cast<float>(x1), minor_slope(ys, xs), ys.length() + 1,
        [&](int64_t j, const AccumulatorRun& r) {
          put_run_along_y(first + j * row_step, row_step, r, colour);
        },
        [&](int64_t j, int32_t x) { first[j * row_step + x] = colour; });
  }
}

}  // namespace rt
