// Key code tables: US keyboard rows for the character keys, and the extended keys by symbol.
#include "runtime/display/key_table.h"

#include <X11/keysym.h>

#include <array>

namespace display {

namespace {

// One key of the main block: its scan code and the characters it types without and with Shift.
struct CharacterKey {
  uint8_t scan_code;
  char plain;
  char shifted;
};

constexpr CharacterKey kCharacterKeys[] = {
    {0x01, 27, 27},    {0x02, '1', '!'},  {0x03, '2', '@'},  {0x04, '3', '#'},
    {0x05, '4', '$'},  {0x06, '5', '%'},  {0x07, '6', '^'},  {0x08, '7', '&'},
    {0x09, '8', '*'},  {0x0A, '9', '('},  {0x0B, '0', ')'},  {0x0C, '-', '_'},
    {0x0D, '=', '+'},  {0x0E, 8, 8},      {0x0F, 9, 9},      {0x10, 'q', 'Q'},
    {0x11, 'w', 'W'},  {0x12, 'e', 'E'},  {0x13, 'r', 'R'},  {0x14, 't', 'T'},
    {0x15, 'y', 'Y'},  {0x16, 'u', 'U'},  {0x17, 'i', 'I'},  {0x18, 'o', 'O'},
    {0x19, 'p', 'P'},  {0x1A, '[', '{'},  {0x1B, ']', '}'},  {0x1C, 13, 13},
    {0x1E, 'a', 'A'},  {0x1F, 's', 'S'},  {0x20, 'd', 'D'},  {0x21, 'f', 'F'},
    {0x22, 'g', 'G'},  {0x23, 'h', 'H'},  {0x24, 'j', 'J'},  {0x25, 'k', 'K'},
    {0x26, 'l', 'L'},  {0x27, ';', ':'},  {0x28, '\'', '"'}, {0x29, '`', '~'},
    {0x2B, '\\', '|'}, {0x2C, 'z', 'Z'},  {0x2D, 'x', 'X'},  {0x2E, 'c', 'C'},
    {0x2F, 'v', 'V'},  {0x30, 'b', 'B'},  {0x31, 'n', 'N'},  {0x32, 'm', 'M'},
    {0x33, ',', '<'},  {0x34, '.', '>'},  {0x35, '/', '?'},  {0x39, ' ', ' '},
};

constexpr uint8_t kDeleteScanCode = 0x53;

// The control character that Ctrl gives with a key's character, or -1 when it gives none.
constexpr int control_character(char c) {
  const int upper = (c >= 'a' && c <= 'z') ? c - 32 : c;
  return (upper >= '@' && upper <= '_') ? (upper & 0x1F) : -1;
}

// Every byte with the scan code of the key that types it; control characters take the key
// they are typed with when no key of their own types them.
constexpr std::array<KeyCode, 256> make_character_codes() {
  std::array<KeyCode, 256> codes{};
  for (int c = 0; c < 256; ++c) codes[c] = {static_cast<uint8_t>(c), 0};
  for (const CharacterKey& key : kCharacterKeys) {
    codes[static_cast<uint8_t>(key.plain)].scan_code = key.scan_code;
    codes[static_cast<uint8_t>(key.shifted)].scan_code = key.scan_code;
  }
  for (const CharacterKey& key : kCharacterKeys) {
    for (const char c : {key.plain, key.shifted}) {
      const int control = control_character(c);
      if (control >= 0 && codes[control].scan_code == 0) codes[control].scan_code = key.scan_code;
    }
  }
  codes[127] = {0, kDeleteScanCode};
  return codes;
}

constexpr std::array<KeyCode, 256> kCharacterCodes = make_character_codes();

struct ExtendedKey {
  unsigned long symbol;
  uint8_t scan_code;
};

// The keypad's keys without Num Lock are the extended keys they stand for.
constexpr ExtendedKey kExtendedKeys[] = {
    {XK_F1, 0x3B},      {XK_F2, 0x3C},        {XK_F3, 0x3D},       {XK_F4, 0x3E},
    {XK_F5, 0x3F},      {XK_F6, 0x40},        {XK_F7, 0x41},       {XK_F8, 0x42},
    {XK_F9, 0x43},      {XK_F10, 0x44},       {XK_F11, 0x85},      {XK_F12, 0x86},
    {XK_Up, 0x48},      {XK_Left, 0x4B},      {XK_Right, 0x4D},    {XK_Down, 0x50},
    {XK_Home, 0x47},    {XK_End, 0x4F},       {XK_Prior, 0x49},    {XK_Next, 0x51},
    {XK_Insert, 0x52},  {XK_Delete, kDeleteScanCode},
    {XK_KP_Up, 0x48},   {XK_KP_Left, 0x4B},   {XK_KP_Right, 0x4D}, {XK_KP_Down, 0x50},
    {XK_KP_Home, 0x47}, {XK_KP_End, 0x4F},    {XK_KP_Prior, 0x49}, {XK_KP_Next, 0x51},
    {XK_KP_Insert, 0x52}, {XK_KP_Delete, kDeleteScanCode},
};

}  // namespace

KeyCode code_of_character(unsigned char character) { return kCharacterCodes[character]; }

bool code_of_extended(unsigned long symbol, KeyCode& code) {
  for (const ExtendedKey& key : kExtendedKeys) {
    if (key.symbol == symbol) {
      code = {0, key.scan_code};
      return true;
    }
  }
  return false;
}

}  // namespace display
