// A plain per-pixel reference for drawing one side, written straight from the stepping rule:
// round the end points to even, clip them to the view, then walk the major axis one pixel at
// a time with a float accumulator. It is slow on purpose and serves as the oracle that faster
// drawing code is compared with, in tests and benchmarks.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/page/page.h"

namespace oracle {

struct Pixel {
  int32_t x, y;
  auto operator<=>(const Pixel&) const = default;
};

struct Side {
  std::vector<Pixel> visited;  // every pixel the side visits, first end point first
  int64_t cut_count = 0;       // how far clipping moved the first end point
};

// The pixels that the side from (x1, y1) to (x2, y2) visits inside the view. The coordinates
// must round to signed 32-bit pixels.
Side trace_side(float x1, float y1, float x2, float y2, const rt::ViewRect& view);

// Writes the side as a plain segment does: colour AND the page's colour mask at every visited
// pixel that the 16-bit pattern allows.
void draw_side(rt::Page& page, float x1, float y1, float x2, float y2, uint32_t colour,
               uint32_t pattern);

}  // namespace oracle
