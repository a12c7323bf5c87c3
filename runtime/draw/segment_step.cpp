// The fast stepping of a solid segment: runs of the accumulator's closed form written as
// integer steps, with exact float steps at the few places where the closed form breaks.
// Patterned segments take the exact form.
#include "runtime/draw/segment_step.h"

#include <bit>
#include <cstddef>

#include "runtime/draw/accumulator_run.h"
#include "runtime/draw/quotient.h"
#include "runtime/draw/rounding.h"
#include "runtime/draw/row_fill.h"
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

// Pixels of a run along x, written a row at a time. With W = 2^shift units to a row, the
// accumulator moves |increment| units per column, so after the first row every row holds
// W / |increment| columns or one more, by the remainder carried from row to row. A falling
// accumulator is counted from the top of its row, which makes the same carry rising.
void put_run_along_x(uint8_t* first, ptrdiff_t step, ptrdiff_t width, const AccumulatorRun& r,
                     uint8_t colour) {
  const uint64_t colours = colour_word(colour);
  const int64_t row_units = int64_t{1} << r.shift;
  const int64_t rise = r.increment < 0 ? -r.increment : r.increment;
  const ptrdiff_t row_step = r.increment < 0 ? -width : width;
  int64_t left = r.steps;
  uint8_t* row = first + (r.start >> r.shift) * width;
  // Place within the row, counted in the accumulator's direction.
  int64_t place = r.start & (row_units - 1);
  if (r.increment < 0) place = row_units - 1 - place;
  int64_t count = rise == 0 ? left : ceil_quotient(row_units - place, rise);
  const int64_t per_row = rise == 0 ? 0 : floor_quotient(row_units, rise);
  const int64_t carry = row_units - per_row * rise;
  place += count * rise - row_units;
  for (;;) {
    const int64_t n = count < left ? count : left;
    fill_row_run(step > 0 ? row : row - (n - 1), static_cast<size_t>(n), colours);
    left -= n;
    if (left == 0) return;
    row += step * n + row_step;
    count = per_row + (place < carry ? 1 : 0);
    place += count * rise - row_units;
  }
}

// Pixels of a run along y: each step moves one row, the column is the accumulator's.
void put_run_along_y(uint8_t* row, ptrdiff_t row_step, const AccumulatorRun& r, uint8_t colour) {
  const int64_t steps = r.steps, increment = r.increment;
  const int shift = r.shift;
  int64_t v = r.start;
  for (int64_t j = 0; j < steps; ++j) {
    row[v >> shift] = colour;
    row += row_step;
    v += increment;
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
          put_run_along_x(first + j * step, step, static_cast<ptrdiff_t>(width), r, colour);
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
