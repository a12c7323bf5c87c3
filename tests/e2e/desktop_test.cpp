// The error box and the window on a desktop: the box stays above the window, whatever is
// clicked or closed, and the window goes on showing its page while the box is up.
#include <algorithm>
#include <thread>

#include "tests/e2e/error_box.h"

namespace e2e {
namespace {

constexpr uint32_t kBoxBackground = 0xF0F0F0;

// A point of the window that the box does not cover: one of the window's corners.
std::pair<int, int> uncovered_point(const std::array<int, 4>& window,
                                    const std::array<int, 4>& box) {
  const auto covered = [&](int x, int y) {
    return x >= box[0] && x < box[0] + box[2] && y >= box[1] && y < box[1] + box[3];
  };
  for (const auto& [x, y] : {std::make_pair(4, 4), std::make_pair(window[2] - 5, 4),
                             std::make_pair(4, window[3] - 5),
                             std::make_pair(window[2] - 5, window[3] - 5)})
    if (!covered(window[0] + x, window[1] + y)) return {x, y};
  return {4, 4};
}

class DesktopTest : public ErrorBoxTest {
 protected:
  // Clicks the window where the box leaves it free, then watches that the box is still above.
  bool box_above_after_click() {
    if (std::optional<Window> box = x_->find_window(kBoxCaption)) box_ = *box;
    const auto [x, y] = uncovered_point(x_->place(window_), x_->place(box_));
    x_->click(window_, x, y);
    return box_stays_open() && wait_until(
                                   [&] {
                                     const std::optional<Window> box = x_->find_window(kBoxCaption);
                                     return box && x_->transient_for(*box) == window_ &&
                                            x_->stands_above(*box, window_);
                                   },
                                   kDeadline);
  }
};

TEST_F(DesktopTest, BoxStaysAboveTheWindowAndUnansweredThroughClicksAndCloses) {
  with_manager_ = true;
  ASSERT_NO_FATAL_FAILURE(start_chained());
  EXPECT_TRUE(box_above_after_click());
  x_->close(box_);
  EXPECT_TRUE(box_above_after_click());
  EXPECT_NE(row(1), "Quorlin [Windows]");  // still in the report
  ASSERT_TRUE(answer("Return"));
  EXPECT_TRUE(wait_until([&] { return x_->caption(window_) == kUntitled; }, kDeadline));
}

// Without a manager the box can be moved off the window: the window shows its page again where
// the box stood, not the box's pixels.
TEST_F(DesktopTest, WindowIsRedrawnWhileTheBoxIsUp) {
  ASSERT_NO_FATAL_FAILURE(start_chained());
  x_->take_over(window_);
  x_->move(box_, 0, 0);
  ASSERT_TRUE(wait_until(
      [&] { return x_->place(box_)[0] == 0 && x_->place(box_)[1] == 0; }, kDeadline));
  x_->move(box_, kScreenWidth - 50, kScreenHeight - 50);
  EXPECT_TRUE(wait_until(
      [&] {
        const Screenshot shot = capture();
        return !shot.pixels.empty() && std::find(shot.pixels.begin(), shot.pixels.end(),
                                                 kBoxBackground) == shot.pixels.end();
      },
      kDeadline));
  EXPECT_TRUE(box_open());
}

// Started iconified and restored after the run has reached the key wait: the window shows the
// last frame at once, though no new frame comes.
TEST_F(DesktopTest, RestoredIconicWindowShowsTheLastFrame) {
  with_manager_ = true;
  ASSERT_NO_FATAL_FAILURE(launch(Build::kShort, {"-iconic"}));
  ASSERT_TRUE(wait_until([&] { return !x_->clients().empty(); }, kDeadline));
  window_ = x_->clients().front();
  // Room for the short run to reach the key wait while the window is iconified.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  x_->restore(window_);
  ASSERT_TRUE(wait_until([&] { return x_->place(window_)[2] == 640; }, kDeadline));
  EXPECT_TRUE(wait_for_result(kDeadline)) << row(kResultRow);
}

}  // namespace
}  // namespace e2e
