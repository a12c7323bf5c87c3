// The roundings that drawing uses: end points round to even, stepped pixels and circle
// offsets round half away from zero. Both tie rules matter: 2.5 is column 2 as a line end
// and column 3 as a circle centre.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace rt {

// A single rounded to the nearest whole number, ties to even; empty when the result does
// not fit a signed 32-bit coordinate (or the value is not finite).
inline std::optional<int32_t> round_to_even(float value) {
  const float whole = std::nearbyint(value);
  if (!(whole >= -2147483648.0f && whole < 2147483648.0f)) return std::nullopt;
  return static_cast<int32_t>(whole);
}

// An accumulator value rounded half away from zero. The sum with 0.5 is formed in double,
// where it is exact for every single, so 0.49999997f rounds to 0 and not to 1.
inline int32_t round_half_away(float value) {
  const double v = value;
  return static_cast<int32_t>(v >= 0 ? v + 0.5 : v - 0.5);
}

// The same rounding in extended precision, for the circle's centre and offsets.
inline long double round_half_away_extended(long double value) {
  return std::trunc(value >= 0 ? value + 0.5L : value - 0.5L);
}

}  // namespace rt
