// keyboard_read_key: one key from the ring as a one- or two-byte text, never waiting.
#include "runtime/host/process.h"
#include "runtime/keyboard/ring.h"
#include "screen/program.h"
#include "screen/words.h"

TextValue* keyboard_read_key() {
  if (PendingError.load(std::memory_order_relaxed) != 0) return text_new(0, true);
  host::yield_slice();
  TextValue* key = text_new(2, true);
  uint8_t character = 0;
  uint8_t scan_code = 0;
  if (!rt::key_pop(character, scan_code)) {
    key->length = 0;
    return key;
  }
  key->chars[0] = character;
  key->chars[1] = scan_code;
  // An extended key is a zero byte and its scan code; two zero bytes count as one character.
  key->length = (character != 0 || scan_code == 0) ? 1 : 2;
  return key;
}
