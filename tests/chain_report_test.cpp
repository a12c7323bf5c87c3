// A chained start whose chain file is missing: the main routine reports error 53 at line 1's
// boundary and, answered Yes, goes on with line 2.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "runtime/chain/command_line.h"
#include "runtime/events/event_observer.h"
#include "screen/program.h"
#include "screen/words.h"
#include "tests/chain_fixture.h"

namespace {

using testing_support::Parked;
using testing_support::shown_boxes;

std::vector<int32_t> visited;

// Traces every boundary from line 1 on and stops the routine at line 2.
void trace_until_line_two(int32_t line) {
  visited.push_back(line);
  if (line == 2) StopRequest = 1;
  EventPending = 1;
}

class ChainReport : public chain_testing::ChainTest {
 protected:
  void SetUp() override {
    ChainTest::SetUp();
    rt::install_single_page(rt::make_text_screen());
    visited.clear();
    rt::set_event_observer(trace_until_line_two);
  }
};

TEST_F(ChainReport, MissingChainFileIsReportedAtLineOne) {
  rt::CommandLine = chain_testing::kTag + chain_testing::kName;
  std::thread program([] {
    try {
      main_routine();
    } catch (const Parked&) {
    }
  });
  program.join();
  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].caption, "Unhandled Error #53");
  EXPECT_EQ(shown_boxes[0].text, "Line: 1 (in main module)\nFile not found\nContinue?");
  EXPECT_EQ(shown_boxes[0].style, 0x1004u);
  EXPECT_EQ(visited, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(PendingError, 0u);
}

}  // namespace
