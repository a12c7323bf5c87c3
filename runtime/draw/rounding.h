// The roundings that drawing uses: end points round to even, stepped pixels and circle
// offsets round half away from zero. Both tie rules matter: 2.5 is column 2 as a line end
// and column 3 as a circle centre. None of them changes the rounding mode: an x87
// conversion to an integer would switch the control word to truncation and back, which
// costs far more than the arithmetic around it.
#pragma once

#include <cmath>
#include <cstdint>

#include <emmintrin.h>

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

// Two whole numbers truncated from extended sums.
struct TruncatedPair {
  int64_t first, second;
};

// truncate_product_plus of each lane, for the lanes that the packed form leaves open. Out of
// line: it is rarely taken, and inlined it cost the packed form's callers registers.
[[gnu::noinline, gnu::cold]] inline TruncatedPair truncate_lanes(__m128d factors, __m128d values,
                                                                __m128d addends) {
  return {truncate_product_plus(_mm_cvtsd_f64(factors), _mm_cvtsd_f64(values),
                                _mm_cvtsd_f64(addends)),
          truncate_product_plus(_mm_cvtsd_f64(_mm_unpackhi_pd(factors, factors)),
                                _mm_cvtsd_f64(_mm_unpackhi_pd(values, values)),
                                _mm_cvtsd_f64(_mm_unpackhi_pd(addends, addends)))};
}

// truncate_product_plus of two lanes at once: factors * values + addends in doubles, each
// lane with the same margin (its addend's part formed apart, so that constant addends fold),
// truncated by one packed conversion at each end of the margin. Truncation keeps order, so
// when the ends agree the sum's own truncation, which waits on fewer operations, is theirs.
// Lanes of 2^30 or more, or with a whole number in reach, take the single-lane form.
inline TruncatedPair truncate_products_plus(__m128d factors, __m128d values, __m128d addends) {
  const __m128d sign = _mm_set1_pd(-0.0);
  const __m128d sums = _mm_add_pd(_mm_mul_pd(factors, values), addends);
  const __m128d size = _mm_andnot_pd(sign, sums);
  const __m128d margins = _mm_add_pd(
      _mm_mul_pd(size, _mm_set1_pd(0x1p-51)),
      _mm_add_pd(_mm_mul_pd(_mm_andnot_pd(sign, addends), _mm_set1_pd(0x1p-51)),
                 _mm_set1_pd(0x1p-1000)));
  const __m128i whole = _mm_cvttpd_epi32(sums);
  const __m128i low = _mm_cvttpd_epi32(_mm_sub_pd(sums, margins));
  const __m128i high = _mm_cvttpd_epi32(_mm_add_pd(sums, margins));
  const int same = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(low, high)));
  const int small = _mm_movemask_pd(_mm_cmplt_pd(size, _mm_set1_pd(0x1p30)));
  if ((same & small) == 3) {
    const int64_t both = _mm_cvtsi128_si64(whole);
    return {static_cast<int32_t>(both), both >> 32};
  }
  return truncate_lanes(factors, values, addends);
}

// The pixels of two doubles, each the double rounded half away from zero (the sum with ±0.5
// formed in extended precision and truncated), when it lies within ±(2^31 - 1).
struct PixelPair {
  int32_t first, second;
  bool both;  // whether both have a pixel
};

// Both pixels at once: the whole part and the fraction of a double are both exact, so the
// fraction alone decides the step away from zero; the truncation, the fraction, the step and
// the range tests are formed in the lanes.
inline PixelPair round_half_away_pixels(__m128d values) {
  const __m128d sign = _mm_set1_pd(-0.0);
  const __m128d one = _mm_set1_pd(1.0);
  const __m128d in_range =
      _mm_cmplt_pd(_mm_andnot_pd(sign, values), _mm_set1_pd(2147483648.0));
  const __m128d whole = _mm_cvtepi32_pd(_mm_cvttpd_epi32(values));
  const __m128d fraction = _mm_sub_pd(values, whole);
  const __m128d up = _mm_and_pd(_mm_cmpge_pd(fraction, _mm_set1_pd(0.5)), one);
  const __m128d down = _mm_and_pd(_mm_cmple_pd(fraction, _mm_set1_pd(-0.5)), one);
  const __m128d rounded = _mm_sub_pd(_mm_add_pd(whole, up), down);
  const __m128d fits =
      _mm_cmple_pd(_mm_andnot_pd(sign, rounded), _mm_set1_pd(2147483647.0));
  const int64_t both = _mm_cvtsi128_si64(_mm_cvttpd_epi32(rounded));
  return {static_cast<int32_t>(both), static_cast<int32_t>(both >> 32),
          _mm_movemask_pd(_mm_and_pd(in_range, fits)) == 3};
}

}  // namespace rt
