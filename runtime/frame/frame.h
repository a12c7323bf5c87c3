// Frames: snapshots of the display page in 32-bit colour, handed from the supervisor
// thread's frame builder to the window.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "runtime/page/page.h"

namespace rt {

// The largest page's pixels: the 640 by 400 of the start-up text screen.
inline constexpr size_t kMaxFramePixels = 640 * 400;

struct Frame {
  uint16_t width = 0;
  uint16_t height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, row after row from the top
  uint64_t serial = 0;           // 0: no frame yet

  // Takes the room for the largest frame, so that no frame allocates later.
  void make_room() { pixels.reserve(kMaxFramePixels); }
};

// The newest frame built, guarded by its own lock (taken by the supervisor and the window
// thread only, never by the program thread).
class ReadyFrame {
 public:
  void make_room() { frame_.make_room(); }
  void publish(Frame& frame);
  // Copies the ready frame into out when it is newer than out; returns whether it was.
  bool take_newer(Frame& out);

 private:
  std::mutex lock_;
  Frame frame_;
};

extern ReadyFrame TheReadyFrame;

// Builds frames from the display page when its pixels, cells or palette changed.
class FrameBuilder {
 public:
  // Takes the room for the largest page's snapshot and frame at once.
  FrameBuilder();
  // One turn: answers the display lock, builds a frame if due, answers the lock again.
  void turn(Screen& screen, ReadyFrame& ready);
  // Grants a requested display lock.
  static void answer_lock(Screen& screen);

 private:
  bool changed(const Page& page) const;
  void snapshot(const Page& page);
  void build(const Page& page, ReadyFrame& ready);

  const Page* last_page_ = nullptr;
  std::vector<uint8_t> last_pixels_;
  std::vector<uint16_t> last_cells_;
  std::array<uint32_t, 256> last_palette_{};
  Frame frame_;
};

// Renders a page into 32-bit colour: pixels through the palette, or text cells through the font.
void render_page(const Page& page, Frame& frame);

}  // namespace rt
