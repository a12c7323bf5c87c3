// screen_line: the optional first point, relative points, colour and pattern, the box mode,
// and the graphics cursor and last colour that the statement leaves behind.
#include <optional>

#include "runtime/draw/rounding.h"
#include "runtime/draw/segment.h"
#include "runtime/errors/errors.h"
#include "runtime/page/page.h"
#include "screen/graphics.h"
#include "screen/passed.h"
#include "screen/words.h"

namespace {

// Box modes: a plain segment, the box outline and the filled box. The two box forms are not
// provided by this runtime; any other mode only moves the graphics cursor.
constexpr int32_t kSegment = 0;
constexpr int32_t kBoxOutline = 1;
constexpr int32_t kBoxFilled = 2;

constexpr int32_t kSolidPattern = 0xFFFF;

struct FloatPoint {
  float x, y;
};

struct LinePoints {
  FloatPoint first, second;
};

// The two points of the statement after its defaults and relative forms are applied; each
// relative sum is rounded to single.
LinePoints resolve_points(const rt::Page& page, float x1, float y1, float x2, float y2,
                          int32_t passed) {
  FloatPoint first{page.cursor_x, page.cursor_y};
  if (passed & passed::kLineFirstPoint) {
    first = {x1, y1};
    if (passed & passed::kLineFirstRelative) first = {page.cursor_x + x1, page.cursor_y + y1};
  }
  FloatPoint second{x2, y2};
  // The cursor is the first point by now, so a relative second point is relative to it.
  if (passed & passed::kLineSecondRelative) second = {first.x + x2, first.y + y2};
  return {first, second};
}

// The pixel of a point; empty when a coordinate has no signed 32-bit pixel.
std::optional<rt::PixelPoint> pixel_of(FloatPoint p) {
  const auto x = rt::round_to_even(p.x);
  const auto y = rt::round_to_even(p.y);
  if (!x || !y) return std::nullopt;
  return rt::PixelPoint{*x, *y};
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
  const LinePoints points = resolve_points(page, x1, y1, x2, y2, passed);
  if (box_mode != kSegment) {
    page.cursor_x = points.second.x;
    page.cursor_y = points.second.y;
    return;
  }
  const auto first = pixel_of(points.first);
  const auto second = pixel_of(points.second);
  if (!first || !second) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  page.cursor_x = points.second.x;
  page.cursor_y = points.second.y;
  const uint32_t used =
      (passed & passed::kLineColour) ? static_cast<uint32_t>(colour) : page.foreground;
  page.last_colour = used;
  rt::draw_segment(page, *first, *second, static_cast<uint8_t>(used & page.colour_mask),
                   (passed & passed::kLinePattern) ? pattern : kSolidPattern);
}
