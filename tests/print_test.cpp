// Printing on the 640 by 200 page: wrapping and the held line end at column 80, the fit
// before an item, control bytes, scrolling of the text view and the glyphs' pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "screen/graphics.h"
#include "screen/text.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::rows_all;
using testing_support::text_row;

// A run of printable bytes that differ from cell to cell, so a shifted cell shows.
std::string pattern(int length) {
  std::string text;
  for (int i = 0; i < length; ++i) text += static_cast<char>('A' + i % 26);
  return text;
}

class PrintTest : public testing_support::RuntimeTest {
 protected:
  void print(const std::string& text, int32_t line_end) {
    screen_print(text_from_bytes(text.data(), static_cast<int32_t>(text.size())), line_end);
    text_release_temporaries(1, 0);
  }
  void fit(const std::string& text) {
    screen_print_fit(text_from_bytes(text.data(), static_cast<int32_t>(text.size())));
    text_release_temporaries(1, 0);
  }
  void cursor_at(int16_t row, int16_t column) {
    page().cursor_row = row;
    page().cursor_column = column;
  }
  void expect_cursor(int16_t row, int16_t column) {
    EXPECT_EQ(page().cursor_row, row);
    EXPECT_EQ(page().cursor_column, column);
  }
};

// A literal statement's prints: the 80th byte holds the line end, the empty print ends it.
TEST_F(PrintTest, EightyByteLineTakesOneRow) {
  const std::string line = pattern(80);
  fit(line);
  print(line, 0);
  expect_cursor(1, 80);
  EXPECT_TRUE(page().held_line_end);
  screen_print(&EmptyText, 1);
  expect_cursor(2, 1);
  EXPECT_FALSE(page().held_line_end);
  EXPECT_EQ(text_row(page(), 1), line);
  EXPECT_TRUE(rows_all(page(), 8, 199, 0));
}

TEST_F(PrintTest, HeldLineEndIsMadeBeforeTheNextText) {
  print(pattern(80), 0);
  print("Z", 1);
  EXPECT_EQ(text_row(page(), 2), "Z");
  expect_cursor(3, 1);
}

TEST_F(PrintTest, EightyFirstByteGoesToTheNextRow) {
  const std::string line = pattern(81);
  print(line, 0);
  EXPECT_EQ(text_row(page(), 1), line.substr(0, 80));
  EXPECT_EQ(text_row(page(), 2), line.substr(80));
  expect_cursor(2, 2);
  EXPECT_FALSE(page().held_line_end);
}

// A value that ends exactly at column 80 with a line end makes one line end, not two.
TEST_F(PrintTest, EightyBytesWithALineEndEndTheLineOnce) {
  print(pattern(80), 1);
  expect_cursor(2, 1);
  EXPECT_FALSE(page().held_line_end);
}

TEST_F(PrintTest, FitMovesAValueThatWouldPassColumnEighty) {
  const struct {
    int16_t column;
    int length;
    bool moves;
  } cases[] = {
      {9, 72, false}, {9, 73, true}, {80, 1, false}, {80, 2, true}, {1, 200, false},
  };
  for (const auto& c : cases) {
    cursor_at(5, c.column);
    fit(pattern(c.length));
    EXPECT_EQ(page().cursor_row, c.moves ? 6 : 5) << c.column << "+" << c.length;
    EXPECT_EQ(page().cursor_column, c.moves ? 1 : c.column);
  }
  print(pattern(80), 0);  // held line end: no fit at all
  fit(pattern(5));
  EXPECT_TRUE(page().held_line_end);
  EXPECT_EQ(page().cursor_column, 80);
}

TEST_F(PrintTest, EmptyPrintOnlyEndsTheLine) {
  cursor_at(3, 7);
  screen_print(&EmptyText, 1);
  expect_cursor(4, 1);
  EXPECT_TRUE(rows_all(page(), 0, 199, 0));
}

TEST_F(PrintTest, ControlBytesActInsteadOfBeingDrawn) {
  const struct {
    const char* text;
    int32_t line_end;
    int16_t row, column;  // start
    int16_t end_row, end_column;
    const char* row_text;  // the start row afterwards
  } cases[] = {
      {"ab\ncd", 0, 1, 1, 2, 3, "ab"},
      {"ab\r", 1, 1, 1, 2, 1, "ab"},  // the byte's line end is the only one
      {"x\x0b", 0, 5, 7, 1, 1, "      x"},
      {"\x1c\x1c\x1d", 0, 3, 3, 3, 4, ""},
      {"\x1e", 0, 3, 3, 2, 3, ""},
      {"\x1f", 0, 3, 3, 4, 3, ""},
  };
  for (const auto& c : cases) {
    SetUp();
    cursor_at(c.row, c.column);
    print(c.text, c.line_end);
    expect_cursor(c.end_row, c.end_column);
    EXPECT_EQ(text_row(page(), c.row), c.row_text) << c.text;
  }
}

TEST_F(PrintTest, FormFeedClearsThePage) {
  print("Quorlin", 1);
  page().cursor_x = 5;
  print("\x0c", 0);
  EXPECT_TRUE(rows_all(page(), 0, 199, 0));
  expect_cursor(1, 1);
  EXPECT_EQ(page().cursor_x, 320.0f);
  EXPECT_EQ(page().cursor_y, 100.0f);
}

// A line end below row 24 moves rows 2 to 24 up, blanks row 24 and leaves row 25 alone.
TEST_F(PrintTest, ScrollingMovesTheTextViewAndLeavesRowTwentyFive) {
  for (int16_t row = 1; row <= 24; ++row) {
    cursor_at(row, 1);
    print(std::string(1, static_cast<char>('A' + row - 1)), 0);
  }
  std::fill(page().pixels.begin() + 192 * 640, page().pixels.end(), 1);
  cursor_at(24, 1);
  screen_print(&EmptyText, 1);
  for (int row = 1; row <= 23; ++row)
    EXPECT_EQ(text_row(page(), row), std::string(1, static_cast<char>('A' + row))) << row;
  EXPECT_TRUE(rows_all(page(), 184, 191, 0));
  EXPECT_TRUE(rows_all(page(), 192, 199, 1));
  expect_cursor(24, 1);
  print("z", 0);
  EXPECT_EQ(text_row(page(), 24), "z");
}

// Each glyph sets all 64 pixels of its cell: glyph pixels 1, the others 0.
TEST_F(PrintTest, GlyphsOfTheSampleRows) {
  const struct {
    char byte;
    uint8_t rows[8];
  } glyphs[] = {
      {'0', {0x7C, 0xC6, 0xCE, 0xDE, 0xF6, 0xE6, 0x7C, 0x00}},
      {':', {0x00, 0x30, 0x30, 0x00, 0x00, 0x30, 0x30, 0x00}},
      {'A', {0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}},
      {'R', {0xFC, 0x66, 0x66, 0x7C, 0x6C, 0x66, 0xE6, 0x00}},
      {'e', {0x00, 0x00, 0x78, 0xCC, 0xFC, 0xC0, 0x78, 0x00}},
      {' ', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
  };
  std::fill(page().pixels.begin(), page().pixels.end(), 1);
  cursor_at(2, 3);
  print("0:ARe ", 0);
  for (int g = 0; g < 6; ++g) {
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int px = (2 + g) * 8 + x;
        const int py = 8 + y;
        const uint8_t expected = (glyphs[g].rows[y] >> (7 - x)) & 1;
        ASSERT_EQ(page().pixels[py * 640 + px], expected) << glyphs[g].byte << " " << x << "," << y;
      }
    }
  }
  EXPECT_EQ(page().cursor_x, 320.0f);  // the graphics cursor does not move
  expect_cursor(2, 9);
}

TEST_F(PrintTest, NothingIsPrintedWhileAnErrorIsPending) {
  PendingError = 5;
  cursor_at(3, 4);
  print("abc", 1);
  screen_print(&EmptyText, 1);
  expect_cursor(3, 4);
  EXPECT_TRUE(rows_all(page(), 0, 199, 0));
}

}  // namespace
