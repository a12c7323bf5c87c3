// The fixture's waits and watches.
#include "tests/e2e/program_fixture.h"

#include <thread>

namespace e2e {

namespace {

// Pause between two polls in wait_until and keeps_waiting; a state that comes and goes within one
// pause can be missed.
constexpr std::chrono::milliseconds kPollStep{50};
// How long a key that must do nothing is watched: many turns of the window's 16 ms timer and
// of the closing wait's 100 ms poll.
constexpr std::chrono::milliseconds kQuietWatch{1500};

}  // namespace

const char* ProgramTest::executable(Build build) {
  return build == Build::kFull ? QUORLIN_EXE : QUORLIN_SHORT_EXE;
}

void ProgramTest::launch(Build build, const std::vector<std::string>& arguments) {
  server_ = std::make_unique<XvfbServer>();
  x_ = std::make_unique<XSession>(server_->display());
  if (with_manager_) {
    manager_ = std::make_unique<ProgramRun>("/usr/bin/openbox", server_->display(),
                                            std::vector<std::string>{"--sm-disable"});
    // The manager must be up before the program maps its window: from then on x_ finds windows
    // through the manager's client list instead of the root's children.
    ASSERT_TRUE(wait_until([&] { return x_->manager_running(); }, kDeadline))
        << "no window manager: " << manager_->standard_error();
  }
  program_ = std::make_unique<ProgramRun>(executable(build), server_->display(), arguments);
}

void ProgramTest::start(Build build) {
  ASSERT_NO_FATAL_FAILURE(launch(build));
  std::optional<Window> found;
  // Each poll overwrites found, so the successful one leaves the window in it for the line after
  // the wait.
  ASSERT_TRUE(wait_until([&] { return (found = x_->find_window()).has_value(); }, kDeadline))
      << "no window, program " << program_->state() << ", standard error: "
      << program_->standard_error();
  window_ = *found;
  x_->take_over(window_);
}

bool ProgramTest::wait_until(const std::function<bool()>& condition,
                             std::chrono::seconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  // The condition is tested before the clock, so even a deadline of zero gives it one try.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return true;
}

bool ProgramTest::wait_for_row(int number, const std::string& start,
                               std::chrono::seconds deadline) {
  // rfind from position 0 can only match at the very start, which makes it a prefix test. A window
  // that is gone reads as an empty row and so never matches a non-empty start.
  return wait_until([&] { return row(number).rfind(start, 0) == 0; }, deadline);
}

bool ProgramTest::wait_for_result(std::chrono::seconds deadline) {
  return wait_for_row(kResultRow, "Result:", deadline);
}

bool ProgramTest::wait_for_prompt() { return wait_for_row(kPromptRow, kPrompt, kDeadline); }

bool ProgramTest::keeps_waiting() {
  const auto until = std::chrono::steady_clock::now() + kQuietWatch;
  const std::string before = row(kPromptRow);
  while (std::chrono::steady_clock::now() < until) {
    if (!program_->running() || row(kPromptRow) != before) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return true;
}

int ProgramTest::busy_looks(int looks) {
  int busy = 0;
  for (int look = 0; look < looks; ++look) {
    busy += program_->busy() ? 1 : 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(7));
  }
  return busy;
}

std::optional<int> ProgramTest::exit_status(bool* prompt_seen) {
  bool seen = false;
  wait_until(
      [&] {
        // The row is read before the program is checked, and no more screenshots are taken once
        // the prompt was seen.
        seen = seen || row(kPromptRow) == kPrompt;
        return !program_->running();
      },
      kDeadline);
  if (prompt_seen != nullptr) *prompt_seen = seen;
  // The waiting is already done, so this only collects the status: nothing if the program still
  // runs or a signal ended it.
  return program_->wait_exit(std::chrono::seconds(0));
}

}  // namespace e2e
