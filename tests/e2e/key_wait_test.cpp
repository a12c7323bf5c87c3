// The two waits at the end of the run: the key wait after the result line and the closing
// wait after the prompt, and the keys that must end them or must not.
#include <algorithm>

#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

class KeyWaitTest : public ProgramTest {
 protected:
  // Starts the short build and waits until it is in the key wait.
  void start_in_key_wait() {
    ASSERT_NO_FATAL_FAILURE(start(Build::kShort));
    ASSERT_TRUE(wait_for_result(kDeadline)) << row(kResultRow);
  }
};

struct EndingKeys {
  const char* name;
  const char* first;   // ends the key wait
  const char* second;  // ends the closing wait
};

void PrintTo(const EndingKeys& keys, std::ostream* out) { *out << keys.name; }

class KeysEndBothWaits : public KeyWaitTest, public ::testing::WithParamInterface<EndingKeys> {};

TEST_P(KeysEndBothWaits, PromptOnTheLastRowThenExitZero) {
  ASSERT_NO_FATAL_FAILURE(start_in_key_wait());
  EXPECT_EQ(row(kPromptRow), "");
  type(GetParam().first);
  ASSERT_TRUE(wait_for_prompt()) << row(kPromptRow);
  // The page above the prompt stays as the run left it.
  EXPECT_EQ(row(1), "Quorlin [Windows]");
  EXPECT_EQ(row(kResultRow).rfind("Result:", 0), 0u) << row(kResultRow);
  type(GetParam().second);
  EXPECT_EQ(exit_status(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysEndBothWaits,
    ::testing::Values(EndingKeys{"Characters", "a", "Return"},
                      EndingKeys{"ExtendedKeys", "Right", "F1"},
                      EndingKeys{"ShiftedAndControlCharacters", "Shift_L+q", "Control_L+c"},
                      EndingKeys{"DeleteAndHome", "Delete", "Home"}),
    [](const auto& info) { return std::string(info.param.name); });

// Shift, Ctrl, Alt and the lock keys alone never reach the ring.
constexpr const char* kKeysAlone[] = {"Shift_L", "Control_L", "Alt_L", "Caps_Lock", "Num_Lock",
                                      "Scroll_Lock"};

TEST_F(KeyWaitTest, ModifierAndLockKeysAloneEndNeitherWait) {
  ASSERT_NO_FATAL_FAILURE(start_in_key_wait());
  for (const char* key : kKeysAlone) type(key);
  EXPECT_TRUE(keeps_waiting());
  type("a");
  ASSERT_TRUE(wait_for_prompt());
  for (const char* key : kKeysAlone) type(key);
  EXPECT_TRUE(keeps_waiting());
  type("b");
  EXPECT_EQ(exit_status(), 0);
}

// The key that ends a pause is swallowed: it ends neither wait.
TEST_F(KeyWaitTest, PauseInEitherWaitSwallowsTheNextKey) {
  ASSERT_NO_FATAL_FAILURE(start_in_key_wait());
  type("Pause");
  type("a");
  EXPECT_TRUE(keeps_waiting());
  type("b");
  ASSERT_TRUE(wait_for_prompt());
  type("Control_L+Num_Lock");
  type("c");
  EXPECT_TRUE(keeps_waiting());
  type("d");
  EXPECT_EQ(exit_status(), 0);
}

// Keys sent back to back: the key right after each Pause is the one that ends that pause.
TEST_F(KeyWaitTest, KeyRightAfterAPauseEndsThatPause) {
  ASSERT_NO_FATAL_FAILURE(start_in_key_wait());
  for (const char* key : {"Pause", "a", "Pause", "a", "Pause", "a"}) type(key);
  EXPECT_TRUE(keeps_waiting());
  type("b");
  EXPECT_TRUE(wait_for_prompt());
}

// Alt+Enter steps through the four full-screen views and back to the window; it is no key.
TEST_F(KeyWaitTest, AltEnterStepsTheViewsAndEndsNoWait) {
  ASSERT_NO_FATAL_FAILURE(start_in_key_wait());
  const auto full_screen = std::make_pair(kScreenWidth, kScreenHeight);
  const double stretch_x = kScreenWidth / 640.0;
  const double stretch_y = kScreenHeight / 200.0;
  const double square = std::min(stretch_x, stretch_y);
  const double bar = (kScreenHeight - 200 * square) / 2;

  type("Alt_L+Return");  // full screen, stretched
  ASSERT_TRUE(wait_until([&] { return x_->size(window_) == full_screen; }, kDeadline));
  EXPECT_TRUE(wait_until(
      [&] {
        const Screenshot shot = capture();
        return only_black_and_white(shot) &&
               text_row(frame_in_view(shot, 0, 0, stretch_x, stretch_y), 1) == "Quorlin [Windows]";
      },
      kDeadline));

  type("Alt_L+Return");  // stretched and smoothed: edges in between black and white
  EXPECT_TRUE(wait_until([&] { return !only_black_and_white(capture()); }, kDeadline));

  type("Alt_L+Return");  // square pixels with bars above and below
  EXPECT_TRUE(wait_until(
      [&] {
        const Screenshot shot = capture();
        return text_row(frame_in_view(shot, 0, bar, square, square), 2) == "Written by Tevanor" &&
               rows_black(shot, 0, static_cast<int>(bar) - 1) &&
               rows_black(shot, kScreenHeight - static_cast<int>(bar), kScreenHeight - 1);
      },
      kDeadline));

  type("Alt_L+Return");  // square pixels smoothed
  type("Alt_L+Return");  // the window again, at the page's size
  EXPECT_TRUE(wait_until([&] { return x_->size(window_) == std::make_pair(640, 200); }, kDeadline));
  EXPECT_TRUE(wait_for_row(1, "Quorlin [Windows]", kDeadline));
  EXPECT_TRUE(keeps_waiting());
  type("a");
  EXPECT_TRUE(wait_for_prompt());
}

// Alt+Enter pressed back to back: each press steps one view, and the window follows the view.
TEST_F(KeyWaitTest, AltEnterBurstStepsOneViewPerPress) {
  ASSERT_NO_FATAL_FAILURE(start_in_key_wait());
  const double square = std::min(kScreenWidth / 640.0, kScreenHeight / 200.0);
  const double bar = (kScreenHeight - 200 * square) / 2;
  for (int press = 0; press < 13; ++press) type("Alt_L+Return");  // 13 steps: square pixels
  EXPECT_TRUE(wait_until(
      [&] {
        const Screenshot shot = capture();
        return shot.width == kScreenWidth && shot.height == kScreenHeight &&
               only_black_and_white(shot) &&
               text_row(frame_in_view(shot, 0, bar, square, square), 1) == "Quorlin [Windows]";
      },
      kDeadline))
      << x_->size(window_).first << "x" << x_->size(window_).second;
  for (int press = 0; press < 2; ++press) type("Alt_L+Return");  // the window again
  EXPECT_TRUE(wait_until([&] { return x_->size(window_) == std::make_pair(640, 200); }, kDeadline));
  EXPECT_TRUE(wait_for_row(1, "Quorlin [Windows]", kDeadline));
}

}  // namespace
}  // namespace e2e
