// The straightforward side: end points rounded with the library's nearbyint, clipped by the
// runtime's clipping, stepped with the float accumulator at every pixel.
#include <cmath>
#include <optional>

#include "runtime/draw/segment_clip.h"
#include "runtime/draw/segment_step.h"
#include "runtime/errors/errors.h"
#include "runtime/page/page.h"
#include "screen/passed.h"
#include "screen/words.h"
#include "tests/support/straightforward_ops.h"

namespace baseline {

namespace {

constexpr int32_t kSegment = 0;
constexpr int32_t kBoxOutline = 1;
constexpr int32_t kBoxFilled = 2;
constexpr int32_t kSolidPattern = 0xFFFF;

// Ties to even; empty when the pixel has no signed 32-bit coordinate.
std::optional<int32_t> round_to_even(float value) {
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const float whole = std::nearbyint(value);
  // Written as a negated range test so that a NaN also gives empty. The upper bound is exclusive
  // because 2^31 is a float but not an int32_t.
  if (!(whole >= -2147483648.0f && whole < 2147483648.0f)) return std::nullopt;
  return static_cast<int32_t>(whole);
}

}  // namespace

void screen_line(float x1, float y1, float x2, float y2, int32_t colour, int32_t box_mode,
                 int32_t pattern, int32_t passed) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return;
  rt::Page& page = *rt::TheScreen.write_page;
  if (page.text_page || box_mode == kBoxOutline || box_mode == kBoxFilled) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  // The first point defaults to the cursor. A relative second point counts from the resolved first
  // point, not from the cursor: with the cursor at (10, 10), relative (5, 5) then relative (20, 0)
  // gives (15, 15) to (35, 15).
  float fx = page.cursor_x, fy = page.cursor_y;
  if (passed & passed::kLineFirstPoint) {
    fx = x1;
    fy = y1;
    if (passed & passed::kLineFirstRelative) {
      fx = page.cursor_x + x1;
      fy = page.cursor_y + y1;
    }
  }
  float sx = x2, sy = y2;
  if (passed & passed::kLineSecondRelative) {
    sx = fx + x2;
    sy = fy + y2;
  }
  // Any box mode other than 0, 1 and 2 moves the cursor and draws nothing.
  if (box_mode != kSegment) {
    page.cursor_x = sx;
    page.cursor_y = sy;
    return;
  }
  const auto px1 = round_to_even(fx), py1 = round_to_even(fy);
  const auto px2 = round_to_even(sx), py2 = round_to_even(sy);
  // Checked before anything is stored, so a failing call leaves the cursor, last colour and pixels
  // alone.
  if (!px1 || !py1 || !px2 || !py2) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  // The cursor keeps the unrounded end point. It and the last colour change even when clipping
  // leaves nothing to draw.
  page.cursor_x = sx;
  page.cursor_y = sy;
  const uint32_t used =
      (passed & passed::kLineColour) ? static_cast<uint32_t>(colour) : page.foreground;
  // Stored unmasked; the page's colour mask applies only to the byte that is drawn.
  page.last_colour = used;
  const auto clipped = rt::clip_segment({*px1, *py1}, {*px2, *py2}, page.view);
  if (!clipped) return;
  // The cut count goes in with the pattern because clipping may have moved the first end point.
  const int32_t p = (passed & passed::kLinePattern) ? pattern : kSolidPattern;
  rt::step_segment_exact(page, clipped->first.x, clipped->first.y, clipped->second.x,
                         clipped->second.y, static_cast<uint8_t>(used & page.colour_mask),
                         rt::pattern_word(p, clipped->cut_count));
}

}  // namespace baseline
