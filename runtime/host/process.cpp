// Process exit, sleeping and clocks on POSIX.
#include "runtime/host/process.h"

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "runtime/host/leak_check.h"

namespace host {

namespace {
std::atomic<ExitFn> exit_replacement{nullptr};
const auto process_start = std::chrono::steady_clock::now();
}  // namespace

void exit_process(int status) {
  if (ExitFn fn = exit_replacement.load()) fn(status);
  std::fflush(nullptr);
  // _exit: the other threads and the window system are torn down by the kernel,
  // not by static destructors racing with them.
  _exit(status_after_leak_check(status));
}

void set_exit(ExitFn fn) { exit_replacement.store(fn); }

void sleep_ms(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void yield_slice() { std::this_thread::yield(); }

uint32_t process_clock_ms() {
  const auto elapsed = std::chrono::steady_clock::now() - process_start;
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::time_t wall_clock_seconds() { return std::time(nullptr); }

uint32_t local_time_of_day_ms(std::time_t when) {
  std::tm local{};
  if (localtime_r(&when, &local) == nullptr) return 0;
  return static_cast<uint32_t>((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 1000);
}

}  // namespace host
