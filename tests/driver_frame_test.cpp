// The main routine's set-up and the frame around its first six lines: cells and key text,
// temporaries back at the base, errors reported with their line, the page after line 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "driver/variables.h"
#include "runtime/errors/errors.h"
#include "runtime/events/event_observer.h"
#include "runtime/page/palettes.h"
#include "runtime/title/title.h"
#include "screen/program.h"
#include "screen/words.h"
#include "tests/support/driver_fixture.h"

namespace {

using testing_support::DriverTest;
using testing_support::shown_boxes;

// The caption that a window created now would get.
std::string creation_caption() {
  static std::string caption;
  rt::create_window_with_title([](const char* c) { caption = c; }, nullptr);
  return caption;
}

TEST_F(DriverTest, SetUpZeroesEveryCellAndMakesAnEmptyKeyText) {
  // Slots already made are kept and still set to 0.0.
  float slots[driver::kCellCount * 2];
  for (float& s : slots) s = std::numeric_limits<float>::quiet_NaN();
  for (int i = 0; i < driver::kCellCount; ++i) driver::cells[i] = &slots[2 * i];
  run_until(1);
  for (int i = 0; i < driver::kCellCount; ++i) {
    EXPECT_EQ(driver::cells[i], &slots[2 * i]) << i;
    EXPECT_EQ(*driver::cells[i], 0.0f) << i;
    EXPECT_FALSE(std::signbit(*driver::cells[i])) << i;
  }
  ASSERT_NE(driver::key_text, nullptr);
  EXPECT_EQ(driver::key_text->length, 0);
  EXPECT_EQ(driver::key_text->temporary, 0);
  EXPECT_EQ(driver::key_text->temp_entry, 0u);
}

// The cells come from the pool in the order of the table, one 8-byte slot each: slots of one
// block follow each other, and the pool's blocks of 8, 24, 56 and 120 bytes hold 1, 2, 6 and
// then the last 6 of the cells.
TEST_F(DriverTest, SetUpMakesTheCellsInOrderFromEightByteSlots) {
  run_until(1);
  std::vector<int> runs{1};
  for (int i = 1; i < driver::kCellCount; ++i) {
    const auto* previous = reinterpret_cast<const uint8_t*>(driver::cells[i - 1]);
    const auto* cell = reinterpret_cast<const uint8_t*>(driver::cells[i]);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(cell) % 8, 0u) << i;
    if (cell == previous + 8) {
      ++runs.back();
    } else {
      runs.push_back(1);
    }
  }
  EXPECT_EQ(runs, (std::vector<int>{1, 2, 6, 6}));
}

TEST_F(DriverTest, TemporariesAreBackAtTheBaseAtEveryBoundaryOfLinesOneToSix) {
  run_until(7);
  ASSERT_EQ(boundaries.size(), 8u);
  for (const testing_support::Boundary& b : boundaries) EXPECT_EQ(b.next_free, 1u) << b.line;
}

// An error raised in every check up to line 6 is reported there with that check's line,
// and after Yes the routine goes on: both statements of line 2 report line 2.
TEST_F(DriverTest, EachCheckReportsItsOwnLineAndYesGoesOn) {
  at_boundary = [](int32_t) { rt::raise_error(5); };
  run_until(7);
  std::vector<std::string> texts;
  for (const testing_support::ShownBox& box : shown_boxes) texts.push_back(box.text);
  std::vector<std::string> expected;
  for (int line : {1, 2, 2, 3, 4, 5, 6})
    expected.push_back("Line: " + std::to_string(line) +
                       " (in main module)\nIllegal function call\nContinue?");
  EXPECT_EQ(texts, expected);
  EXPECT_EQ(testing_support::text_row(*rt::TheScreen.write_page, 2), "Written by Tevanor");
}

// An error left pending before line 1 (as the start-up check can leave one): the title is not
// stored, the report names line 1, and the answer decides whether line 2 runs.
TEST_F(DriverTest, ErrorPendingAtLineOneKeepsTheTitleAndIsReportedThere) {
  struct Case {
    int answer;
    bool goes_on;
  };
  for (const Case c : {Case{6, true}, Case{0, true}, Case{7, false}}) {
    SCOPED_TRACE(c.answer);
    SetUp();
    testing_support::box_answers = {c.answer};
    rt::raise_error(53);
    run_until(3);
    ASSERT_EQ(shown_boxes.size(), 1u);
    EXPECT_EQ(shown_boxes[0].caption, "Unhandled Error #53");
    EXPECT_EQ(shown_boxes[0].text, "Line: 1 (in main module)\nFile not found\nContinue?");
    EXPECT_EQ(creation_caption(), "Untitled");
    EXPECT_EQ(TemporaryTexts.next_free, 1u);
    EXPECT_EQ(EndRequest.load(), c.goes_on ? 0 : 1);
    EXPECT_EQ(rt::TheScreen.write_page->mode, c.goes_on ? 2 : 0);
    EXPECT_EQ(lines(), c.goes_on ? (std::vector<int32_t>{1, 2, 2, 3}) : std::vector<int32_t>{1});
    EndRequest = 0;
    StopRequest = 0;
  }
}

// An error that becomes pending after line 1's check: line 2's mode switch does nothing, the
// report names line 2, and after Yes the clear acts on the start-up text screen.
TEST_F(DriverTest, ErrorPendingWhenLineTwoStartsKeepsTheTextScreenAndClearsIt) {
  rt::Page& text_screen = *rt::TheScreen.write_page;
  std::fill(text_screen.cells.begin(), text_screen.cells.end(), rt::text_cell('X', 7, 0));
  text_screen.cursor_row = 12;
  text_screen.cursor_column = 40;
  rt::set_event_return_observer([](int32_t line) {
    if (line == 1) rt::raise_error(5);
  });
  run_until(3);
  rt::set_event_return_observer(nullptr);
  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].text, "Line: 2 (in main module)\nIllegal function call\nContinue?");
  EXPECT_EQ(lines(), (std::vector<int32_t>{1, 2, 2, 3}));
  ASSERT_EQ(rt::TheScreen.write_page, &text_screen);
  EXPECT_EQ(text_screen.mode, 0);
  EXPECT_TRUE(std::all_of(text_screen.cells.begin(), text_screen.cells.end(),
                          [](uint16_t c) { return c == rt::text_cell(' ', 7, 0); }));
  EXPECT_EQ(text_screen.cursor_row, 1);
  EXPECT_EQ(text_screen.cursor_column, 1);
}

// With nothing pending the routine calls no check; an event set while it runs is checked once,
// at the next boundary, and that check clears it.
TEST_F(DriverTest, OnlyAPendingEventCallsTheCheck) {
  static std::atomic<int> checks;
  checks = 0;
  rt::set_event_observer([](int32_t) {
    ++checks;
    StopRequest = 1;
  });
  EventPending = 0;
  std::thread program([] {
    try {
      main_routine();
    } catch (const testing_support::Parked&) {
    }
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(checks.load(), 0);
  EventPending = 1;
  program.join();
  EXPECT_EQ(checks.load(), 1);
  EXPECT_EQ(EventPending.load(), 0);
}

// The page as line 2 leaves it: every property on which drawing and printing rely.
TEST_F(DriverTest, PageAfterLineTwo) {
  run_until(3);
  const rt::Screen& screen = rt::TheScreen;
  ASSERT_EQ(screen.pages.size(), 1u);
  const rt::Page& page = *screen.pages[0];
  EXPECT_EQ(screen.write_page, &page);
  EXPECT_EQ(screen.read_page, &page);
  EXPECT_EQ(screen.display_page.load(), &page);
  EXPECT_EQ(screen.active_page, 0);
  EXPECT_EQ(page.mode, 2);
  EXPECT_FALSE(page.text_page);
  EXPECT_EQ(page.width, 640);
  EXPECT_EQ(page.height, 200);
  ASSERT_EQ(page.pixels.size(), 640u * 200u);
  EXPECT_TRUE(testing_support::rows_all(page, 0, 199, 0));
  EXPECT_EQ(page.colour_mask, 1u);
  EXPECT_EQ(page.palette[0], 0x000000u);
  EXPECT_EQ(page.palette[1], 0xFFFFFFu);
  for (int i = 2; i < 256; ++i) EXPECT_EQ(page.palette[i], 0u) << i;
  EXPECT_EQ(page.columns, 80);
  EXPECT_EQ(page.rows, 25);
  EXPECT_EQ(page.cell_width, 8);
  EXPECT_EQ(page.cell_height, 8);
  EXPECT_EQ(page.view_top, 1);
  EXPECT_EQ(page.view_bottom, 24);
  EXPECT_EQ(page.cursor_row, 1);
  EXPECT_EQ(page.cursor_column, 1);
  EXPECT_FALSE(page.held_line_end);
  EXPECT_EQ(page.foreground, 1u);
  EXPECT_EQ(page.background, 0u);
  EXPECT_EQ(page.print_mode, 3);
  EXPECT_EQ(page.cursor_x, 320.0f);
  EXPECT_EQ(page.cursor_y, 100.0f);
  EXPECT_EQ(page.view.left, 0);
  EXPECT_EQ(page.view.top, 0);
  EXPECT_EQ(page.view.right, 639);
  EXPECT_EQ(page.view.bottom, 199);
}

}  // namespace
