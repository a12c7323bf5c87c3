// The two system runtime calls that the main routine makes itself.
#pragma once

#include <csignal>

namespace msvcrt {

inline constexpr unsigned kPrecisionMask = 0x30000;  // _MCW_PC
inline constexpr unsigned kPrecision64 = 0;          // _PC_64
inline constexpr unsigned kPrecision53 = 0x10000;    // _PC_53
inline constexpr unsigned kPrecision24 = 0x20000;    // _PC_24

// Changes the fields of the floating-point control word selected by mask.
// Only the precision field is supported; returns it in the same encoding.
unsigned _controlfp(unsigned new_value, unsigned mask);

}  // namespace msvcrt
