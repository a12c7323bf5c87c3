// Writes the fuzz target's seed corpus with the runtime's own chain file writer: a text
// screen, three text pages with different active and visible pages, a graphics page, and
// three graphics pages with different active and visible pages.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "runtime/chain/chain_file.h"

namespace {

// Writes a chain file of the screen as it stands into dir/name.
void write_seed(const std::string& dir, const char* name) {
  const std::vector<uint8_t> bytes =
      rt::write_chain_file("/tmp", rt::capture_screen_state(rt::TheScreen));
  std::ofstream out(dir + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The second of the screen's pages written and the third shown.
void write_second_show_third(rt::Screen& screen) {
  screen.write_page = screen.pages[1].get();
  screen.read_page = screen.write_page;
  screen.display_page = screen.pages[2].get();
}

// Three text pages with some text on each.
void install_three_text_pages() {
  rt::Screen& screen = rt::TheScreen;
  screen.pages.clear();
  for (uint16_t n = 0; n < 3; ++n) {
    auto page = rt::make_text_screen();
    page->cells[n] = static_cast<uint16_t>('A' + n) | 0x1F00;
    screen.pages.push_back(std::move(page));
  }
  write_second_show_third(screen);
}

// A graphics page with a white row at the height.
std::unique_ptr<rt::Page> graphics_page_with_row(size_t y) {
  auto page = rt::make_mode2_page();
  for (size_t x = 0; x < 640; ++x) page->pixels[y * 640 + x] = 1;
  return page;
}

// Three graphics pages, each with its own white row.
void install_three_graphics_pages() {
  rt::Screen& screen = rt::TheScreen;
  screen.pages.clear();
  for (size_t n = 0; n < 3; ++n) screen.pages.push_back(graphics_page_with_row(50 + 50 * n));
  write_second_show_third(screen);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s corpus-directory\n", argv[0]);
    return 2;
  }
  rt::install_single_page(rt::make_text_screen());
  write_seed(argv[1], "text-screen");
  install_three_text_pages();
  write_seed(argv[1], "three-text-pages");
  rt::install_single_page(graphics_page_with_row(100));
  write_seed(argv[1], "graphics-page");
  install_three_graphics_pages();
  write_seed(argv[1], "three-graphics-pages");
  return 0;
}
