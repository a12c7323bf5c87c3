// Writing runs of neighbouring pixels of one row with as few stores as the length allows:
// two stores of N bytes, at the run's first and last N bytes, cover any length from N to 2N.
// Every byte of the run is written, none outside it. Stores, not arithmetic, bound how fast a
// side is drawn, so a row of a side along x costs two stores instead of one per pixel.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

namespace rt {

// The colour byte repeated for stores of every width.
struct RowColours {
  explicit RowColours(uint8_t colour)
      : word(colour * 0x0101010101010101ull), wide(_mm_set1_epi8(static_cast<char>(colour))) {}
  uint64_t word;
  __m128i wide;
};

// Stores N copies of the colour from `at` on.
template <size_t N>
inline void store_copies(uint8_t* at, const RowColours& colours) {
  if constexpr (N == 16) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), colours.wide);
  } else {
    std::memcpy(at, &colours.word, N);
  }
}

// Sets count bytes from `first` on, N <= count <= 2N, with two stores.
template <size_t N>
inline void fill_between(uint8_t* first, size_t count, const RowColours& colours) {
  assert(N <= count && count <= 2 * N);
  store_copies<N>(first, colours);
  store_copies<N>(first + count - N, colours);
}

// Sets count bytes from `first` on, 1 <= count <= 2N: a row no longer than a run's longer row
// length, with a length test per halving of N instead of the whole cascade below.
template <size_t N>
inline void fill_up_to(uint8_t* first, size_t count, const RowColours& colours) {
  assert(1 <= count && count <= 2 * N);
  if constexpr (N > 1) {
    if (count < N) {
      fill_up_to<N / 2>(first, count, colours);
      return;
    }
  }
  fill_between<N>(first, count, colours);
}

// Sets count >= 1 bytes from `first` on.
inline void fill_row_run(uint8_t* first, size_t count, const RowColours& colours) {
  assert(count >= 1);
  if (count >= 32) {
    uint8_t* const last = first + count - 16;
    for (uint8_t* at = first; at < last; at += 16) store_copies<16>(at, colours);
    store_copies<16>(last, colours);
  } else if (count >= 16) {
    fill_between<16>(first, count, colours);
  } else if (count >= 8) {
    fill_between<8>(first, count, colours);
  } else if (count >= 4) {
    fill_between<4>(first, count, colours);
  } else if (count >= 2) {
    fill_between<2>(first, count, colours);
  } else {
    fill_between<1>(first, count, colours);
  }
}

}  // namespace rt
