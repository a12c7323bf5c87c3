// The event check that a statement boundary calls when EventPending is set.
#include "runtime/errors/errors.h"
#include "runtime/events/event_observer.h"
#include "runtime/host/process.h"
#include "runtime/words/park.h"
#include "screen/program.h"
#include "screen/words.h"

namespace {
constexpr uint32_t kPauseStepMs = 10;
std::atomic<rt::EventObserver> observer{nullptr};
std::atomic<rt::EventObserver> return_observer{nullptr};
}  // namespace

void rt::set_event_observer(EventObserver fn) { observer.store(fn); }
void rt::set_event_return_observer(EventObserver fn) { return_observer.store(fn); }

void statement_event_check(int32_t line, int32_t /*include_line*/,
                           const char* /*include_file*/) {
  EventPending.store(0);
  RetryRequest.store(0);
  if (rt::EventObserver fn = observer.load()) fn(line);
  while (PauseFlag.load() != 0 || StopRequest.load() != 0) {
    if (StopRequest.load() != 0) rt::park_program_thread();
    host::sleep_ms(kPauseStepMs);
  }
  if (PendingError.load() != 0) {
    // The runtime has no error handlers, so no report ever asks for a retry.
    rt::run_error_report(line);
  }
  // No timed, key or game-device events are ever armed, so there is nothing more to run
  // after a check that reports no error.
  if (rt::EventObserver fn = return_observer.load()) fn(line);
}
