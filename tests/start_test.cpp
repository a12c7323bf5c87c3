// The process start and the supervisor's end of the process: on EndRequest it stops the
// program and timer threads, waits until both have stopped, closes the files and exits 0.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "runtime/chain/chain_folder.h"
#include "runtime/files/files.h"
#include "runtime/host/process.h"
#include "runtime/page/page.h"
#include "runtime/start/threads.h"
#include "runtime/words/park.h"
#include "screen/program.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

std::atomic<int> exit_status{-1};
std::atomic<bool> may_pass_boundaries{false};
std::atomic<bool> hand_over_at_start{false};

// Stands in for the main routine: it passes statement boundaries once allowed to.
void routine() {
  hand_over_at_start = rt::TheScreen.supervisor_started.load();
  while (!may_pass_boundaries) host::sleep_ms(1);
  for (;;) {
    if (EventPending.load() != 0) statement_event_check(7, 0, nullptr);
    host::sleep_ms(1);
  }
}

// Polls until the condition holds; the test's own time-out catches a hang.
template <typename Condition>
void wait_for(Condition condition) {
  while (!condition()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The real parking, which the program thread here needs; afterwards the runtime and the
// folder are put back. The threads that the start made stay behind, parked and asleep.
class StartTest : public ::testing::Test {
 protected:
  void SetUp() override { caller_folder_ = std::filesystem::current_path(); }
  void TearDown() override {
    testing_support::restore_runtime_state();
    std::filesystem::current_path(caller_folder_);
  }

 private:
  std::filesystem::path caller_folder_;
};

TEST_F(StartTest, SupervisorEndsTheProcessOnlyOnceProgramAndTimerHaveStopped) {
  host::set_exit([](int status) {
    exit_status = status;
    for (;;) host::sleep_ms(1000);  // the exit seam must not return
  });
  const std::string name = ::testing::TempDir() + "quorlin_start_test.dat";
  std::ofstream(name) << "data";
  char program_name[] = "quorlin";
  char* argv[] = {program_name, nullptr};
  rt::process_start(1, argv, routine);
  EXPECT_EQ(std::filesystem::current_path(),
            std::filesystem::read_symlink("/proc/self/exe").parent_path());
  EXPECT_TRUE(rt::InOwnFolder.load()) << "a chain file may be taken from there";
  const int32_t file = rt::files_next_free();
  ASSERT_TRUE(rt::files_open_raw(file, name));

  EndRequest = 1;
  wait_for([] { return StopRequest.load() != 0 && EventPending.load() != 0; });
  wait_for([] { return (rt::ThreadState.load() & rt::kTimerStopped) != 0; });
  // The program thread has passed no boundary yet, so it has not parked: no exit.
  EXPECT_EQ(exit_status.load(), -1);
  EXPECT_EQ(rt::ThreadState.load() & rt::kProgramParked, 0u);

  may_pass_boundaries = true;
  wait_for([] { return exit_status.load() != -1; });
  EXPECT_EQ(exit_status.load(), 0);
  EXPECT_NE(rt::ThreadState.load() & rt::kProgramParked, 0u);
  EXPECT_EQ(rt::files_next_free(), file) << "the files are closed before the exit";
  EXPECT_TRUE(hand_over_at_start) << "a page swap by the program always takes the hand-over";
  std::remove(name.c_str());
}

}  // namespace
