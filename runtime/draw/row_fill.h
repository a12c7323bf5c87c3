// Writing a run of neighbouring pixels of one row with as few stores as the length allows:
// two overlapping stores of 2, 4 or 8 bytes, or 8-byte stores and an overlapping last one.
// Every byte of the run is written, none outside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace rt {

// Stores `bytes` copies of the colour (taken from a word that holds it in every byte).
template <size_t Bytes>
inline void store_copies(uint8_t* at, uint64_t colours) {
  std::memcpy(at, &colours, Bytes);
}

// Sets `count` bytes from `first` on, count >= 1, to the colour repeated in `colours`.
inline void fill_row_run(uint8_t* first, size_t count, uint64_t colours) {
  if (count >= 8) {
    uint8_t* const last = first + count - 8;
    for (uint8_t* at = first; at < last; at += 8) store_copies<8>(at, colours);
    store_copies<8>(last, colours);
  } else if (count >= 4) {
    store_copies<4>(first, colours);
    store_copies<4>(first + count - 4, colours);
  } else if (count >= 2) {
    store_copies<2>(first, colours);
    store_copies<2>(first + count - 2, colours);
  } else {
    *first = static_cast<uint8_t>(colours);
  }
}

// The colour byte in every byte of a word.
inline uint64_t colour_word(uint8_t colour) { return colour * 0x0101010101010101ull; }

}  // namespace rt
