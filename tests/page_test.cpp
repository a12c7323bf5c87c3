// screen_mode and screen_clear: the switch from the start-up text screen to the 640 by 200
// page with the display hand-over, clearing, and their errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "runtime/frame/frame.h"
#include "runtime/page/page.h"
#include "screen/graphics.h"
#include "screen/passed.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::rows_all;

class PageTest : public testing_support::RuntimeTest {
 protected:
  rt::Screen& screen() { return rt::TheScreen; }
  void start_on_text_screen() { rt::install_single_page(rt::make_text_screen()); }
  void select_mode_two() { screen_mode(2, 0, 0, 0, 0, passed::kModeMode); }
};

TEST_F(PageTest, ClearSetsEveryPixelToTheBackgroundAndHomesTheCursors) {
  std::fill(page().pixels.begin(), page().pixels.end(), 1);
  page().cursor_row = 9;
  page().cursor_column = 30;
  page().held_line_end = true;
  page().cursor_x = 3;
  page().cursor_y = 4;
  screen_clear(0, 0, 0);
  EXPECT_TRUE(rows_all(page(), 0, 199, 0));
  EXPECT_EQ(page().cursor_row, 1);
  EXPECT_EQ(page().cursor_column, 1);
  EXPECT_FALSE(page().held_line_end);
  EXPECT_EQ(page().cursor_x, 320.0f);
  EXPECT_EQ(page().cursor_y, 100.0f);
}

TEST_F(PageTest, ClearArgumentsCountOnlyWhenPassed) {
  const struct {
    int32_t method;
    uint32_t colour;
    int32_t passed;
    uint32_t error;
    uint8_t pixel;  // of the page afterwards
  } cases[] = {
      {3, 1, 0, 0, 0},                         // neither given: background
      {0, 1, passed::kClearColour, 0, 1},      // colour 1 given
      {3, 0, passed::kClearMethod, 5, 7},      // method above 2
      {-1, 0, passed::kClearMethod, 5, 7},     // method below 0
      {0, 2, passed::kClearColour, 5, 7},      // colour above the mask
  };
  for (const auto& c : cases) {
    PendingError = 0;
    std::fill(page().pixels.begin(), page().pixels.end(), 7);
    screen_clear(c.method, c.colour, c.passed);
    EXPECT_EQ(PendingError.load(), c.error) << c.method << " " << c.colour;
    EXPECT_TRUE(rows_all(page(), 0, 199, c.pixel)) << c.method << " " << c.colour;
  }
  PendingError = 5;
  screen_clear(0, 0, 0);
  EXPECT_TRUE(rows_all(page(), 0, 199, 7)) << "nothing is cleared while an error is pending";
}

TEST_F(PageTest, ModeTwoReplacesTheTextScreenWithoutAHandOverBeforeTheSupervisor) {
  start_on_text_screen();
  const rt::Page* text_screen = &page();
  ASSERT_FALSE(screen().supervisor_started.load());
  select_mode_two();  // no frame builder answers: this would hang if it waited
  ASSERT_EQ(screen().pages.size(), 1u);
  EXPECT_NE(&page(), text_screen);
  EXPECT_EQ(page().mode, 2);
  EXPECT_EQ(screen().display_page.load(), &page());
  EXPECT_EQ(screen().display_lock.load(), rt::kLockFree);
  EXPECT_TRUE(screen().full_refresh.load());
  EXPECT_EQ(PendingError.load(), 0u);
}

// With the supervisor running, the pages are swapped only once the frame builder has granted
// the lock, and the lock is free again afterwards.
TEST_F(PageTest, ModeTwoWaitsForTheFrameBuilderToGrantTheLock) {
  start_on_text_screen();
  const rt::Page* text_screen = &page();
  screen().supervisor_started = true;
  std::atomic<bool> done{false};
  const rt::Page* shown_when_requested = nullptr;
  std::thread frame_builder([&] {
    rt::FrameBuilder builder;
    rt::ReadyFrame ready;
    while (screen().display_lock.load() != rt::kLockRequested) std::this_thread::yield();
    shown_when_requested = screen().display_page.load();
    while (!done) builder.turn(screen(), ready);
  });
  select_mode_two();
  done = true;
  frame_builder.join();
  EXPECT_EQ(shown_when_requested, text_screen);
  EXPECT_EQ(page().mode, 2);
  EXPECT_EQ(screen().display_page.load(), &page());
  EXPECT_EQ(screen().display_lock.load(), rt::kLockFree);
}

TEST_F(PageTest, ModeTwoAgainChangesNothing) {
  screen().supervisor_started = true;  // and no frame builder: a wait would hang
  const rt::Page* before = &page();
  page().pixels[12345] = 1;
  page().cursor_row = 7;
  page().cursor_x = 11;
  select_mode_two();
  EXPECT_EQ(&page(), before);
  EXPECT_EQ(page().pixels[12345], 1);
  EXPECT_EQ(page().cursor_row, 7);
  EXPECT_EQ(page().cursor_x, 11.0f);
  EXPECT_FALSE(screen().full_refresh.load());
  EXPECT_EQ(screen().display_lock.load(), rt::kLockFree);
}

TEST_F(PageTest, ModeErrorsLeaveTheScreenAsItWas) {
  const struct {
    int32_t mode, active, visual, passed;
    uint32_t error;
  } cases[] = {
      {3, 0, 0, 1, 5},    {4, 0, 0, 1, 5},          {5, 0, 0, 1, 5},          {6, 0, 0, 1, 5},
      {14, 0, 0, 1, 5},   {-1, 0, 0, 1, 258},       {2, -1, 0, 1 | 4, 5},     {2, 0, -1, 1 | 8, 5},
  };
  for (const auto& c : cases) {
    PendingError = 0;
    start_on_text_screen();
    const rt::Page* text_screen = &page();
    screen_mode(c.mode, 0, c.active, c.visual, 0, c.passed);
    EXPECT_EQ(PendingError.load(), c.error) << c.mode << " " << c.active << " " << c.visual;
    EXPECT_EQ(&page(), text_screen);
  }
  // A negative page that was not passed is not looked at.
  PendingError = 0;
  screen_mode(2, -1, -1, -1, -1, passed::kModeMode);
  EXPECT_EQ(PendingError.load(), 0u);
  EXPECT_EQ(page().mode, 2);
}

}  // namespace
