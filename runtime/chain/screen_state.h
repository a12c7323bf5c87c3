// The screen state that a chaining program records in its chain file for the program it
// starts, and the one place where its binary layout is defined. Little-endian throughout:
//
//   u32 version                        1
//   u32 screen mode                    0: the 80 by 25 text screen; 2: the 640 by 200 page
//   u16 text columns, u16 text rows    the mode's text size: 80 by 25 for both
//   u32 font                           the height of the mode's font: 16 for 0, 8 for 2
//   u32 page count                     1 to kMaxPages
//   u32 active page, u32 visible page  each below the page count
//   the pages, one after another:      mode 0: columns x rows cells of u16 (character in
//                                      the low byte, colour attribute in the high byte);
//                                      mode 2: 640 x 200 bytes, a colour (0 or 1) per pixel;
//                                      row after row from the top
//   256 x u32 palette entries          0x00RRGGBB
//
// Anything else is refused: a field the runtime cannot take is error 5 ("Illegal function
// call"), bytes that run out before the layout does are error 59 ("Bad record length").
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/chain/bytes.h"
#include "runtime/page/page.h"

namespace rt {

inline constexpr uint32_t kScreenStateVersion = 1;
inline constexpr uint32_t kMaxPages = 8;

struct ScreenState {
  uint32_t mode = 0;
  uint16_t columns = 0;
  uint16_t rows = 0;
  uint32_t font = 0;
  std::vector<std::unique_ptr<Page>> pages;  // each with its pixels or cells
  uint32_t active_page = 0;
  uint32_t visible_page = 0;
  std::array<uint32_t, 256> palette{};
};

// Records the screen as it stands, with copies of its pages.
ScreenState capture_screen_state(const Screen& screen);

// Appends the state in the layout above exactly as it stands, unchecked, so that tests
// can also write states that the reader must refuse.
void write_screen_state(const ScreenState& state, ByteWriter& out);

// Reads a whole state and checks every field; on anything the runtime cannot take it
// raises the error and returns nullopt. Memory is only taken for pages the source holds.
std::optional<ScreenState> read_screen_state(ByteSource& in);

// Makes a checked state the screen: its pages replace the old ones through the display lock.
void restore_screen_state(ScreenState state);

}  // namespace rt
