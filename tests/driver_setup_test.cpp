// The main routine with the real runtime and no window, stopped at a chosen line.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "runtime/errors/event_observer.h"
#include "runtime/title/title.h"
#include "screen/program.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::Parked;
using testing_support::text_row;

std::vector<int32_t> visited;
int32_t stop_line = 0;

// Sees every boundary: re-arms the check each time and stops the routine at stop_line.
void trace_every_boundary(int32_t line) {
  visited.push_back(line);
  if (line == stop_line) StopRequest = 1;
  EventPending = 1;
}

class DriverTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::install_single_page(rt::make_text_screen());
    visited.clear();
    rt::set_event_observer(trace_every_boundary);
  }

  // Runs the routine on its own thread until it parks at stop_line.
  void run_until(int32_t line) {
    stop_line = line;
    EventPending = 1;
    std::thread program([] {
      try {
        main_routine();
      } catch (const Parked&) {
      }
    });
    program.join();
  }
};

TEST_F(DriverTest, SetUpLeavesCellsZeroAndRunsLinesOneToSixInOrder) {
  run_until(7);
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(rt::stored_title(), "Quorlin");
}

TEST_F(DriverTest, BannerRowsAfterLineSix) {
  run_until(7);
  rt::Page& page = *rt::TheScreen.write_page;
  ASSERT_EQ(page.mode, 2);
  EXPECT_EQ(text_row(page, 1), "Quorlin [Windows]");
  EXPECT_EQ(text_row(page, 2), "Written by Tevanor");
  EXPECT_EQ(text_row(page, 3), "");
  EXPECT_TRUE(testing_support::rows_all(page, 16, 199, 0));
  EXPECT_EQ(page.cursor_row, 4);
  EXPECT_EQ(page.cursor_column, 1);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

}  // namespace
