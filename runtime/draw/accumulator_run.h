// The single-precision accumulator of a segment in closed form. While the accumulator stays
// positive and inside one binade, it is a whole number of units of its last place, and each
// addition of the slope adds the same whole number of units: the slope rounded to that unit.
// A run is a stretch of steps for which that holds; the places where it breaks (a binade
// boundary, a value at or below zero, a tie to even that is not yet settled) are left to
// exact float steps.
#pragma once

#include <cstdint>

namespace rt {

// Steps of the accumulator that follow the closed form. Pixel j of the run has the minor
// coordinate (start + j * increment) >> shift, which is the accumulator's value rounded half
// away from zero.
struct AccumulatorRun {
  int64_t steps;      // 0: take one exact float step instead
  int64_t start;      // the accumulator in units of 2^-shift, plus a half pixel
  int64_t increment;  // per step, in the same units
  int shift;          // 1 to 40: units of 2^-shift
};

// The longest run, of at most `limit` steps, from the accumulator value `a` with the slope.
AccumulatorRun accumulator_run(float a, float slope, int64_t limit);

// The accumulator's value after the run's steps, exactly as the float additions leave it.
float accumulator_after(const AccumulatorRun& run);

}  // namespace rt
