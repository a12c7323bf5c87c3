// Moving the text cursor of a page: line ends with scrolling of the text view, and glyph cells.
#pragma once

#include <cstdint>

#include "runtime/page/page.h"

namespace rt {

// Next row, column 1; below the text view's bottom row the view scrolls up by one row.
void line_end(Page& page);
// Draws the glyph of a byte into the cell at the cursor (opaque: glyph and background pixels).
void draw_glyph(Page& page, uint8_t byte);
// Fills a text row (1-based) with the background colour.
void fill_text_row(Page& page, int32_t row);

}  // namespace rt
