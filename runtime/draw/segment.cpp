// A segment on a graphics page: clipped once, so the stepping needs no per-pixel bounds check.
#include "runtime/draw/segment.h"

#include <cassert>

#include "runtime/draw/segment_step.h"

namespace rt {

namespace {

// Clipping only keeps pixels inside the page when the view itself lies on the page.
bool view_on_page(const Page& page) {
  const ViewRect& v = page.view;
  return 0 <= v.left && v.left <= v.right && v.right < page.width && 0 <= v.top &&
         v.top <= v.bottom && v.bottom < page.height &&
         page.pixels.size() >= size_t{page.width} * page.height;
}

}  // namespace

void draw_segment(Page& page, PixelPoint first, PixelPoint second, uint8_t colour,
                  int32_t pattern) {
  assert(view_on_page(page));
  const auto clipped = clip_segment(first, second, page.view);
  if (!clipped) return;
  step_segment(page, clipped->first.x, clipped->first.y, clipped->second.x, clipped->second.y,
               colour, pattern_word(pattern, clipped->cut_count));
}

}  // namespace rt
