// Recording, writing, reading and restoring the screen state of a chained start.
#include "runtime/chain/screen_state.h"

#include <algorithm>
#include <cassert>

#include "runtime/errors/errors.h"
#include "runtime/files/files.h"
#include "runtime/page/display_lock.h"

namespace rt {

namespace {

// A screen mode that a chain file may record, with its text size, font, the bytes of one
// recorded page and the page it makes.
struct PageKind {
  uint32_t mode;
  uint16_t columns;
  uint16_t rows;
  uint32_t font;
  uint32_t page_bytes;
  std::unique_ptr<Page> (*make)();
};

constexpr PageKind kPageKinds[] = {
    {0, 80, 25, 16, 80 * 25 * 2, make_text_screen},
    {2, 80, 25, 8, 640 * 200, make_mode2_page},
};

// Version, mode, columns, rows, font, page count, active page and visible page.
constexpr size_t kHeaderBytes = 28;
constexpr size_t kPaletteBytes = 256 * 4;

// The kind that the recorded mode, text size and font describe, or nullptr.
const PageKind* find_kind(const ScreenState& state) {
  for (const PageKind& kind : kPageKinds)
    if (kind.mode == state.mode && kind.columns == state.columns && kind.rows == state.rows &&
        kind.font == state.font)
      return &kind;
  return nullptr;
}

// The bytes that a page's pixels or cells take in the layout (checked by an assert only).
[[maybe_unused]] size_t content_bytes(const Page& page) {
  return page.text_page ? page.cells.size() * 2 : page.pixels.size();
}

// The page's place among the screen's pages.
int32_t index_of(const Screen& screen, const Page* page) {
  for (size_t i = 0; i < screen.pages.size(); ++i)
    if (screen.pages[i].get() == page) return static_cast<int32_t>(i);
  return 0;
}

// Appends a page's pixels, or its cells as 16-bit words.
void write_page(const Page& page, ByteWriter& out) {
  if (!page.text_page) {
    out.append(page.pixels);
    return;
  }
  for (uint16_t cell : page.cells) out.u16(cell);
}

// Reads the fixed fields before the pages, and checks the version and the page numbers.
bool read_header(ByteSource& in, ScreenState& state) {
  uint8_t raw[kHeaderBytes];
  if (!in.read(raw)) return false;
  const uint32_t version = u32_at(raw);
  const uint32_t count = u32_at(raw + 16);
  state.mode = u32_at(raw + 4);
  state.columns = u16_at(raw + 8);
  state.rows = u16_at(raw + 10);
  state.font = u32_at(raw + 12);
  state.active_page = u32_at(raw + 20);
  state.visible_page = u32_at(raw + 24);
  if (version != kScreenStateVersion || count == 0 || count > kMaxPages ||
      state.active_page >= count || state.visible_page >= count) {
    raise_error(kErrIllegalFunctionCall);
    return false;
  }
  state.pages.resize(count);
  return true;
}

// Reads one page of the kind; a graphics pixel must be a colour of the mode.
bool read_page(ByteSource& in, const PageKind& kind, std::unique_ptr<Page>& slot) {
  slot = kind.make();
  Page& page = *slot;
  assert(content_bytes(page) == kind.page_bytes);
  if (!page.text_page) {
    if (!in.read(page.pixels)) return false;
    const bool colours_fit = std::all_of(page.pixels.begin(), page.pixels.end(),
                                         [&](uint8_t p) { return p <= page.colour_mask; });
    if (!colours_fit) raise_error(kErrIllegalFunctionCall);
    return colours_fit;
  }
  std::vector<uint8_t> raw(page.cells.size() * 2);
  if (!in.read(raw)) return false;
  for (size_t i = 0; i < page.cells.size(); ++i) page.cells[i] = u16_at(&raw[i * 2]);
  return true;
}

// Reads every page, once the source is known to hold them all and the palette after them,
// so that no page is made for bytes that are not there.
bool read_pages(ByteSource& in, const PageKind& kind, ScreenState& state) {
  const uint64_t needed = state.pages.size() * uint64_t{kind.page_bytes} + kPaletteBytes;
  if (in.bytes_left() < needed) {
    raise_error(kErrBadRecordLength);
    return false;
  }
  for (auto& slot : state.pages)
    if (!read_page(in, kind, slot)) return false;
  return true;
}

// Reads the 256 entries; each must be a colour in 24 bits.
bool read_palette(ByteSource& in, ScreenState& state) {
  uint8_t raw[kPaletteBytes];
  if (!in.read(raw)) return false;
  for (size_t i = 0; i < state.palette.size(); ++i) state.palette[i] = u32_at(&raw[i * 4]);
  const bool colours_fit = std::all_of(state.palette.begin(), state.palette.end(),
                                       [](uint32_t c) { return c <= 0xFFFFFF; });
  if (!colours_fit) raise_error(kErrIllegalFunctionCall);
  return colours_fit;
}

}  // namespace

ScreenState capture_screen_state(const Screen& screen) {
  const Page& shown = *screen.display_page.load();
  ScreenState state{.mode = static_cast<uint32_t>(shown.mode),
                    .columns = shown.columns,
                    .rows = shown.rows,
                    .font = shown.cell_height,
                    .pages = {},
                    .active_page = static_cast<uint32_t>(index_of(screen, screen.write_page)),
                    .visible_page = static_cast<uint32_t>(index_of(screen, &shown)),
                    .palette = shown.palette};
  for (const auto& page : screen.pages) state.pages.push_back(std::make_unique<Page>(*page));
  return state;
}

void write_screen_state(const ScreenState& state, ByteWriter& out) {
  out.u32(kScreenStateVersion);
  out.u32(state.mode);
  out.u16(state.columns);
  out.u16(state.rows);
  out.u32(state.font);
  out.u32(static_cast<uint32_t>(state.pages.size()));
  out.u32(state.active_page);
  out.u32(state.visible_page);
  for (const auto& page : state.pages) write_page(*page, out);
  for (uint32_t colour : state.palette) out.u32(colour);
}

std::optional<ScreenState> read_screen_state(ByteSource& in) {
  ScreenState state;
  if (!read_header(in, state)) return std::nullopt;
  const PageKind* kind = find_kind(state);
  if (kind == nullptr) {
    raise_error(kErrIllegalFunctionCall);
    return std::nullopt;
  }
  if (!read_pages(in, *kind, state) || !read_palette(in, state)) return std::nullopt;
  return state;
}

void restore_screen_state(ScreenState state) {
  assert(!state.pages.empty() && state.active_page < state.pages.size() &&
         state.visible_page < state.pages.size());
  for (auto& page : state.pages) page->palette = state.palette;
  Page* active = state.pages[state.active_page].get();
  Page* visible = state.pages[state.visible_page].get();
  Screen& screen = TheScreen;
  const DisplayHold hold;
  screen.full_refresh.store(true);
  screen.pages = std::move(state.pages);  // the old pages go while the builder holds off
  screen.active_page = static_cast<int32_t>(state.active_page);
  screen.write_page = active;
  screen.read_page = active;
  screen.display_page.store(visible, std::memory_order_release);
}

}  // namespace rt
