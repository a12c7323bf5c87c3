// The draws' whole part against the library's floor: the same bits for the values the draws
// give, the signed zeros, negative fractions, the edges of 2^23, infinities and NaN, and a
// sweep through the bit patterns of every sign and exponent.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "driver/floor_single.h"

namespace {

using driver::floor_single;

// Whether floor_single gives the library's floor, bit for bit (NaN for NaN).
bool same_as_library(float v) {
  const float got = floor_single(v);
  const float want = std::floor(v);
  if (std::isnan(want)) return std::isnan(got);
  return std::bit_cast<uint32_t>(got) == std::bit_cast<uint32_t>(want);
}

TEST(FloorSingle, MatchesTheLibraryAtTheEdges) {
  const float kInf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f,        -0.0f,         0.999999940f, 1.0f,      999.999939f,
                          639.5f,      -0.25f,        -1.0f,        -1.5f,     8388607.5f,
                          8388608.0f,  8388609.0f,    -8388607.5f,  -8388608.0f,
                          1e-45f,      -1e-45f,       3e38f,        -3e38f,    kInf,
                          -kInf,       std::numeric_limits<float>::quiet_NaN()};
  for (const float v : values) EXPECT_TRUE(same_as_library(v)) << v;
}

TEST(FloorSingle, MatchesTheLibraryAcrossTheBitPatterns) {
  int64_t differing = 0;
  for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 977)
    if (!same_as_library(std::bit_cast<float>(static_cast<uint32_t>(bits)))) ++differing;
  EXPECT_EQ(differing, 0);
}

TEST(FloorSingle, MatchesTheLibraryForEveryDrawOfTheRun) {
  // Every value a draw can give: the generator's 2^24 states as fractions, times each constant.
  int64_t differing = 0;
  for (uint32_t state = 0; state < (1u << 24); ++state)
    for (const float scale : {1000.0f, 500.0f})
      if (!same_as_library(static_cast<float>(state) * 0x1p-24f * scale)) ++differing;
  EXPECT_EQ(differing, 0);
}

}  // namespace
