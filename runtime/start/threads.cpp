// Process start, the timer thread and the supervisor thread.
#include "runtime/start/threads.h"

#include <string>
#include <system_error>
#include <thread>

#include "runtime/chain/chain_folder.h"
#include "runtime/chain/command_line.h"
#include "runtime/errors/guarded.h"
#include "runtime/files/files.h"
#include "runtime/frame/frame.h"
#include "runtime/host/executable_folder.h"
#include "runtime/host/files.h"
#include "runtime/host/process.h"
#include "runtime/numbers/timer_base.h"
#include "runtime/page/page.h"
#include "runtime/words/park.h"
#include "screen/words.h"

namespace rt {

namespace {

constexpr uint32_t kSupervisorStepMs = 16;
constexpr uint32_t kTimerStepMs = 10;

std::atomic<bool> timer_stop{false};

// Runs timed events while the program runs; none are ever armed.
void timer_thread() {
  while (!timer_stop.load()) host::sleep_ms(kTimerStepMs);
  ThreadState.fetch_or(kTimerStopped);
}

// Stops the program and timer threads, then exits with status 0.
[[noreturn]] void end_process() {
  StopRequest.store(1);
  EventPending.store(1);
  timer_stop.store(true);
  const uint32_t both = kProgramParked | kTimerStopped;
  while ((ThreadState.load() & both) != both) {
    FrameBuilder::answer_lock(TheScreen);  // a screen_mode in progress must finish first
    host::sleep_ms(1);
  }
  files_close_all();
  host::exit_process(0);
}

[[noreturn]] void supervisor_thread() {
  FrameBuilder builder;
  for (uint64_t turn = 0;; ++turn) {
    if (turn % 2 == 0) builder.turn(TheScreen, TheReadyFrame);
    if (EndRequest.load() != 0) end_process();
    host::sleep_ms(kSupervisorStepMs);
  }
}

// Makes the executable's folder the current one and notes whether that worked; when it did
// not, the caller's folder stays current and no chain file is touched.
void enter_executable_folder() {
  const std::optional<std::string> folder = host::executable_folder();
  InOwnFolder.store(folder.has_value() && host::change_directory(folder->c_str()) == 0);
}

// Starts a thread for the work, guarded; a thread that cannot be started ends the process.
template <typename Work>
void start_thread(Work work) {
  try {
    std::thread([work] { run_guarded(work); }).detach();
  } catch (const std::system_error& failure) {
    runtime_failed((std::string("cannot start a thread: ") + failure.what()).c_str());
  }
}

}  // namespace

void process_start(int argc, char** argv, void (*routine)()) {
  enter_executable_folder();
  keep_command_line(argc, argv);
  take_timer_base();
  install_single_page(make_text_screen());
  // Set before the program thread starts: a page swap that saw it clear could still be
  // under way when the frame builder begins to read the pages.
  TheScreen.supervisor_started.store(true);
  TheReadyFrame.make_room();
  start_thread(routine);
  start_thread(timer_thread);
  start_thread(supervisor_thread);
}

}  // namespace rt
