// What a key pressed in the window does: it goes into the keyboard ring, ends a pause,
// pauses or ends the program, or steps the window's view.
#pragma once

namespace display {

// A key that typed a character, and whether Alt was held.
void key_typed(unsigned char character, bool alt);
// A key that typed no character, by its X key symbol, and whether Alt was held.
void key_extended(unsigned long symbol, bool alt);

// Pause or Ctrl+Num Lock: holds the program until the next key, which is swallowed.
void pause_program();
// Ctrl+Break, Ctrl+Scroll Lock, Alt+F4 or closing the window.
void end_program();

}  // namespace display
