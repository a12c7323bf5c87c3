// The chain file's layout through the reader over bytes in memory: what the writer records
// reads back the same, and a file that ends anywhere early is a short read.
#include <gtest/gtest.h>

#include "runtime/chain/chain_file.h"
#include "screen/words.h"
#include "tests/chain_fixture.h"

namespace {

using chain_testing::patterned_text_page;

// Three text pages on the screen, the third being written and the first shown.
void install_three_text_pages() {
  rt::Screen& screen = rt::TheScreen;
  screen.pages.clear();
  for (uint32_t seed = 4; seed <= 6; ++seed) screen.pages.push_back(patterned_text_page(seed));
  for (auto& page : screen.pages) page->palette = chain_testing::patterned_palette();
  screen.write_page = screen.pages[2].get();
  screen.read_page = screen.write_page;
  screen.display_page = screen.pages[0].get();
}

class ChainFormat : public testing_support::RuntimeTest {};

TEST_F(ChainFormat, WhatTheWriterRecordsReadsBackTheSame) {
  install_three_text_pages();
  const std::vector<uint8_t> bytes =
      rt::write_chain_file("/some/dir", rt::capture_screen_state(rt::TheScreen));
  rt::MemorySource source(bytes);
  const std::optional<rt::ChainRecord> record = rt::read_chain_file(source);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(PendingError, 0u);
  EXPECT_EQ(source.bytes_left(), 0u);
  EXPECT_EQ(record->directory, "/some/dir");
  const rt::ScreenState& state = record->screen;
  EXPECT_EQ(state.mode, 0u);
  EXPECT_EQ(state.columns, 80);
  EXPECT_EQ(state.rows, 25);
  EXPECT_EQ(state.font, 16u);
  EXPECT_EQ(state.active_page, 2u);
  EXPECT_EQ(state.visible_page, 0u);
  EXPECT_EQ(state.palette, chain_testing::patterned_palette());
  ASSERT_EQ(state.pages.size(), 3u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(state.pages[i]->cells, rt::TheScreen.pages[i]->cells);
}

TEST_F(ChainFormat, EveryShorterFileIsAShortRead) {
  install_three_text_pages();
  const std::vector<uint8_t> bytes =
      rt::write_chain_file("/d", rt::capture_screen_state(rt::TheScreen));
  for (size_t length = 0; length < bytes.size(); ++length) {
    PendingError = 0;
    rt::MemorySource source{std::span<const uint8_t>(bytes).first(length)};
    ASSERT_FALSE(rt::read_chain_file(source).has_value()) << length;
    ASSERT_EQ(PendingError, 59u) << length;
  }
}

}  // namespace
