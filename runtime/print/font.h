// Code page 437 glyphs; each row is a byte whose most significant bit is the leftmost pixel.
#pragma once

#include <cstdint>

namespace rt {

extern const uint8_t kFont8x8[256][8];    // the graphics page's 8 by 8 cells
extern const uint8_t kFont8x16[256][16];  // the text screen's 8 by 16 cells

}  // namespace rt
