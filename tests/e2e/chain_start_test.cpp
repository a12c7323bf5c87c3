// A chained start whose chain file is missing: the start-up check leaves error 53 pending,
// and line 1 reports it in a box of its own. No ends the run at once; Yes lets it go on with
// line 2, and the title statement of line 1 has done nothing.
#include <filesystem>

#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

constexpr char kChainTag[] = "(unique-tag:=/@*$+-)";
constexpr char kMissingFile[] = "chainzzz.tmp";
constexpr char kBoxCaption[] = "Unhandled Error #53";
constexpr char kUntitled[] = "Untitled";
constexpr char kBanner[] = "Quorlin [Windows]";

class ChainStartTest : public ProgramTest {
 protected:
  // Starts the short build with a command line that ends in a blank, the chain tag and the
  // name of a file that is not there, and waits for the error box and the program's window.
  void start_chained() {
    const auto folder = std::filesystem::path(executable(Build::kShort)).parent_path();
    ASSERT_FALSE(std::filesystem::exists(folder / kMissingFile)) << folder / kMissingFile;
    // An ordinary argument first, so that the kept command line has the blank before the tag.
    launch(Build::kShort, {"again", std::string(kChainTag) + kMissingFile});
    std::optional<Window> found;
    ASSERT_TRUE(wait_until([&] { return (found = x_->find_window(kBoxCaption)).has_value(); },
                           kDeadline))
        << "no box, program " << program_->state() << ", standard error: "
        << program_->standard_error();
    box_ = *found;
    // The window comes up while the box is open, with the caption it starts with.
    ASSERT_TRUE(
        wait_until([&] { return (found = x_->find_window(kUntitled)).has_value(); }, kDeadline))
        << "no program window, program " << program_->state();
    window_ = *found;
  }

  // Types the key into the box, and waits until the box has gone.
  bool answer(const char* key) {
    x_->focus(box_);
    type(key);
    return wait_until([&] { return !x_->find_window(kBoxCaption).has_value(); }, kDeadline);
  }

  Window box_ = 0;
};

TEST_F(ChainStartTest, NoEndsTheRunWithStatusZeroAndNoPrompt) {
  ASSERT_NO_FATAL_FAILURE(start_chained());
  ASSERT_TRUE(answer("Escape"));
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

}  // namespace
}  // namespace e2e
