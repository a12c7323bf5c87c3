// Drawing one segment between two pixel points: clipping, pattern phase and stepping.
#pragma once

#include <cstdint>

#include "runtime/draw/segment_clip.h"
#include "runtime/page/page.h"

namespace rt {

// Draws the part of the segment inside the page's view with the 16-bit pattern.
void draw_segment(Page& page, PixelPoint first, PixelPoint second, uint8_t colour, int32_t pattern);

}  // namespace rt
