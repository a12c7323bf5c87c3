// Colours of the text screen: the sixteen colours of the PC's text mode.
#pragma once

#include <array>
#include <cstdint>

namespace rt {

std::array<uint32_t, 256> text_palette();

// A text cell: the character in the low byte, the colour attribute in the high byte.
constexpr uint16_t text_cell(uint8_t character, uint32_t foreground, uint32_t background) {
  return static_cast<uint16_t>(character | ((foreground & 15) | (background & 7) << 4) << 8);
}

}  // namespace rt
