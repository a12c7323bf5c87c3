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
[[gnu::always_inline]] inline void walk_accumulator(float a, float slope, int64_t count, Run run,
                                                    Exact exact) {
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

// The rows of a run along x, as the accumulator crosses them. With W = 2^shift units to a
// row and the accumulator moving `rise` units per column, every row after the first holds
// per_row = W / rise columns, or one more when the place left in the row before it is below
// carry = W mod rise. A falling accumulator counts its place from the top of its row, which
// makes its rows follow the same rule. Rows are visited in order, columns in stepping order.
struct RowWalk {
  uint8_t* row;        // the row's pixel in the run's current column
  ptrdiff_t step;      // +1 or -1: the direction of the columns
  ptrdiff_t row_step;  // to the next row, up or down
  int64_t left;        // pixels still to write
  int64_t place;       // units already used of the next row
  int64_t rise, per_row, carry;

  // Writes `count` pixels of the current row (at most those left) and moves to the next row.
  template <typename Fill>
  void put_row(int64_t count, Fill fill) {
    const int64_t n = count < left ? count : left;
    fill(step > 0 ? row : row - (n - 1), static_cast<size_t>(n));
    left -= n;
    row += step * n + row_step;
  }

  // The length of the next whole row.
  int64_t next_count() {
    const bool longer = place < carry;
    place += longer ? rise - carry : -carry;
    return per_row + (longer ? 1 : 0);
  }

  // Rows while more than the longer row length is left, so that pixels are left after each:
  // every such row is whole, its length from per_row to per_row + 1, within N to 2N, and
  // written by fill_between<N>. The walk's fields are copied into locals, where the compiler
  // keeps them in registers across the stores.
  template <size_t N, int Step>
  void put_middle_rows(const RowColours& colours) {
    uint8_t* at = row;
    int64_t remaining = left, used = place;
    const int64_t stop = per_row + 1, up = rise - carry, down = -carry;
    const int64_t shortest = per_row, longest = per_row + 1, rest = carry;
    const ptrdiff_t next_row = row_step;
    // One row of n pixels. Each length has its own path below, so that the row's store
    // offsets and advance are fixed along it.
    const auto put = [&](int64_t n) __attribute__((always_inline)) {
      uint8_t* const lowest = Step > 0 ? at : at - (n - 1);
      fill_between<N>(lowest, static_cast<size_t>(n), colours);
      remaining -= n;
      at += (Step > 0 ? n : -n) + next_row;
    };
    while (remaining > stop) {
      if (used < rest) {
        used += up;
        put(longest);
      } else {
        used += down;
        put(shortest);
      }
    }
    row = at;
    left = remaining;
    place = used;
  }

  // The middle rows for the run's row length and direction.
  template <size_t N>
  void put_middle_rows_of(const RowColours& colours) {
    if (step > 0) {
      put_middle_rows<N, 1>(colours);
    } else {
      put_middle_rows<N, -1>(colours);
    }
  }
};

// Pixels of a run along x, written a row at a time.
[[gnu::always_inline]] inline void put_run_along_x(uint8_t* first, ptrdiff_t step, ptrdiff_t width,
                                                   const AccumulatorRun& r, uint8_t colour) {
  const RowColours colours(colour);
  const auto any_length = [&](uint8_t* at, size_t n) { fill_row_run(at, n, colours); };
  const int64_t row_units = int64_t{1} << r.shift;
  const int64_t rise = r.increment < 0 ? -r.increment : r.increment;
  RowWalk walk{first + (r.start >> r.shift) * width,
               step,
               r.increment < 0 ? -width : width,
               r.steps,
               r.start & (row_units - 1),
               rise,
               0,
               0};
  if (rise == 0) {
    walk.put_row(walk.left, any_length);
    return;
  }
  if (r.increment < 0) walk.place = row_units - 1 - walk.place;
  const int64_t count = ceil_quotient(row_units - walk.place, rise, r.inverse_rise);
  walk.place += count * rise - row_units;
  walk.per_row = floor_quotient(row_units, rise, r.inverse_rise);
  walk.carry = row_units - walk.per_row * rise;
  walk.put_row(count, any_length);
  switch (walk.per_row < 32 ? std::bit_width(static_cast<uint64_t>(walk.per_row)) : 0) {
    case 1:
      walk.put_middle_rows_of<1>(colours);
      break;
    case 2:
      walk.put_middle_rows_of<2>(colours);
      break;
    case 3:
      walk.put_middle_rows_of<4>(colours);
      break;
    case 4:
      walk.put_middle_rows_of<8>(colours);
      break;
    case 5:
      walk.put_middle_rows_of<16>(colours);
      break;
    default:
      break;
  }
  while (walk.left > 0) walk.put_row(walk.next_count(), any_length);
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
