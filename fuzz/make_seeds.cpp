// Writes the fuzz target's seed corpus with the runtime's own chain file writer: a text
// screen, three text pages with different active and visible pages, and a graphics page.
#include <cstdio>
#include <fstream>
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

// Three text pages with some text on each, the second written and the third shown.
void install_three_text_pages() {
  rt::Screen& screen = rt::TheScreen;
  screen.pages.clear();
  for (uint16_t n = 0; n < 3; ++n) {
    auto page = rt::make_text_screen();
    page->cells[n] = static_cast<uint16_t>('A' + n) | 0x1F00;
    screen.pages.push_back(std::move(page));
  }
  screen.write_page = screen.pages[1].get();
  screen.read_page = screen.write_page;
  screen.display_page = screen.pages[2].get();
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
  auto graphics = rt::make_mode2_page();
  for (size_t x = 0; x < 640; ++x) graphics->pixels[100 * 640 + x] = 1;
  rt::install_single_page(std::move(graphics));
  write_seed(argv[1], "graphics-page");
  return 0;
}
