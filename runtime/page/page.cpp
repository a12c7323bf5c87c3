// Making pages and installing them as the screen.
#include "runtime/page/page.h"

#include "runtime/page/palettes.h"

namespace rt {

Screen TheScreen;

std::unique_ptr<Page> make_mode2_page() {
  auto page = std::make_unique<Page>();
  page->mode = 2;
  page->width = 640;
  page->height = 200;
  page->columns = 80;
  page->rows = 25;
  page->cell_width = 8;
  page->cell_height = 8;
  page->pixels.assign(640 * 200, 0);
  page->palette.fill(0);
  page->palette[0] = 0x000000;
  page->palette[1] = 0xFFFFFF;
  page->colour_mask = 1;
  page->foreground = 1;
  page->background = 0;
  page->print_mode = 3;
  page->view_top = 1;
  page->view_bottom = 24;
  page->cursor_row = 1;
  page->cursor_column = 1;
  page->cursor_x = 320;
  page->cursor_y = 100;
  page->view = {0, 0, 639, 199};
  page->aspect = 5.0 / 12.0;
  return page;
}

std::unique_ptr<Page> make_text_screen() {
  auto page = std::make_unique<Page>();
  // change_due compares this mode with 2, so the first switch to mode 2 replaces this page.
  page->mode = 0;
  page->text_page = true;
  page->width = 640;
  page->height = 400;
  page->columns = 80;
  page->rows = 25;
  page->cell_width = 8;
  page->cell_height = 16;
  page->foreground = 7;
  page->background = 0;
  page->colour_mask = 15;
  // Each blank is stored as 0x0720: the space 0x20 in the low byte, attribute 7 above it.
  page->cells.assign(80 * 25, text_cell(' ', page->foreground, page->background));
  page->palette = text_palette();
  page->view_top = 1;
  page->view_bottom = 24;
  page->view = {0, 0, 639, 399};
  page->cursor_x = 320;
  page->cursor_y = 200;
  return page;
}

void install_single_page(std::unique_ptr<Page> page) {
  // The pointer is taken before the move, which leaves page empty.
  Page* raw = page.get();
  // This destroys the old pages while display_page may still point at one of them, so once the
  // supervisor has started the caller must hold a DisplayHold, as switch_to_graphics does.
  TheScreen.pages.clear();
  TheScreen.pages.push_back(std::move(page));
  TheScreen.write_page = raw;
  TheScreen.read_page = raw;
  // The release store makes the finished page visible to a thread that loads the pointer with
  // acquire.
  TheScreen.display_page.store(raw, std::memory_order_release);
  TheScreen.active_page = 0;
}

}  // namespace rt
