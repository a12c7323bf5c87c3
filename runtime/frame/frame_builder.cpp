// The frame builder: compares the display page with its last snapshot and renders it when
// anything changed. The program thread keeps drawing meanwhile, so a frame can show a
// statement's drawing half done.
#include <cstring>

#include "runtime/frame/frame.h"
#include "runtime/print/font.h"

namespace rt {

// The supervisor's turn answers the display lock and, while it is free, compares the display page
// with the last snapshot. A difference or a requested refresh makes it copy the page, render it
// into its own frame and publish that. The window takes the published frame when its serial
// differs from the one it holds.
ReadyFrame TheReadyFrame;

void ReadyFrame::publish(Frame& frame) {
  std::lock_guard<std::mutex> hold(lock_);
  // The first published frame gets 1, so a frame still at serial 0 takes it.
  frame.serial = frame_.serial + 1;
  frame_.width = frame.width;
  frame_.height = frame.height;
  frame_.pixels = frame.pixels;
  frame_.serial = frame.serial;
}

bool ReadyFrame::take_newer(Frame& out) {
  std::lock_guard<std::mutex> hold(lock_);
  if (frame_.serial == out.serial) return false;
  out = frame_;
  return true;
}

void render_page(const Page& page, Frame& frame) {
  frame.width = page.width;
  frame.height = page.height;
  frame.pixels.resize(static_cast<size_t>(page.width) * page.height);
  uint32_t* out = frame.pixels.data();
  if (!page.text_page) {
    for (size_t i = 0; i < frame.pixels.size(); ++i) out[i] = page.palette[page.pixels[i]];
    return;
  }
  for (int32_t row = 0; row < page.rows; ++row) {
    for (int32_t column = 0; column < page.columns; ++column) {
      const uint16_t cell = page.cells[row * page.columns + column];
      // Cell 0x1741 gives glyph 0x41, foreground 7 and background 1; bit 15 is ignored.
      const uint8_t* glyph = kFont8x16[cell & 0xFF];
      const uint32_t fg = page.palette[(cell >> 8) & 15];
      const uint32_t bg = page.palette[(cell >> 12) & 7];
      for (int32_t y = 0; y < 16; ++y) {
        uint32_t* line = out + (row * 16 + y) * page.width + column * 8;
        for (int32_t x = 0; x < 8; ++x) line[x] = (glyph[y] & (0x80 >> x)) ? fg : bg;
      }
    }
  }
}

FrameBuilder::FrameBuilder() {
  last_pixels_.reserve(kMaxFramePixels);
  // 256000 / 128 gives 2000 cells, as in 80 columns by 25 rows.
  last_cells_.reserve(kMaxFramePixels / (8 * 16));
  frame_.make_room();
}

void FrameBuilder::answer_lock(Screen& screen) {
  int32_t requested = kLockRequested;
  screen.display_lock.compare_exchange_strong(requested, kLockGranted, std::memory_order_acq_rel);
}

bool FrameBuilder::changed(const Page& page) const {
  // Must come first: another page may be larger than the saved copies, and memcmp would read past
  // their end.
  if (&page != last_page_) return true;
  if (std::memcmp(page.palette.data(), last_palette_.data(), sizeof last_palette_) != 0) return true;
  if (page.text_page)
    return std::memcmp(page.cells.data(), last_cells_.data(), page.cells.size() * 2) != 0;
  return std::memcmp(page.pixels.data(), last_pixels_.data(), page.pixels.size()) != 0;
}

void FrameBuilder::snapshot(const Page& page) {
  last_page_ = &page;
  last_palette_ = page.palette;
  last_pixels_ = page.pixels;
  last_cells_ = page.cells;
}

void FrameBuilder::build(const Page& page, ReadyFrame& ready) {
  // Copied before rendering, so drawing that lands during the render differs from the snapshot and
  // brings another frame next turn. In the other order it could be saved without ever being shown.
  snapshot(page);
  render_page(page, frame_);
  ready.publish(frame_);
}

void FrameBuilder::turn(Screen& screen, ReadyFrame& ready) {
  answer_lock(screen);
  if (screen.display_lock.load(std::memory_order_acquire) == kLockFree) {
    const Page* page = screen.display_page.load(std::memory_order_acquire);
    // Taken only while the lock is free, so a refresh asked for under the lock stays set until a
    // later turn.
    const bool refresh = screen.full_refresh.exchange(false);
    if (page != nullptr && (refresh || changed(*page))) build(*page, ready);
  }
  // Grants a request that arrived during the build without waiting for the next turn.
  answer_lock(screen);
}

}  // namespace rt
