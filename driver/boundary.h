// The statement boundary forms of the main routine. With nothing pending each is one load
// of EventPending and a compare, inlined at every statement: the routine is too large for
// the compiler to inline them by its own measure, and a call there would cost more than the
// statement. The event check itself stays out of that path.
#pragma once

#include <cstdint>

#include "screen/program.h"
#include "screen/words.h"

namespace driver {

// The event check of a plain boundary; true when the statement is to run again.
[[gnu::noinline, gnu::cold]] inline bool checked_redo(int32_t line) {
  statement_event_check(line, 0, nullptr);
  return RetryRequest.load(std::memory_order_relaxed) != 0;
}

// The event check of a label line, which drops a redo request.
[[gnu::noinline, gnu::cold]] inline void checked_label(int32_t line) {
  statement_event_check(line, 0, nullptr);
  RetryRequest.store(0, std::memory_order_relaxed);
}

// Plain form: the event check when one is pending; true when the statement is to run again.
[[gnu::always_inline]] inline bool boundary_redo(int32_t line) {
  if (EventPending.load(std::memory_order_relaxed) == 0) [[likely]] return false;
  return checked_redo(line);
}

// Label line: the event check when one is pending, and a redo request is dropped.
[[gnu::always_inline]] inline void label_boundary(int32_t line) {
  if (EventPending.load(std::memory_order_relaxed) == 0) [[likely]] return;
  checked_label(line);
}

[[gnu::always_inline]] inline bool error_pending() {
  return PendingError.load(std::memory_order_relaxed) != 0;
}

}  // namespace driver
