// The statement boundary forms: no check while nothing is pending, one check per pending
// event that clears it, a redo request honoured by the plain form and dropped by a label line.
#include <gtest/gtest.h>

#include <vector>

#include "driver/boundary.h"
#include "runtime/events/event_observer.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

std::vector<int32_t> checked;
bool ask_redo = false;

// Plays an event check that may ask for the statement to run again.
void observe(int32_t line) {
  checked.push_back(line);
  if (ask_redo) RetryRequest = 1;
}

class BoundaryTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    checked.clear();
    ask_redo = false;
    rt::set_event_observer(observe);
  }
};

TEST_F(BoundaryTest, NothingPendingMakesNoCheck) {
  EXPECT_FALSE(driver::boundary_redo(5));
  driver::label_boundary(8);
  EXPECT_TRUE(checked.empty());
}

TEST_F(BoundaryTest, PendingEventIsCheckedOnceAtTheNextBoundaryAndCleared) {
  EventPending = 1;
  EXPECT_FALSE(driver::boundary_redo(5));
  EXPECT_EQ(EventPending.load(), 0);
  EXPECT_FALSE(driver::boundary_redo(6));
  driver::label_boundary(8);
  EXPECT_EQ(checked, std::vector<int32_t>{5});

  EventPending = 1;
  driver::label_boundary(46);
  EXPECT_EQ(EventPending.load(), 0);
  EXPECT_EQ(checked, (std::vector<int32_t>{5, 46}));
}

TEST_F(BoundaryTest, PlainFormRunsARedoAndLabelLineDropsIt) {
  ask_redo = true;
  EventPending = 1;
  EXPECT_TRUE(driver::boundary_redo(30));
  EventPending = 1;
  driver::label_boundary(8);
  EXPECT_EQ(RetryRequest.load(), 0);
  EXPECT_EQ(checked, (std::vector<int32_t>{30, 8}));
}

}  // namespace
