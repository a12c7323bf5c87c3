// Line ends, scrolling and glyph cells on graphics pages and text pages.
#include "runtime/print/text_cursor.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "runtime/page/palettes.h"
#include "runtime/print/font.h"

namespace rt {

namespace {

// Moves text rows first..last (1-based) up by one row.
void move_rows_up(Page& page, int32_t first, int32_t last) {
  // A view of one row has nothing to move; line_end then just refills that row.
  if (first > last) return;
  if (page.text_page) {
    uint16_t* cells = page.cells.data();
    // Row first starts at index first - 1 and its target is one row above, so first must be at
    // least 2. The two ranges overlap when several rows move, which memmove allows and memcpy does
    // not.
    std::memmove(cells + (first - 2) * page.columns, cells + (first - 1) * page.columns,
                 sizeof(uint16_t) * page.columns * (last - first + 1));
    return;
  }
  const size_t row_bytes = static_cast<size_t>(page.width) * page.cell_height;
  uint8_t* pixels = page.pixels.data();
  std::memmove(pixels + (first - 2) * row_bytes, pixels + (first - 1) * row_bytes,
               row_bytes * (last - first + 1));
}

}  // namespace

void fill_text_row(Page& page, int32_t row) {
  if (page.text_page) {
    uint16_t* start = page.cells.data() + (row - 1) * page.columns;
    std::fill(start, start + page.columns, text_cell(' ', page.foreground, page.background));
    return;
  }
  const size_t row_bytes = static_cast<size_t>(page.width) * page.cell_height;
  std::memset(page.pixels.data() + (row - 1) * row_bytes,
              static_cast<int>(page.background & page.colour_mask), row_bytes);
}

void line_end(Page& page) {
  ++page.cursor_row;
  page.cursor_column = 1;
  // With a view of rows 1 to 25, the cursor reaches 26, rows 2 to 25 move to 1 to 24, row 25 is
  // filled and the cursor returns to 25. The fill must follow the move, or the bottom row's text
  // would be lost.
  if (page.cursor_row > page.view_bottom) {
    move_rows_up(page, page.view_top + 1, page.view_bottom);
    fill_text_row(page, page.view_bottom);
    page.cursor_row = page.view_bottom;
  }
}

void draw_glyph(Page& page, uint8_t byte) {
  // The cursor must be on a real cell: a caller that steps past the last column has to wrap or
  // hold before drawing again.
  assert(page.cursor_column >= 1 && page.cursor_column <= page.columns);
  assert(page.cursor_row >= 1 && page.cursor_row <= page.rows);
  if (page.text_page) {
    page.cells[(page.cursor_row - 1) * page.columns + (page.cursor_column - 1)] =
        text_cell(byte, page.foreground, page.background);
    return;
  }
  const uint8_t fg = static_cast<uint8_t>(page.foreground & page.colour_mask);
  const uint8_t bg = static_cast<uint8_t>(page.background & page.colour_mask);
  const int32_t x0 = (page.cursor_column - 1) * 8;
  const int32_t y0 = (page.cursor_row - 1) * 8;
  for (int32_t y = 0; y < 8; ++y) {
    const uint8_t bits = kFont8x8[byte][y];
    uint8_t* out = page.pixel_row(y0 + y) + x0;
    // The mask starts at the leftmost pixel: bits 0xC0 give two foreground pixels, then six
    // background ones.
    for (int32_t x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
  }
}

}  // namespace rt
