// Test support for the chained start: a scratch directory made current as Quorlin's own
// folder (where chain files lie), a second directory for a chain file to name, chain files made with the runtime's own
// writer, and pages with patterns that no fresh page has.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/chain/chain_file.h"
#include "runtime/chain/chain_folder.h"
#include "runtime/chain/command_line.h"
#include "runtime/chain/screen_state.h"
#include "runtime/files/files.h"
#include "runtime/host/files.h"
#include "runtime/page/page.h"
#include "runtime/page/palettes.h"
#include "tests/support/runtime_fixture.h"

namespace chain_testing {

namespace fs = std::filesystem;

inline const std::string kTag = "(unique-tag:=/@*$+-)";
inline const std::string kName = "chainQ7x.tmp";

// A mode-2 page whose pixels form a pattern that depends on the seed.
inline std::unique_ptr<rt::Page> patterned_graphics_page(uint32_t seed) {
  auto page = rt::make_mode2_page();
  for (size_t i = 0; i < page->pixels.size(); ++i) page->pixels[i] = ((i * 7 + seed) % 5) == 0;
  return page;
}

// A text page whose cells form a pattern that depends on the seed.
inline std::unique_ptr<rt::Page> patterned_text_page(uint32_t seed) {
  auto page = rt::make_text_screen();
  for (size_t i = 0; i < page->cells.size(); ++i)
    page->cells[i] = static_cast<uint16_t>((i * 31 + seed) * 2654435761u >> 16);
  return page;
}

// A palette that differs from every page's own.
inline std::array<uint32_t, 256> patterned_palette() {
  std::array<uint32_t, 256> palette{};
  for (uint32_t i = 0; i < palette.size(); ++i) palette[i] = (i * 0x010203u + 0x405060u) & 0xFFFFFF;
  return palette;
}

// One graphics page and the patterned palette.
inline rt::ScreenState graphics_state() {
  rt::ScreenState state{.mode = 2,
                        .columns = 80,
                        .rows = 25,
                        .font = 8,
                        .pages = {},
                        .active_page = 0,
                        .visible_page = 0,
                        .palette = patterned_palette()};
  state.pages.push_back(patterned_graphics_page(1));
  return state;
}

// Three text pages, the second active and the third visible.
inline rt::ScreenState text_state() {
  rt::ScreenState state{.mode = 0,
                        .columns = 80,
                        .rows = 25,
                        .font = 16,
                        .pages = {},
                        .active_page = 1,
                        .visible_page = 2,
                        .palette = patterned_palette()};
  for (uint32_t seed = 1; seed <= 3; ++seed) state.pages.push_back(patterned_text_page(seed));
  return state;
}

inline void write_file(const fs::path& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

class ChainTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    caller_folder_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "quorlin-chain-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = fs::canonical(pattern);
    start_ = root_ / "start";
    target_ = root_ / "chaining program";
    fs::create_directory(start_);
    fs::create_directory(target_);
    fs::current_path(start_);
    rt::InOwnFolder = true;  // the start folder stands for Quorlin's own
    rt::CommandLine.clear();
  }

  void TearDown() override {
    RuntimeTest::TearDown();
    fs::current_path(caller_folder_);
    fs::remove_all(root_);
  }

  // A chain file that names the target directory and holds the state.
  std::vector<uint8_t> chain_bytes(const rt::ScreenState& state) const {
    return rt::write_chain_file(target_.string(), state);
  }

  fs::path caller_folder_;
  fs::path root_;
  fs::path start_;
  fs::path target_;
};

}  // namespace chain_testing
