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

// The window keeps the page's size: the hints allow no other, and a resize by another client
// is undone, so the prompt's row stays in sight.
TEST_F(WindowTest, ResizesAreUndoneAndTheHintsHoldThePageSize) {
  const auto page = std::make_pair(640, 200);
  ASSERT_NO_FATAL_FAILURE(start(Build::kShort));
  ASSERT_TRUE(wait_for_result(kDeadline)) << row(kResultRow);
  EXPECT_EQ(x_->size_bounds(window_), std::make_pair(page, page));
  for (const auto& [width, height] : {std::make_pair(900, 400), std::make_pair(300, 100),
                                      std::make_pair(1, 1), std::make_pair(20000, 20000)}) {
    x_->resize(window_, width, height);
    EXPECT_TRUE(wait_until([&] { return x_->size(window_) == page; }, kDeadline))
        << width << "x" << height << " stayed " << x_->size(window_).first << "x"
        << x_->size(window_).second;
  }
  type("a");
  EXPECT_TRUE(wait_for_prompt()) << row(kPromptRow);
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
