// The floating-point control that the main routine's set-up calls to select the x87 precision.
#pragma once

namespace float_control {

inline constexpr unsigned kPrecisionMask = 0x30000;  // the precision field
inline constexpr unsigned kPrecision64 = 0;          // 64-bit mantissa (extended)
inline constexpr unsigned kPrecision53 = 0x10000;    // 53-bit mantissa (double)
inline constexpr unsigned kPrecision24 = 0x20000;    // 24-bit mantissa (single)

// Changes the fields of the floating-point control word selected by mask.
// Only the precision field is supported; returns it in the same encoding.
unsigned _controlfp(unsigned new_value, unsigned mask);

}  // namespace float_control
