// What a key pressed in the window does: it goes into the keyboard ring, ends a pause,
// pauses or ends the program, or steps the window's view.
#pragma once

namespace display {

// A key that typed a character, with the toolkit's modifier bits.
void key_typed(unsigned char character, int modifiers);
// A key that typed no character (the toolkit's special key number), with the modifier bits.
void key_special(int toolkit_key, int modifiers);

// Pause or Ctrl+Num Lock: holds the program until the next key, which is swallowed.
void pause_program();
// Ctrl+Break, Ctrl+Scroll Lock, Alt+F4 or closing the window.
void end_program();

}  // namespace display
