// The roundings that drawing uses: end points round to even, stepped pixels and circle
// offsets round half away from zero. Both tie rules matter: 2.5 is column 2 as a line end
// and column 3 as a circle centre. None of them changes the rounding mode: an x87
// conversion to an integer would switch the control word to truncation and back, which
// costs far more than the arithmetic around it. The ellipse's two-lane forms of these are in
// ellipse_lanes.h.
#pragma once

#include <cmath>
#include <cstdint>

#include <xmmintrin.h>

#include "screen/float_control.h"  // the extended truncations below count on x87 long double

namespace rt {

// Whether a single rounds to a whole number that fits a signed 32-bit coordinate (false for
// values that are not finite).
inline bool has_pixel(float value) { return value >= -2147483648.0f && value < 2147483648.0f; }

// A single that has a pixel, rounded to the nearest whole number, ties to even. The SSE
// conversion rounds in the current mode, which is to nearest, as the library's nearbyint
// does; every single in range converts without overflow.
inline int32_t round_to_even(float value) { return _mm_cvtss_si32(_mm_set_ss(value)); }

// An accumulator value rounded half away from zero. The sum with 0.5 is formed in double,
// where it is exact for every single, so 0.49999997f rounds to 0 and not to 1.
inline int32_t round_half_away(float value) {
  const double v = value;
  return static_cast<int32_t>(v >= 0 ? v + 0.5 : v - 0.5);
}

// An extended value truncated toward zero. Below 2^53 the value rounded to a double lies
// within one of the truncation, on the far side from zero at worst; the double's own
// truncation is an SSE conversion. Larger values take the compiler's conversion.
inline int64_t truncate_extended(long double value) {
  if (!(std::fabs(value) < 0x1p53L)) return static_cast<int64_t>(value);
  int64_t whole = static_cast<int64_t>(static_cast<double>(value));
  if (value >= 0 && static_cast<long double>(whole) > value) --whole;
  if (value < 0 && static_cast<long double>(whole) < value) ++whole;
  return whole;
}

// factor * value + addend, formed in extended precision and truncated toward zero. The same
// sum formed in doubles lies within margin = 2^-51 (|sum| + |addend|) of the exact value, and
// so does the extended one; when no whole number other than zero lies in that reach, both
// truncate alike and the doubles give the answer. Otherwise the extended sum is formed.
inline int64_t truncate_product_plus(double factor, double value, double addend) {
  const double sum = factor * value + addend;
  const double margin = (std::fabs(sum) + std::fabs(addend)) * 0x1p-51 + 0x1p-1000;
  if (std::fabs(sum) < 0x1p52) {
    const int64_t low = static_cast<int64_t>(sum - margin);
    if (low == static_cast<int64_t>(sum + margin)) return low;
  }
  return truncate_extended(static_cast<long double>(factor) * value + addend);
}

}  // namespace rt
