// The whole part of a single, as the draws of the outline's corners take it. The library's
// floor is generic; the draws' products are almost always positive and below 2^23, where
// truncation toward zero is the floor and two conversions give it.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

namespace driver {

// floor(v) for every single. Bit patterns below that of 2^23 are exactly the values from +0
// to below 2^23 (negative values, -0 included, have the sign bit set); everything else takes
// the library's floor.
[[gnu::always_inline]] inline float floor_single(float v) {
  if (std::bit_cast<uint32_t>(v) < std::bit_cast<uint32_t>(0x1p23f)) [[likely]]
    return static_cast<float>(static_cast<int32_t>(v));
  return std::floor(v);
}

}  // namespace driver
