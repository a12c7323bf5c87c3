// Closing the window, Alt+F4, Ctrl+Break and Ctrl+Scroll Lock end the program with status 0
// at any moment: during the measurement and the key wait without the prompt, during the
// closing wait at its next turn, with the prompt already shown.
#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

enum class Moment { kMeasurement, kKeyWait, kClosingWait };

struct EndCase {
  const char* name;
  const char* chord;  // nullptr: close the window
  Moment moment;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }

class EndKeysTest : public ProgramTest, public ::testing::WithParamInterface<EndCase> {
 protected:
  // Brings the program to the moment of the case.
  void reach(Moment moment) {
    if (moment == Moment::kMeasurement) {
      ASSERT_NO_FATAL_FAILURE(start(Build::kFull));
      ASSERT_TRUE(wait_for_row(2, "Written by Tevanor", kDeadline)) << row(2);
      return;
    }
    ASSERT_NO_FATAL_FAILURE(start(Build::kShort));
    ASSERT_TRUE(wait_for_result(kDeadline)) << row(kResultRow);
    if (moment == Moment::kClosingWait) {
      type("space");
      ASSERT_TRUE(wait_for_prompt());
    }
  }

  void end(const char* chord) {
    if (chord == nullptr) {
      close_window();
    } else {
      type(chord);
    }
  }
};

TEST_P(EndKeysTest, EndsWithStatusZero) {
  const EndCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(reach(c.moment));
  end(c.chord);
  bool prompt_seen = false;
  EXPECT_EQ(exit_status(&prompt_seen), 0);
  // In the closing wait the prompt was already there (reach); before it, it never comes.
  if (c.moment != Moment::kClosingWait) {
    EXPECT_FALSE(prompt_seen);
  }
}

constexpr const char* kClose = nullptr;

INSTANTIATE_TEST_SUITE_P(
    Ends, EndKeysTest,
    ::testing::Values(EndCase{"CloseDuringMeasurement", kClose, Moment::kMeasurement},
                      EndCase{"AltF4DuringMeasurement", "Alt_L+F4", Moment::kMeasurement},
                      EndCase{"CtrlBreakDuringMeasurement", "Control_L+Pause", Moment::kMeasurement},
                      EndCase{"CtrlScrollLockDuringMeasurement", "Control_L+Scroll_Lock",
                              Moment::kMeasurement},
                      EndCase{"CloseDuringKeyWait", kClose, Moment::kKeyWait},
                      EndCase{"AltF4DuringKeyWait", "Alt_L+F4", Moment::kKeyWait},
                      EndCase{"CtrlBreakDuringKeyWait", "Control_L+Pause", Moment::kKeyWait},
                      EndCase{"CtrlScrollLockDuringKeyWait", "Control_L+Scroll_Lock",
                              Moment::kKeyWait},
                      EndCase{"CloseDuringClosingWait", kClose, Moment::kClosingWait},
                      EndCase{"AltF4DuringClosingWait", "Alt_L+F4", Moment::kClosingWait},
                      EndCase{"CtrlBreakDuringClosingWait", "Control_L+Pause",
                              Moment::kClosingWait},
                      EndCase{"CtrlScrollLockDuringClosingWait", "Control_L+Scroll_Lock",
                              Moment::kClosingWait}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
