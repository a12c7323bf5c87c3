// The fast stepping of a solid segment: runs of the accumulator's closed form written as
// integer steps, with exact float steps at the few places where the closed form breaks.
// Patterned segments take the exact form.
#include "runtime/draw/segment_step.h"

#include <bit>
#include <cassert>
#include <cstddef>

#include "runtime/draw/accumulator_run.h"
#include "runtime/draw/quotient.h"
#include "runtime/draw/rounding.h"
#include "runtime/draw/row_fill.h"
#include "runtime/draw/segment_axes.h"
#include "runtime/draw/segment_clip.h"

namespace rt {

namespace {

// Walks `count` accumulator values from a: run(j, r) takes the closed-form run starting at
// pixel j, exact(j, minor) one pixel whose accumulator steps as a float. A run shorter than
// the pixels left ended at its binade's edge, where the closed form finds no step (unless
// the value rounded up onto the next power of two): the exact step follows it at once.
template <typename Run, typename Exact>
[[gnu::always_inline]] inline void walk_accumulator(float a, float slope, int64_t count, Run run,
                                                    Exact exact) {
  int64_t j = 0;
  while (j < count) {
    const AccumulatorRun r = accumulator_run(a, slope, count - j);
    if (r.steps != 0) {
      run(j, r);
      a = accumulator_after(r);
      j += r.steps;
      if (j == count) return;
    }
    exact(j, round_half_away(a));
    a += slope;
    ++j;
  }
}

// The rows of a run along x that crosses at least one row edge, as the accumulator crosses
// them. With W = 2^shift units to a row and the accumulator moving `rise` units per column,
// every whole row holds per_row = W / rise columns, or one more when the place left in the
// row before it is below carry = W mod rise. A falling accumulator counts its place from the
// top of its row, which makes its rows follow the same rule. The rows between the first and
// the last are whole; the last ends at the run's last pixel.
struct RowWalk {
  uint8_t* row;         // the first row's pixel in the run's first column
  uint8_t* last;        // the run's last pixel
  ptrdiff_t row_step;   // to the next row, up or down
  int64_t first_count;  // pixels of the first row
  int64_t whole_rows;   // rows between the first and the last
  int64_t place;        // units already used of the second row
  int64_t rise, per_row, carry;

  // One row of n pixels from `at` on in stepping order; returns the next row's pixel. A whole
  // row is from per_row to per_row + 1 long, within N to 2N, so two stores of N bytes write
  // it (fill_between<N>); the first and last rows are 1 to 2N long (fill_up_to<N>). N == 0
  // takes any length.
  template <size_t N, int Step, bool Whole>
  [[gnu::always_inline]] static uint8_t* put_row(uint8_t* at, int64_t n, ptrdiff_t next_row,
                                                 const RowColours& colours) {
    uint8_t* const lowest = Step > 0 ? at : at - (n - 1);
    if constexpr (N == 0) {
      fill_row_run(lowest, static_cast<size_t>(n), colours);
    } else if constexpr (Whole) {
      fill_between<N>(lowest, static_cast<size_t>(n), colours);
    } else {
      fill_up_to<N>(lowest, static_cast<size_t>(n), colours);
    }
    return at + (Step > 0 ? n : -n) + next_row;
  }

  // Writes the rows in stepping order, Step the direction of the columns. The fields are
  // copied into locals, where the compiler keeps them in registers.
  template <size_t N, int Step>
  void put_rows(const RowColours& colours) const {
    const ptrdiff_t next_row = row_step;
    uint8_t* at = put_row<N, Step, false>(row, first_count, next_row, colours);
    int64_t used = place;
    const int64_t up = rise - carry, rest = carry;
    const int64_t shortest = per_row, longest = per_row + 1;
    // Each length has its own call, so that the row's store offsets and advance are fixed
    // along it.
    if (int64_t k = whole_rows; k != 0) {
      do {
        if (used < rest) {
          used += up;
          at = put_row<N, Step, true>(at, longest, next_row, colours);
        } else {
          used -= rest;
          at = put_row<N, Step, true>(at, shortest, next_row, colours);
        }
      } while (--k != 0);
    }
    put_row<N, Step, false>(at, Step > 0 ? last - at + 1 : at - last + 1, next_row, colours);
  }

  // The rows for the run's row length and direction.
  template <size_t N>
  void put_rows_of(ptrdiff_t step, const RowColours& colours) const {
    if (step > 0) {
      put_rows<N, 1>(colours);
    } else {
      put_rows<N, -1>(colours);
    }
  }
};

// Pixels of a run along x, written a row at a time.
[[gnu::always_inline]] inline void put_run_along_x(uint8_t* first, ptrdiff_t step, ptrdiff_t width,
                                                   const AccumulatorRun& r, uint8_t colour) {
  const RowColours colours(colour);
  const int64_t first_row = r.start >> r.shift;
  const int64_t last_row = (r.start + (r.steps - 1) * r.increment) >> r.shift;
  uint8_t* const row = first + first_row * width;
  if (last_row == first_row) {
    fill_row_run(step > 0 ? row : row - (r.steps - 1), static_cast<size_t>(r.steps), colours);
    return;
  }
  // The run crosses a row edge, so its increment is not 0.
  const int64_t row_units = int64_t{1} << r.shift;
  const bool falling = r.increment < 0;
  const int64_t rise = falling ? -r.increment : r.increment;
  const int64_t rows = falling ? first_row - last_row : last_row - first_row;
  int64_t place = r.start & (row_units - 1);
  if (falling) place = row_units - 1 - place;
  const int64_t first_count = ceil_quotient(row_units - place, rise, r.inverse_rise);
  const int64_t per_row = floor_quotient(row_units, rise, r.inverse_rise);
  const ptrdiff_t row_step = falling ? -width : width;
  const RowWalk walk{row,
                     row + step * (r.steps - 1) + rows * row_step,
                     row_step,
                     first_count,
                     rows - 1,
                     place + first_count * rise - row_units,
                     rise,
                     per_row,
                     row_units - per_row * rise};
  // The row writer by the row length's bit width: rows of 1, 2 to 3, 4 to 7, 8 to 15 and 16
  // to 31 pixels take the writer of N, the class's shortest length, whose two stores of N
  // bytes cover every row (per_row + 1 is at most 2N); longer rows take any length. Every
  // length below 32 has its own label, so that the switch is one table lookup by the length
  // itself: a switch on std::bit_width(per_row) in its place cost 1.1% more instructions
  // over the whole run.
  switch (per_row) {
    case 1:
      walk.put_rows_of<1>(step, colours);
      break;
    case 2: case 3:
      walk.put_rows_of<2>(step, colours);
      break;
    case 4: case 5: case 6: case 7:
      walk.put_rows_of<4>(step, colours);
      break;
    case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15:
      walk.put_rows_of<8>(step, colours);
      break;
    case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 23:
    case 24: case 25: case 26: case 27: case 28: case 29: case 30: case 31:
      walk.put_rows_of<16>(step, colours);
      break;
    default:
      walk.put_rows_of<0>(step, colours);
      break;
  }
}

// Pixels of a run along y: each step moves one row, the column is the accumulator's. The
// accumulator is rescaled to units of 2^-kColumnShift, so that the column is a shift by a
// constant; a column below 2^16 keeps the rescaled value below 2^56. Out of line, so that
// the loop has registers of its own: inlined into the flattened statement, it reloaded the
// colour from the stack at every pixel.
[[gnu::noinline]] void put_run_along_y(uint8_t* row, ptrdiff_t row_step, const AccumulatorRun& r,
                                       uint8_t colour) {
  constexpr int kColumnShift = 40;
  assert(r.shift <= kColumnShift && (r.start >> r.shift) < 1 << 16 &&
         ((r.start + (r.steps - 1) * r.increment) >> r.shift) < 1 << 16);
  const int64_t scale = int64_t{1} << (kColumnShift - r.shift);
  const int64_t increment = r.increment * scale;
  int64_t v = r.start * scale;
  uint8_t* const last = row + (r.steps - 1) * row_step;
  for (;;) {
    row[v >> kColumnShift] = colour;
    if (row == last) return;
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
  assert(inside_view({x1, y1}, page.view) && inside_view({x2, y2}, page.view));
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
        [&](int64_t j, int32_t y) {
          first[j * step + static_cast<ptrdiff_t>(y) * width] = colour;
        });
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
