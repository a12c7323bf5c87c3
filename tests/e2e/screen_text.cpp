// Decoding a character cell: compare its 64 pixels with every glyph of the font.
#include "tests/e2e/screen_text.h"

#include "runtime/print/font.h"

namespace e2e {

namespace {

constexpr int kCell = 8;
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 200;

bool cell_is_glyph(const Screenshot& shot, int left, int top, int code) {
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const bool lit = shot.at(left + x, top + y) != 0;
      // The high bit of a font byte is the leftmost pixel: x = 0 tests 0x80 and x = 7 tests 0x01.
      if (lit != ((rt::kFont8x8[code][y] & (0x80 >> x)) != 0)) return false;
    }
  }
  return true;
}

char read_cell(const Screenshot& shot, int left, int top) {
  // The lowest matching code wins when glyphs look alike. Code 0 becomes a space, so that no NUL
  // gets into the text.
  for (int code = 0; code < 256; ++code)
    if (cell_is_glyph(shot, left, top, code)) return code == 0 ? ' ' : static_cast<char>(code);
  return '?';
}

}  // namespace

std::string text_row(const Screenshot& shot, int row) {
  std::string text;
  const int top = (row - 1) * kCell;
  // Row 25 has top = 192 and needs a height of 200; a shorter or empty screenshot gives empty
  // text.
  if (top + kCell > shot.height) return text;
  for (int left = 0; left + kCell <= shot.width; left += kCell) text += read_cell(shot, left, top);
  // For a row of blanks the search returns npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

Screenshot frame_in_view(const Screenshot& shot, double left, double top, double scale_x,
                         double scale_y) {
  Screenshot frame;
  frame.width = kFrameWidth;
  frame.height = kFrameHeight;
  frame.pixels.resize(kFrameWidth * kFrameHeight);
  for (int y = 0; y < kFrameHeight; ++y) {
    for (int x = 0; x < kFrameWidth; ++x) {
      // With left = 0 and scale_x = 2, x = 0 reads window column 1 and x = 639 reads column 1279.
      const int wx = static_cast<int>(left + (x + 0.5) * scale_x);
      const int wy = static_cast<int>(top + (y + 0.5) * scale_y);
      // The filler for pixels beyond the window is neither black nor white, so
      // only_black_and_white fails on a frame that is cut off.
      frame.pixels[y * kFrameWidth + x] =
          (wx < shot.width && wy < shot.height) ? shot.at(wx, wy) : 0x123456;
    }
  }
  return frame;
}

bool only_black_and_white(const Screenshot& shot) {
  for (const uint32_t pixel : shot.pixels)
    if (pixel != 0 && pixel != 0xFFFFFF) return false;
  return true;
}

bool rows_black(const Screenshot& shot, int first, int last) {
  if (last >= shot.height) return false;
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (shot.at(x, y) != 0) return false;
  return true;
}

}  // namespace e2e
