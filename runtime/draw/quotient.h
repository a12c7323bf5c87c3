// Whole-number quotients for the drawing code's few divisions per segment, formed with a
// double reciprocal and corrected exactly: a 64-bit integer division takes several times
// longer, and one reciprocal serves every quotient by the same divisor.
#pragma once

#include <bit>
#include <cassert>
#include <cstdint>

namespace rt {

// numerator / divisor rounded down, for 0 <= numerator < 2^62, 0 < divisor and a quotient
// below 2^50, given `inverse`, 1 / divisor rounded to double (one division serves all the
// quotients by the same divisor). The estimate is then within one of the true quotient; the
// products that check it stay below 2^63.
inline int64_t floor_quotient(int64_t numerator, int64_t divisor, double inverse) {
  assert(0 <= numerator && numerator < int64_t{1} << 62 && 0 < divisor);
  int64_t q = static_cast<int64_t>(static_cast<double>(numerator) * inverse);
  if (q * divisor > numerator) --q;
  if ((q + 1) * divisor <= numerator) ++q;
  assert(q < int64_t{1} << 50);
  return q;
}

// numerator / divisor rounded up, under the same bounds.
inline int64_t ceil_quotient(int64_t numerator, int64_t divisor, double inverse) {
  const int64_t q = floor_quotient(numerator, divisor, inverse);
  return q * divisor == numerator ? q : q + 1;
}

// 2^n as a double, for -1022 <= n <= 1023: scaling by it is exact.
inline double power_of_two(int n) {
  assert(-1022 <= n && n <= 1023);
  return std::bit_cast<double>(static_cast<uint64_t>(1023 + n) << 52);
}

}  // namespace rt
