// Raising errors, the error report, critical errors and the pause and stop steps of the
// event check.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/errors/errors.h"
#include "runtime/words/park.h"
#include "screen/program.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::Exited;
using testing_support::Parked;
using testing_support::shown_boxes;

// The two styles share 0x1000 and differ by the 4 that goes with the Yes and No buttons, so a
// report and a critical box can be told apart by style alone.
constexpr uint32_t kYesNoSystemModal = 0x1004;
constexpr uint32_t kOkSystemModal = 0x1000;

using ErrorsTest = testing_support::RuntimeTest;

// Two rules meet here: a number below one is turned into 5, and a number raised while another is
// pending is dropped. In the case {0, 53} the 0 becomes 5 first, so the 53 that follows changes
// nothing and 5 is expected.
TEST_F(ErrorsTest, FirstErrorStaysAndNumbersBelowOneBecomeFive) {
  struct Case {
    std::vector<int32_t> raised;
    uint32_t pending;
  };
  const Case cases[] = {
      {{53}, 53}, {{0}, 5}, {{-7}, 5}, {{53, 76}, 53}, {{0, 53}, 5}, {{76, -1}, 76},
  };
  for (const Case& c : cases) {
    // Both words must be cleared for each case, since an error left from the case before would win
    // over the new one.
    PendingError = 0;
    EventPending = 0;
    for (int32_t n : c.raised) rt::raise_error(n);
    EXPECT_EQ(PendingError.load(), c.pending) << c.raised.front();
    EXPECT_EQ(EventPending.load(), 1);
  }
  // Raising an ordinary error only records it. The box comes later, from statement_event_check.
  EXPECT_TRUE(shown_boxes.empty());
}

TEST_F(ErrorsTest, ReportShowsLineMessageAndNumber) {
  struct Case {
    uint32_t number;
    int32_t line;
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {53, 1, "Unhandled Error #53", "Line: 1 (in main module)\nFile not found\nContinue?"},
      {1, 48, "Unhandled Error #1", "Line: 48 (in main module)\nUnprintable error\nContinue?"},
  };
  for (const Case& c : cases) {
    // The list of boxes grows with each report, so it is emptied to let every case expect exactly
    // one. The second case also needs the first report to have cleared its error, or 53 would
    // still be pending when 1 is raised.
    shown_boxes.clear();
    rt::raise_error(static_cast<int32_t>(c.number));
    statement_event_check(c.line, 0, nullptr);
    ASSERT_EQ(shown_boxes.size(), 1u);
    EXPECT_EQ(shown_boxes[0].caption, c.caption);
    EXPECT_EQ(shown_boxes[0].text, c.text);
    EXPECT_EQ(shown_boxes[0].style, kYesNoSystemModal);
  }
}

// Yes and a box that cannot be shown both clear the error and let the routine go on.
TEST_F(ErrorsTest, YesOrAnUnshownBoxGoesOnWithTheErrorCleared) {
  for (int answer : {6, 0}) {
    testing_support::box_answers = {answer};
    rt::raise_error(5);
    statement_event_check(9, 0, nullptr);
    EXPECT_EQ(PendingError.load(), 0u) << answer;
    EXPECT_EQ(EventPending.load(), 0) << answer;
    EXPECT_EQ(RetryRequest.load(), 0) << answer;
    EXPECT_EQ(EndRequest.load(), 0) << answer;
  }
  // The parked bit is still clear after both answers, so neither of them stopped the thread.
  EXPECT_EQ(rt::ThreadState.load() & rt::kProgramParked, 0u);
}

TEST_F(ErrorsTest, NoAsksForTheEndAndParks) {
  // 7 is the No answer. The check then does not return: it sets EndRequest and parks, which a test
  // sees as the Parked exception.
  testing_support::box_answers = {7};
  rt::raise_error(5);
  EXPECT_THROW(statement_event_check(9, 0, nullptr), Parked);
  EXPECT_EQ(EndRequest.load(), 1);
  EXPECT_NE(rt::ThreadState.load() & rt::kProgramParked, 0u);
}

// A critical number needs no event check: raise_error shows the box and ends the process itself,
// seen here as the Exited exception. The caption carries the number less 500, so 504 gives #4 and
// 511 gives #11, while 11 has a caption without a number.
TEST_F(ErrorsTest, CriticalErrorsShowTheirBoxAndExitWithZero) {
  struct Case {
    int32_t number;
    const char* caption;
    const char* text;
  };
  const Case cases[] = {
      {11, "Critical Error", "Division by zero"},   {504, "Critical Error #4", "Out of memory"},
      {508, "Critical Error #8", "Out of memory"},  {510, "Critical Error #10", "Out of memory"},
      {511, "Critical Error #11", "Out of memory"}, {512, "Critical Error #12", "Out of memory"},
  };
  for (const Case& c : cases) {
    shown_boxes.clear();
    try {
      rt::raise_error(c.number);
      // Reached only when raise_error comes back. ADD_FAILURE records that without leaving the
      // loop, so the remaining cases still run.
      ADD_FAILURE() << c.number << " returned";
    } catch (const Exited& e) {
      EXPECT_EQ(e.status, 0);
    }
    ASSERT_EQ(shown_boxes.size(), 1u) << c.number;
    EXPECT_EQ(shown_boxes[0].caption, c.caption);
    EXPECT_EQ(shown_boxes[0].text, c.text);
    EXPECT_EQ(shown_boxes[0].style, kOkSystemModal);
    EXPECT_EQ(PendingError.load(), 0u) << "a critical error never becomes pending";
  }
}

// Each number of the error table is there once and reaches the user with its message: a
// critical one in the box that ends the process, any other in the report.
TEST_F(ErrorsTest, EveryNumberOfTheTableShowsItsMessage) {
  std::set<int32_t> seen;
  for (const rt::ErrorMessage& entry : rt::kErrorMessages) {
    EXPECT_TRUE(seen.insert(entry.number).second) << entry.number << " is in the table twice";
    shown_boxes.clear();
    std::string text = entry.text;
    // The two kinds take different paths to the user. A critical message stands alone in its box,
    // while any other is wrapped by the report: 53 gives "Line: 2 (in main module)", "File not
    // found" and "Continue?" on three lines.
    if (rt::is_critical(entry.number)) {
      EXPECT_THROW(rt::raise_error(entry.number), Exited) << entry.number;
    } else {
      rt::raise_error(entry.number);
      statement_event_check(2, 0, nullptr);
      text = "Line: 2 (in main module)\n" + text + "\nContinue?";
    }
    ASSERT_EQ(shown_boxes.size(), 1u) << entry.number;
    EXPECT_EQ(shown_boxes[0].text, text);
    if (!rt::is_critical(entry.number)) {
      EXPECT_EQ(shown_boxes[0].caption, "Unhandled Error #" + std::to_string(entry.number));
    }
  }
}

TEST_F(ErrorsTest, FloatExceptionIsCriticalErrorEleven) {
  try {
    // The handler is called directly, with no signal raised, so its Exited exception comes back
    // through an ordinary call to the catch below.
    on_float_exception(SIGFPE);
    ADD_FAILURE() << "returned";
  } catch (const Exited& e) {
    EXPECT_EQ(e.status, 0);
  }
  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].caption, "Critical Error");
  EXPECT_EQ(shown_boxes[0].text, "Division by zero");
}

// A stop request parks the thread before a pending error is reported.
TEST_F(ErrorsTest, StopRequestParksBeforeAnyReport) {
  rt::raise_error(5);
  // Both the error and the stop request are set before the one check, so the check itself has to
  // choose between them.
  StopRequest = 1;
  EXPECT_THROW(statement_event_check(3, 0, nullptr), Parked);
  EXPECT_TRUE(shown_boxes.empty());
  EXPECT_NE(rt::ThreadState.load() & rt::kProgramParked, 0u);
}

// The event check on a program thread of its own; records how it ended.
class CheckThread {
 public:
  explicit CheckThread(int32_t line)
      : thread_([this, line] {
          try {
            statement_event_check(line, 0, nullptr);
          } catch (const Parked&) {
            // The exception has to be caught on this thread, because one that leaves a
            // std::thread's function ends the whole process.
            parked_ = true;
          }
          // Set on both ways out, a plain return and a park; parked_ tells them apart.
          done_ = true;
        }) {}
  ~CheckThread() {
    // Destroying a std::thread that is still joinable ends the process, so a test that leaves
    // early is joined here, and one that has called join() is not joined twice.
    if (thread_.joinable()) thread_.join();
  }
  void join() { thread_.join(); }
  bool done() const { return done_; }
  bool parked() const { return parked_; }

 private:
  std::atomic<bool> done_{false};
  std::atomic<bool> parked_{false};
  // Declared last on purpose of order: members are initialised in declaration order, and the
  // thread starts writing to the two flags as soon as it is constructed.
  std::thread thread_;
};

// While paused the check holds; once PauseFlag clears it goes on to report the error.
TEST_F(ErrorsTest, PauseHoldsUntilTheFlagClears) {
  rt::raise_error(53);
  // The error and the flag are in place before the thread starts, so its check cannot run past the
  // pause or miss the error.
  PauseFlag = 1;
  CheckThread check(4);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_FALSE(check.done());
  PauseFlag = 0;
  check.join();
  EXPECT_FALSE(check.parked());
  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(PendingError.load(), 0u);
}

TEST_F(ErrorsTest, StopDuringPauseParks) {
  PauseFlag = 1;
  CheckThread check(4);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  // PauseFlag stays set, so only the stop request can end the wait and let the join return.
  StopRequest = 1;
  check.join();
  EXPECT_TRUE(check.parked());
}

}  // namespace
