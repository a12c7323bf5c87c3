// Clipping a segment's end points to the view rectangle. The first point that lies outside
// is moved onto the border where the exact segment crosses it, then the second point;
// the cut count (how far the first point moved) keeps a line pattern in phase.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/page/page.h"

namespace rt {

struct PixelPoint {
  int32_t x, y;
  bool operator==(const PixelPoint&) const = default;
};

struct ClippedSegment {
  PixelPoint first, second;  // both inside the view
  int64_t cut_count;         // the larger of the first point's moves in x and in y
};

// The part of the segment inside the view, or nothing when none of it is drawn.
std::optional<ClippedSegment> clip_segment(PixelPoint first, PixelPoint second,
                                           const ViewRect& view);

}  // namespace rt
