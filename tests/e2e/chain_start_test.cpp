// A chained start whose chain file is missing: line 1 reports error 53 in a Yes/No box. No ends
// the run at once; Yes lets it go on with line 2, and the title statement of line 1 has done
// nothing. Escape and closing the box are no answers: the box stays until Yes or No.
#include "tests/e2e/error_box.h"

namespace e2e {
namespace {

constexpr char kBanner[] = "Quorlin [Windows]";
constexpr size_t kNoButton = 1;  // Yes stands left of No

using ChainStartTest = ErrorBoxTest;

TEST_F(ChainStartTest, NoEndsTheRunWithStatusZeroAndNoPrompt) {
  ASSERT_NO_FATAL_FAILURE(start_chained());
  ASSERT_TRUE(click_button(kNoButton));
  bool prompt_seen = false;
  EXPECT_EQ(exit_status(&prompt_seen), 0) << program_->state();
  EXPECT_FALSE(prompt_seen);
}

TEST_F(ChainStartTest, YesGoesOnWithLineTwoAndLeavesTheWindowUntitled) {
  ASSERT_NO_FATAL_FAILURE(start_chained());
  // The program waits in the report: line 2 has not switched to the graphics page yet.
  EXPECT_NE(row(1), kBanner);
  ASSERT_TRUE(answer("Return"));
  x_->take_over(window_);
  ASSERT_TRUE(wait_for_row(1, kBanner, kDeadline)) << row(1);
  ASSERT_TRUE(wait_for_result(kDeadline)) << row(kResultRow);
  type("space");
  ASSERT_TRUE(wait_for_prompt()) << row(kPromptRow);
  // A title stored at line 1 would have reached the window long before the prompt.
  EXPECT_EQ(x_->caption(window_), kUntitled);
  type("space");
  EXPECT_EQ(exit_status(), 0) << program_->state();
}

TEST_F(ChainStartTest, EscapeAndClosingTheBoxAreNoAnswers) {
  ASSERT_NO_FATAL_FAILURE(start_chained());
  type_into_box("Escape");
  EXPECT_TRUE(box_stays_open());
  x_->close(box_);
  EXPECT_TRUE(box_stays_open());
  EXPECT_NE(row(1), kBanner);  // still waiting in the report
  ASSERT_TRUE(answer("Return"));
  x_->take_over(window_);
  ASSERT_TRUE(wait_for_row(1, kBanner, kDeadline)) << row(1);
}

}  // namespace
}  // namespace e2e
