// The window as the user sees it: its caption, its size and the page it shows.
#include <regex>

#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

using WindowTest = ProgramTest;

TEST_F(WindowTest, CaptionIsQuorlinAndSizeFollowsThePage) {
  ASSERT_NO_FATAL_FAILURE(start(Build::kShort));
  EXPECT_TRUE(wait_until([&] { return x_->caption(window_) == "Quorlin"; }, kDeadline))
      << x_->caption(window_);
  EXPECT_TRUE(wait_until([&] { return x_->size(window_) == std::make_pair(640, 200); }, kDeadline))
      << x_->size(window_).first << "x" << x_->size(window_).second;
}

TEST_F(WindowTest, BannerRowsDuringTheMeasurement) {
  ASSERT_NO_FATAL_FAILURE(start(Build::kFull));
  ASSERT_TRUE(wait_for_row(2, "Written by Tevanor", kDeadline)) << row(2);
  const Screenshot shot = capture();
  EXPECT_EQ(text_row(shot, 1), "Quorlin [Windows]");
  EXPECT_EQ(text_row(shot, 2), "Written by Tevanor");
  EXPECT_EQ(text_row(shot, 3), "");
}

TEST_F(WindowTest, ResultLineAndBlackOutlineAreaAfterTheRun) {
  ASSERT_NO_FATAL_FAILURE(start(Build::kShort));
  ASSERT_TRUE(wait_for_result(kDeadline)) << row(kResultRow);
  const Screenshot shot = capture();
  EXPECT_EQ(text_row(shot, 1), "Quorlin [Windows]");
  EXPECT_EQ(text_row(shot, 2), "Written by Tevanor");
  EXPECT_EQ(text_row(shot, 3), "");
  EXPECT_EQ(text_row(shot, 4), "");
  EXPECT_TRUE(std::regex_match(text_row(shot, kResultRow),
                               std::regex(R"(Result: +-?[0-9]*\.?[0-9]+(E[-+][0-9]+)?)")))
      << text_row(shot, kResultRow);
  // Every outline has been erased, and the prompt is not shown before a key.
  EXPECT_TRUE(rows_black(shot, 40, 199));
}

}  // namespace
}  // namespace e2e
