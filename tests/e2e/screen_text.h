// Text rows read back from the window's pixels through the page's 8 by 8 font.
#pragma once

#include <string>

#include "tests/e2e/x_session.h"

namespace e2e {

// Row 1 to 25 of a 640 by 200 screenshot as text: a lit pixel is foreground, a black one
// background; a cell that is no glyph reads as '?'. Trailing blanks are dropped.
std::string text_row(const Screenshot& shot, int row);

// The frame read back out of a scaled view: frame pixel (x, y) is taken from the window pixel
// at the centre of where it is drawn, left + (x + 0.5) * scale_x and likewise for y.
Screenshot frame_in_view(const Screenshot& shot, double left, double top, double scale_x,
                         double scale_y);

// Whether every pixel is pure black or pure white.
bool only_black_and_white(const Screenshot& shot);

// Whether every pixel of the pixel rows first..last is black.
bool rows_black(const Screenshot& shot, int first, int last);

}  // namespace e2e
