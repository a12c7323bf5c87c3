// The PC key codes of the keys that the window reports: the character byte and the scan
// code that go into the keyboard ring together.
#pragma once

#include <cstdint>

namespace display {

struct KeyCode {
  uint8_t character;  // 0 for an extended key
  uint8_t scan_code;  // 0 when the key has none
};

// The code of a key that typed a character. Delete, which the window system reports as the
// character 127, is the extended key it is on a PC keyboard.
KeyCode code_of_character(unsigned char character);

// Whether a key that typed no character, by its X key symbol, is one of the extended keys
// (arrows, function keys, Home, End, Page Up/Down, Insert, Delete); sets its code when it is.
// Shift, Ctrl, Alt and the lock keys are not.
bool code_of_extended(unsigned long symbol, KeyCode& code);

}  // namespace display
