// screen_print and screen_print_fit: text at the write page's cursor, with control bytes,
// wrapping at the right edge and the held line end.
#include <cstdint>

#include "runtime/host/process.h"
#include "runtime/page/clear.h"
#include "runtime/page/page.h"
#include "runtime/print/text_cursor.h"
#include "screen/graphics.h"
#include "screen/words.h"

namespace {

using rt::Page;

// Prints a text byte by byte at the write page's cursor: control_byte acts on some codes, and the
// others go to rt::draw_glyph, which leaves the cursor alone, so screen_print advances it. A text
// that fills the last column without asking for a line end leaves the wrap pending in
// held_line_end, and a later call settles it. screen_print_fit works ahead of a print, starting a
// new line when the text would cross the right edge.
constexpr uint32_t kBellMs = 250;
constexpr int16_t kTabWidth = 8;

void tab(Page& page) {
  // Stops are columns 1, 9, 17 and so on: column 8 gives (7 / 8 + 1) * 8 + 1 = 9, and column 9
  // gives 17.
  const int16_t next = static_cast<int16_t>(((page.cursor_column - 1) / kTabWidth + 1) * kTabWidth + 1);
  if (next > page.columns) {
    rt::line_end(page);
  } else {
    page.cursor_column = next;
  }
}

void cursor_home(Page& page) {
  page.cursor_row = page.view_top;
  page.cursor_column = 1;
}

void cursor_right(Page& page) {
  if (page.cursor_column < page.columns) ++page.cursor_column;
}
void cursor_left(Page& page) {
  if (page.cursor_column > 1) --page.cursor_column;
}
void cursor_up(Page& page) {
  if (page.cursor_row > page.view_top) --page.cursor_row;
}
void cursor_down(Page& page) {
  if (page.cursor_row < page.view_bottom) ++page.cursor_row;
}

// Acts on a control byte; returns false for a byte that is drawn.
// Sets line_ended when the byte made a line end.
bool control_byte(Page& page, uint8_t byte, bool& line_ended) {
  switch (byte) {
    case 7: host::sleep_ms(kBellMs); return true;
    case 9: tab(page); return true;
    case 10:
    case 13: rt::line_end(page); line_ended = true; return true;
    case 11: cursor_home(page); return true;
    case 12: rt::clear_page(page, page.background); return true;
    case 28: cursor_right(page); return true;
    case 29: cursor_left(page); return true;
    case 30: cursor_up(page); return true;
    case 31: cursor_down(page); return true;
    default: return false;
  }
}

}  // namespace

void screen_print(const TextValue* value, int32_t line_end) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return;
  Page& page = *rt::TheScreen.write_page;
  // A text with bytes first carries out the held line end. An empty one with a line end only drops
  // the mark, so the single line end at the bottom is not doubled.
  if (page.held_line_end) {
    if (value->length > 0) {
      page.held_line_end = false;
      rt::line_end(page);
    } else if (line_end != 0) {
      page.held_line_end = false;
    }
  }
  bool line_ended = false;
  for (int32_t i = 0; i < value->length; ++i) {
    line_ended = false;
    const uint8_t byte = value->chars[i];
    if (control_byte(page, byte, line_ended)) continue;
    rt::draw_glyph(page, byte);
    ++page.cursor_column;
    if (page.cursor_column > page.columns) {
      // With 80 columns, a glyph in column 80 moves the cursor to 81. If it is the last byte and
      // no line end follows, the cursor returns to 80, so a full bottom row does not scroll yet.
      if (i == value->length - 1 && line_end == 0) {
        page.cursor_column = static_cast<int16_t>(page.columns);
        page.held_line_end = true;
      } else {
        rt::line_end(page);
        line_ended = true;
      }
    }
  }
  if (line_end != 0 && !line_ended) rt::line_end(page);
}

void screen_print_fit(const TextValue* value) {
  Page& page = *rt::TheScreen.write_page;
  if (page.held_line_end || page.cursor_column == 1) return;
  // At column 71 of 80, 10 bytes end at column 80 and fit; 11 would reach 81.
  if (page.cursor_column + value->length - 1 > page.columns) rt::line_end(page);
}
