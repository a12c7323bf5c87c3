// The screen pages: their pixels or cells, palette, cursors, text view and clipping view,
// and the three page roles (write, read, display).
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

struct ViewRect {
  int32_t left, top, right, bottom;  // inclusive pixel coordinates
};

struct Page {
  int32_t mode = 0;        // 0: the start-up text screen, 2: the 640 by 200 two-colour page
  bool text_page = false;  // cells instead of pixels
  uint16_t width = 0;      // in pixels
  uint16_t height = 0;
  uint16_t columns = 0;    // text grid
  uint16_t rows = 0;
  uint8_t cell_width = 8;
  uint8_t cell_height = 8;
  std::vector<uint8_t> pixels;   // graphics page: palette index of (x, y) at y * width + x
  std::vector<uint16_t> cells;   // text page: character | attribute << 8, row after row
  std::array<uint32_t, 256> palette{};  // 0x00RRGGBB
  uint32_t colour_mask = 1;
  uint32_t foreground = 1;
  uint32_t background = 0;
  uint8_t print_mode = 3;        // 3: a character sets every pixel of its cell
  int16_t view_top = 1;          // text view rows, 1-based
  int16_t view_bottom = 24;
  int16_t cursor_row = 1;        // text cursor, 1-based
  int16_t cursor_column = 1;
  bool held_line_end = false;    // the last print stopped in the last column
  float cursor_x = 0;            // graphics cursor
  float cursor_y = 0;
  ViewRect view{0, 0, 0, 0};
  uint32_t last_colour = 0;
  double aspect = 1.0;           // default circle aspect of the mode

  uint8_t* pixel_row(int32_t y) { return pixels.data() + static_cast<size_t>(y) * width; }
};

// The display lock through which screen_mode takes the display page from the frame builder.
enum DisplayLock : int32_t { kLockFree = 0, kLockRequested = 1, kLockGranted = 2 };

struct Screen {
  std::vector<std::unique_ptr<Page>> pages;
  Page* write_page = nullptr;
  Page* read_page = nullptr;
  std::atomic<Page*> display_page{nullptr};
  int32_t active_page = 0;
  std::atomic<int32_t> display_lock{kLockFree};
  std::atomic<bool> full_refresh{false};
  std::atomic<bool> supervisor_started{false};
  bool text_size_change_waiting = false;
};

extern Screen TheScreen;

// The 640 by 200 two-colour page of mode 2, cleared.
std::unique_ptr<Page> make_mode2_page();
// The start-up text screen of 80 by 25 cells.
std::unique_ptr<Page> make_text_screen();
// Replaces every page by the given one and makes it write, read and display page.
void install_single_page(std::unique_ptr<Page> page);

}  // namespace rt
