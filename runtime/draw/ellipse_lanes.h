// The ellipse's roundings two lanes at a time, in packed SSE2 operations: the walk's x and y
// offsets (each lane exactly truncate_product_plus of rounding.h) and the centre's two pixels.
// One packed operation stands for two scalar ones on the circle's chain of dependent steps.
#pragma once

#include <cstdint>

#include <emmintrin.h>

#include "runtime/draw/rounding.h"

namespace rt {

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
