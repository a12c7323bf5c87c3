// Stepping a clipped segment pixel by pixel along its major axis, with a single-precision
// accumulator for the minor coordinate, and the line pattern that picks the pixels written.
#pragma once

#include <cstdint>

#include "runtime/page/page.h"

namespace rt {

// The 32-bit pattern word: the 16-bit pattern twice, rotated left by the cut count mod 16.
uint32_t pattern_word(int32_t pattern, int64_t cut_count);

// Visits max(dx, dy) + 1 pixels from (x1, y1) to (x2, y2), both inside the page's view,
// rotating the pattern word before each and storing the colour byte where its low bit is 1.
void step_segment(Page& page, int32_t x1, int32_t y1, int32_t x2, int32_t y2, uint8_t colour,
                  uint32_t pattern_word);

}  // namespace rt
