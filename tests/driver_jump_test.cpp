// An error pending at the outline tests: line 19 takes its jump whatever its condition, the
// report names line 19, and after Yes the routine goes back to line 8; after No it parks.
// (Lines 20 to 28 make no runtime call, so an error can only be pending from line 19 on.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/variables.h"
#include "runtime/errors/errors.h"
#include "runtime/events/event_observer.h"
#include "screen/words.h"
#include "tests/support/driver_fixture.h"

namespace {

using testing_support::shown_boxes;

constexpr int kYes = 6;
constexpr int kNo = 7;

int label_visits = 0;

class OutlineJumpTest : public testing_support::DriverTest,
                        public ::testing::WithParamInterface<int> {};

// Line 18's check leaves an error pending, and the outline passes line 19's own test.
TEST_P(OutlineJumpTest, ErrorPendingAtLineNineteenIsReportedThereAndGoesBackToEight) {
  const bool yes = GetParam() == kYes;
  testing_support::box_answers = {GetParam()};
  label_visits = 0;
  rt::set_event_return_observer([](int32_t line) {
    if (line != 18) return;
    *driver::cells[driver::kY1] = 100.0f;
    rt::raise_error(rt::kErrIllegalFunctionCall);
  });
  at_boundary = [](int32_t line) {
    if (line == 8 && ++label_visits == 2) StopRequest = 1;
  };
  run_until(0);

  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].caption, "Unhandled Error #5");
  EXPECT_EQ(shown_boxes[0].text, "Line: 19 (in main module)\nIllegal function call\nContinue?");
  const std::vector<int32_t> traced = lines();
  const std::vector<int32_t> after_18(traced.end() - (yes ? 3 : 2), traced.end());
  EXPECT_EQ(after_18, yes ? (std::vector<int32_t>{18, 19, 8}) : (std::vector<int32_t>{18, 19}));
  EXPECT_EQ(label_visits, yes ? 2 : 1);
  EXPECT_EQ(EndRequest.load(), yes ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, OutlineJumpTest, ::testing::Values(kYes, kNo),
                         [](const auto& info) { return info.param == kYes ? "Yes" : "No"; });

}  // namespace
