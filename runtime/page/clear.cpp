// screen_clear and the page clear that form feed shares with it.
#include "runtime/page/clear.h"

#include <algorithm>

#include "runtime/errors/errors.h"
#include "runtime/page/palettes.h"
#include "screen/graphics.h"
#include "screen/passed.h"
#include "screen/words.h"

namespace rt {

void clear_page(Page& page, uint32_t colour) {
  page.cursor_row = page.view_top;
  page.cursor_column = 1;
  page.held_line_end = false;
  if (page.text_page) {
    // text_cell keeps only three background bits, so on a text page colour 9 passes screen_clear's
    // check against a mask of 15 but fills with background 1.
    std::fill(page.cells.begin(), page.cells.end(), text_cell(' ', page.foreground, colour));
  } else {
    std::fill(page.pixels.begin(), page.pixels.end(), static_cast<uint8_t>(colour & page.colour_mask));
  }
  const ViewRect& v = page.view;
  // The graphics cursor goes to the middle of the view, counted from the view's own corner: left 0
  // and right 639 give 320.
  page.cursor_x = static_cast<float>((v.right - v.left + 1) / 2.0);
  page.cursor_y = static_cast<float>((v.bottom - v.top + 1) / 2.0);
}

}  // namespace rt

void screen_clear(int32_t method, uint32_t colour, int32_t passed) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return;
  rt::Page& page = *rt::TheScreen.write_page;
  if ((passed & passed::kClearMethod) && (method < 0 || method > 2)) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  // The colour is unsigned, so a caller's -1 arrives as 4294967295 and is refused here too.
  if ((passed & passed::kClearColour) && colour > page.colour_mask) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return;
  }
  rt::clear_page(page, (passed & passed::kClearColour) ? colour : page.background);
}
