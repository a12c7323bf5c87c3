// A single-writer, single-reader ring: each side stores its position after its bytes.
#include "runtime/keyboard/ring.h"

namespace rt {

KeyRing Keyboard;

bool key_push(uint8_t character, uint8_t scan_code) {
  const uint32_t write = Keyboard.write.load(std::memory_order_relaxed);
  // One slot always stays empty, so equal positions can only mean an empty ring: with read at 0
  // and write at 15, next wraps to 0 and the key is dropped.
  const uint32_t next = (write + 1) % KeyRing::kSlots;
  if (next == Keyboard.read.load(std::memory_order_acquire)) return false;
  Keyboard.slots[write][0] = character;
  Keyboard.slots[write][1] = scan_code;
  Keyboard.write.store(next, std::memory_order_release);
  return true;
}

bool key_pop(uint8_t& character, uint8_t& scan_code) {
  const uint32_t read = Keyboard.read.load(std::memory_order_relaxed);
  if (read == Keyboard.write.load(std::memory_order_acquire)) return false;
  character = Keyboard.slots[read][0];
  scan_code = Keyboard.slots[read][1];
  // Freeing the slot must follow the copying, because key_push may overwrite it at once.
  Keyboard.read.store((read + 1) % KeyRing::kSlots, std::memory_order_release);
  return true;
}

}  // namespace rt
