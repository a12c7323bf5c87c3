// The floating-point control that the main routine's set-up calls to select the x87 precision.
#pragma once

// The precision it selects is the x87's, and the arithmetic run under it counts on long double
// being the x87's extended format.
#if !defined(__x86_64__)
#error "Quorlin builds for x86-64 only: it sets the x87 precision and draws with SSE2"
#endif

#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the x87 extended format, with a 64-bit mantissa");

namespace float_control {

inline constexpr unsigned kPrecisionMask = 0x30000;  // the precision field
inline constexpr unsigned kPrecision64 = 0;          // 64-bit mantissa (extended)
inline constexpr unsigned kPrecision53 = 0x10000;    // 53-bit mantissa (double)
inline constexpr unsigned kPrecision24 = 0x20000;    // 24-bit mantissa (single)

// Changes the fields of the floating-point control word selected by mask.
// Only the precision field is supported; returns it in the same encoding.
unsigned _controlfp(unsigned new_value, unsigned mask);

}  // namespace float_control
