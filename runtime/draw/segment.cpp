// A segment on a graphics page: clipped once, so the stepping needs no per-pixel bounds check.
#include "runtime/draw/segment.h"

#include <cassert>

#include "runtime/draw/segment_step.h"

namespace rt {

namespace {

// Whether 0 <= low <= high < size. As unsigned values negative bounds are above any size,
// so two comparisons test all three.
bool span_within(int32_t low, int32_t high, uint32_t size) {
  return static_cast<uint32_t>(low) <= static_cast<uint32_t>(high) &&
         static_cast<uint32_t>(high) < size;
}

// Clipping only keeps pixels inside the page when the view itself lies on the page (checked
// by an assert only).
[[maybe_unused]] bool view_on_page(const Page& page) {
  const ViewRect& v = page.view;
  return span_within(v.left, v.right, page.width) && span_within(v.top, v.bottom, page.height) &&
         page.pixels.size() >= size_t{page.width} * page.height;
}

}  // namespace

void draw_segment(Page& page, PixelPoint first, PixelPoint second, uint8_t colour,
                  int32_t pattern) {
  assert(view_on_page(page));
  if (inside_view(first, page.view) && inside_view(second, page.view)) {
    step_segment(page, first.x, first.y, second.x, second.y, colour, pattern_word(pattern, 0));
    return;
  }
  const auto clipped = clip_segment(first, second, page.view);
  if (!clipped) return;
  step_segment(page, clipped->first.x, clipped->first.y, clipped->second.x, clipped->second.y,
               colour, pattern_word(pattern, clipped->cut_count));
}

}  // namespace rt
