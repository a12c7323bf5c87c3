// Whole-number quotients for the drawing code's few divisions per segment, formed with a
// double division and corrected exactly: a 64-bit integer division takes several times
// longer on the machines this runs on.
#pragma once

#include <cstdint>

namespace rt {

// numerator / divisor rounded down, for 0 <= numerator < 2^62, 0 < divisor and a quotient
// below 2^50. The double quotient is then within one of the true one; the products that
// check it stay below 2^63.
inline int64_t floor_quotient(int64_t numerator, int64_t divisor) {
  int64_t q = static_cast<int64_t>(static_cast<double>(numerator) / static_cast<double>(divisor));
  if (q * divisor > numerator) --q;
  if ((q + 1) * divisor <= numerator) ++q;
  return q;
}

// numerator / divisor rounded up, under the same bounds.
inline int64_t ceil_quotient(int64_t numerator, int64_t divisor) {
  const int64_t q = floor_quotient(numerator, divisor);
  return q * divisor == numerator ? q : q + 1;
}

}  // namespace rt
