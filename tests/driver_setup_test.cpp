// The main routine with the real runtime and no window, stopped at a chosen line.
#include <gtest/gtest.h>

#include <vector>

#include "runtime/title/title.h"
#include "screen/text.h"
#include "tests/support/driver_fixture.h"

namespace {

using testing_support::DriverTest;
using testing_support::text_row;

TEST_F(DriverTest, SetUpLeavesCellsZeroAndRunsLinesOneToSixInOrder) {
  run_until(7);
  EXPECT_EQ(lines(), (std::vector<int32_t>{1, 2, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(rt::stored_title(), "Quorlin");
}

TEST_F(DriverTest, BannerRowsAfterLineSix) {
  run_until(7);
  rt::Page& page = *rt::TheScreen.write_page;
  ASSERT_EQ(page.mode, 2);
  EXPECT_EQ(text_row(page, 1), "Quorlin [Windows]");
  EXPECT_EQ(text_row(page, 2), "Written by Tevanor");
  EXPECT_EQ(text_row(page, 3), "");
  // Text rows 1 and 2 are 8 pixels high each and fill pixel rows 0 to 15, so everything from 16
  // down must be blank.
  EXPECT_TRUE(testing_support::rows_all(page, 16, 199, 0));
  // Row 3 is blank either way; only the cursor shows that the output moved past it.
  EXPECT_EQ(page.cursor_row, 4);
  EXPECT_EQ(page.cursor_column, 1);
  EXPECT_EQ(TemporaryTexts.next_free, 1u);
}

}  // namespace
