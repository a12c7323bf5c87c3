// Keys from the window into the keyboard ring, with the pause and the keys that end the
// program or step the view taken out first.
#include "runtime/display/key_input.h"

#include <X11/keysym.h>

#include "runtime/display/key_table.h"
#include "runtime/display/view_mode.h"
#include "runtime/end/end_request.h"
#include "runtime/keyboard/ring.h"
#include "screen/words.h"

namespace display {

namespace {

constexpr uint8_t kPauseBit = 1;
constexpr unsigned char kEnter = 13;

// Queues a key, unless it is the key that ends a pause; a full ring drops it.
void queue_key(KeyCode code) {
  if ((PauseFlag.load() & kPauseBit) != 0) {
    PauseFlag.fetch_and(static_cast<uint8_t>(~kPauseBit));
    return;
  }
  rt::key_push(code.character, code.scan_code);
}

}  // namespace

void key_typed(unsigned char character, bool alt) {
  if (character == kEnter && alt) {
    step_view_mode();
    return;
  }
  queue_key(code_of_character(character));
}

void key_extended(unsigned long symbol, bool alt) {
  if (symbol == XK_F4 && alt) {
    end_program();
    return;
  }
  KeyCode code{};
  if (code_of_extended(symbol, code)) queue_key(code);
}

void pause_program() {
  PauseFlag.fetch_or(kPauseBit);
  EventPending.store(1);
}

void end_program() { rt::request_end(); }

}  // namespace display
