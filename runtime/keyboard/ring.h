// The keyboard ring: sixteen slots of a character byte and a scan-code byte.
// The window side is its only writer, the key poll its only reader.
#pragma once

#include <atomic>
#include <cstdint>

namespace rt {

struct KeyRing {
  static constexpr uint32_t kSlots = 16;
  uint8_t slots[kSlots][2];
  std::atomic<uint32_t> read{0};
  std::atomic<uint32_t> write{0};
};

extern KeyRing Keyboard;

// Queues a key; returns false and drops it when the ring is full (15 keys waiting).
bool key_push(uint8_t character, uint8_t scan_code);
// Takes the oldest key; returns false when none waits.
bool key_pop(uint8_t& character, uint8_t& scan_code);

}  // namespace rt
