// Thread entries that no exception leaves: memory that cannot be had anywhere in the runtime is
// its critical out-of-memory error, and any other failure ends the process with a message on
// the standard error stream and the runtime-failure status.
#pragma once

#include <exception>
#include <new>

namespace rt {

// The exit status when the runtime itself fails: a thread that cannot be started, or an
// exception that none of its operations expects.
inline constexpr int kRuntimeFailureStatus = 2;

// Writes "quorlin: <what>" to the standard error stream and exits with kRuntimeFailureStatus.
[[noreturn]] void runtime_failed(const char* what);

// The critical error of memory that the runtime could not get.
[[noreturn]] void out_of_memory();

// Runs the work; whatever it throws ends the process by one of the two paths above.
template <typename Work>
void run_guarded(Work&& work) {
  try {
    work();
  } catch (const std::bad_alloc&) {
    out_of_memory();
  } catch (const std::exception& failure) {
    runtime_failed(failure.what());
  } catch (...) {
    runtime_failed("an unexpected failure");
  }
}

}  // namespace rt
