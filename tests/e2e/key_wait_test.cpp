// The two waits at the end of the run: the key wait after the result line and the closing
// wait after the prompt, and the keys that must end them or must not.
#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

class KeyWaitTest : public ProgramTest {
 protected:
  // Starts the short build and waits until it is in the key wait.
  void start_in_key_wait() {
    start(Build::kShort);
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
  start_in_key_wait();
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
  start_in_key_wait();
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
  start_in_key_wait();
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

// Alt+Enter steps through the four full-screen views and back to the window; it is no key.
TEST_F(KeyWaitTest, AltEnterStepsTheViewsAndEndsNoWait) {
  start_in_key_wait();
  for (int step = 0; step < 5; ++step) type("Alt_L+Return");
  EXPECT_TRUE(keeps_waiting());
  EXPECT_TRUE(wait_until([&] { return x_->size(window_) == std::make_pair(640, 200); }, kDeadline));
  type("a");
  EXPECT_TRUE(wait_for_prompt());
}

}  // namespace
}  // namespace e2e
