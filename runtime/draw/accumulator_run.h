// The single-precision accumulator of a segment in closed form. The rule: while the value a
// is a positive normal float of one binade, A units of 2^-shift with 2^23 <= A < 2^24, each
// addition of the slope s whose exact sum stays in the binade adds s * 2^shift units rounded
// to a whole number, a tie going to the even sum. A run is a stretch of such steps; a binade
// edge, a value at or below zero and a tie from an odd value are left to exact float steps.
// The rule's proof and its check against float additions are in draw_exact_forms_test.cpp.
// The arithmetic is on whole numbers, exactly. Inline: a side takes two or three runs, and
// the run's fields should stay in registers.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

#include "runtime/draw/quotient.h"

namespace rt {

// Steps of the accumulator that follow the closed form. Pixel j of the run has the minor
// coordinate (start + j * increment) >> shift, which is the accumulator's value rounded half
// away from zero.
struct AccumulatorRun {
  int64_t steps;        // 0: take one exact float step instead
  int64_t start;        // the accumulator in units of 2^-shift, plus a half pixel
  int64_t increment;    // per step, in the same units
  int shift;            // 1 to 40: units of 2^-shift
  double inverse_rise;  // 1 / |increment| rounded to double; 0 when the increment is 0
};

namespace accumulator_detail {

constexpr int64_t kBinadeLow = int64_t{1} << 23;  // smallest mantissa of the binade
// Accumulator values handled in closed form: 2^-17 <= a < 2^23, that is, units of 2^-40
// to 2^-1. Below, the value is close enough to zero to leave it to exact steps; above,
// there is no half pixel in the units.
constexpr int kMinShift = 1;
constexpr int kMaxShift = 40;
// A slope finer than 2^-38 units adds less than 2^-14 units: nothing, except across the
// bottom of the binade.
constexpr int kMaxSlopeShift = 38;

// A float as a whole number times a power of two.
struct Scaled {
  int64_t mantissa;  // signed; for a normal value 2^23 <= |mantissa| < 2^24
  int exponent;
};

// Splits a finite float into mantissa and exponent, subnormals and zero included.
inline Scaled split(float v) {
  const uint32_t bits = std::bit_cast<uint32_t>(v);
  const int biased = static_cast<int>(bits >> 23 & 0xFF);
  int64_t mantissa = bits & 0x7FFFFF;
  int exponent = -149;
  if (biased != 0) {
    mantissa |= kBinadeLow;
    exponent = biased - 150;
  }
  return {(bits >> 31) ? -mantissa : mantissa, exponent};
}

// 2^-shift as a float, for 0 <= shift <= 126.
inline float power_of_half(int shift) {
  assert(0 <= shift && shift <= 126);
  return std::bit_cast<float>(static_cast<uint32_t>(127 - shift) << 23);
}

// The units added per step when the slope is `slope` units of 2^-fraction_bits, 1 to
// kMaxSlopeShift, or nothing when the step depends on the parity of `units` (a tie met at an
// odd value).
struct Increment {
  bool known;
  int64_t units;
};

inline Increment rounded_increment(int64_t slope, int fraction_bits, int64_t units) {
  assert(1 <= fraction_bits && fraction_bits <= kMaxSlopeShift);
  const int64_t below = slope >> fraction_bits;  // arithmetic shift: rounds toward minus infinity
  const int64_t rest = slope - (below << fraction_bits);
  const int64_t half = int64_t{1} << (fraction_bits - 1);
  if (rest != half) return {true, rest > half ? below + 1 : below};
  // A tie rounds to the even sum; from an even value that is the even neighbour of the slope.
  if (units % 2 != 0) return {false, 0};
  return {true, below % 2 == 0 ? below : below + 1};
}

// How many steps from `units` (scaled by 2^fraction_bits, slope added) keep every exact sum
// inside the binade, for an increment of `increment` units per step; fraction_bits as above.
inline int64_t steps_inside_binade(int64_t units, int64_t slope, int fraction_bits,
                                   int64_t increment, double inverse_rise, int64_t limit) {
  assert(1 <= fraction_bits && fraction_bits <= kMaxSlopeShift);
  const int64_t low = kBinadeLow << fraction_bits;
  const int64_t high = low << 1;
  const int64_t sum = (units << fraction_bits) + slope;
  if (sum < low || sum >= high) return 0;
  if (increment == 0) return limit;
  const int64_t per_step = (increment > 0 ? increment : -increment) << fraction_bits;
  const int64_t room = increment > 0 ? high - sum : sum - low;
  const double inverse = inverse_rise * power_of_two(-fraction_bits);
  const int64_t steps = increment > 0 ? ceil_quotient(room, per_step, inverse)
                                      : floor_quotient(room, per_step, inverse) + 1;
  return std::min(steps, limit);
}

}  // namespace accumulator_detail

// The longest run, of at most `limit` steps, from the accumulator value `a` with the slope.
[[gnu::always_inline]] inline AccumulatorRun accumulator_run(float a, float slope, int64_t limit) {
  using namespace accumulator_detail;
  const AccumulatorRun none{0, 0, 0, 0, 0};
  if (!(a > 0.0f) || limit <= 0) return none;
  const Scaled value = split(a);
  const int shift = -value.exponent;
  if (value.mantissa < kBinadeLow || shift < kMinShift || shift > kMaxShift) return none;
  const int64_t units = value.mantissa;
  const Scaled s = split(slope);
  const int fraction_bits = value.exponent - s.exponent;
  int64_t steps = 0;
  int64_t increment = 0;
  double inverse_rise = 0;
  if (s.mantissa == 0) {
    steps = limit;
  } else if (fraction_bits <= 0) {
    return none;  // a slope of at least a whole binade's width leaves it at once
  } else if (fraction_bits > kMaxSlopeShift) {
    // Less than half a unit: the sum rounds back to the value, unless it dips below the
    // bottom of the binade, where the units are finer.
    if (units == kBinadeLow && s.mantissa < 0) return none;
    steps = limit;
  } else {
    const Increment inc = rounded_increment(s.mantissa, fraction_bits, units);
    if (!inc.known) return none;
    increment = inc.units;
    if (increment != 0)
      inverse_rise = 1.0 / static_cast<double>(increment < 0 ? -increment : increment);
    steps = steps_inside_binade(units, s.mantissa, fraction_bits, increment, inverse_rise, limit);
  }
  if (steps == 0) return none;
  return {steps, units + (int64_t{1} << (shift - 1)), increment, shift, inverse_rise};
}

// The accumulator's value after the run's steps, exactly as the float additions leave it.
inline float accumulator_after(const AccumulatorRun& run) {
  using namespace accumulator_detail;
  assert(kMinShift <= run.shift && run.shift <= kMaxShift);
  const int64_t units = run.start - (int64_t{1} << (run.shift - 1)) + run.steps * run.increment;
  return static_cast<float>(units) * power_of_half(run.shift);
}

}  // namespace rt
