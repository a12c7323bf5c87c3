// One double's pixel rounded on its own, the single-lane form that the runtime's packed centre
// rounding is checked against.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace oracle {

// A double rounded half away from zero, as the sum with ±0.5 formed in extended precision
// and truncated; empty when the result lies beyond ±(2^31 - 1) or the value is not a number.
// The whole part and the fraction of a double are both exact, so the fraction alone decides.
inline std::optional<int32_t> round_half_away_pixel(double value) {
  if (!(std::fabs(value) < 2147483648.0)) return std::nullopt;
  const int64_t whole = static_cast<int64_t>(value);
  const double fraction = value - static_cast<double>(whole);
  int64_t rounded = whole;
  if (fraction >= 0.5) ++rounded;
  if (fraction <= -0.5) --rounded;
  if (rounded > 2147483647 || rounded < -2147483647) return std::nullopt;
  return static_cast<int32_t>(rounded);
}

}  // namespace oracle
