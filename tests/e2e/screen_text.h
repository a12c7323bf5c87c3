// Text rows read back from the window's pixels through the page's 8 by 8 font.
#pragma once

#include <string>

#include "tests/e2e/x_session.h"

namespace e2e {

// Row 1 to 25 of a 640 by 200 screenshot as text: a lit pixel is foreground, a black one
// background; a cell that is no glyph reads as '?'. Trailing blanks are dropped.
std::string text_row(const Screenshot& shot, int row);

// Whether every pixel of the pixel rows first..last is black.
bool rows_black(const Screenshot& shot, int first, int last);

}  // namespace e2e
