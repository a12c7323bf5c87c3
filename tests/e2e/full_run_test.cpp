// The whole measurement with keys pressed while it runs. Each test lasts a full run; they
// are named FullRun so that the sanitizer suite leaves them out.
#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

constexpr int kLooks = 40;

class FullRunTest : public ProgramTest {
 protected:
  void start_measuring() {
    ASSERT_NO_FATAL_FAILURE(start(Build::kFull));
    ASSERT_TRUE(wait_for_row(2, "Written by Tevanor", kDeadline)) << row(2);
  }
};

// The first key ends the key wait at once; the rest are thrown away (more than the ring
// holds, so the last ones are dropped), and one more key is needed after the prompt.
TEST_F(FullRunTest, KeysDuringTheMeasurement) {
  ASSERT_NO_FATAL_FAILURE(start_measuring());
  for (int i = 0; i < 10; ++i) type("a");
  for (int i = 0; i < 10; ++i) type("Down");
  ASSERT_TRUE(wait_for_result(kFullRunDeadline)) << row(kResultRow);
  ASSERT_TRUE(wait_for_prompt()) << row(kPromptRow);
  EXPECT_TRUE(keeps_waiting());
  type("b");
  EXPECT_EQ(exit_status(), 0);
}

// Pause holds the measurement where it is: the program stops computing until the next key,
// which ends the pause and nothing else.
TEST_F(FullRunTest, PauseHoldsTheMeasurement) {
  ASSERT_NO_FATAL_FAILURE(start_measuring());
  ASSERT_EQ(busy_looks(kLooks), kLooks);  // measuring: always computing
  type("Pause");
  EXPECT_TRUE(wait_until([&] { return busy_looks(kLooks) < kLooks / 4; }, kDeadline));
  type("a");
  EXPECT_TRUE(wait_until([&] { return busy_looks(kLooks) == kLooks; }, kDeadline));
  ASSERT_TRUE(wait_for_result(kFullRunDeadline)) << row(kResultRow);
  EXPECT_TRUE(keeps_waiting());
  type("b");
  ASSERT_TRUE(wait_for_prompt());
  type("c");
  EXPECT_EQ(exit_status(), 0);
}

}  // namespace
}  // namespace e2e
