// The statement boundary forms of the main routine. With nothing pending each is one load
// of EventPending and a compare; the event check stays out of that path.
#pragma once

#include <cstdint>

#include "screen/program.h"
#include "screen/words.h"

namespace driver {

// Plain form: the event check when one is pending; true when the statement is to run again.
inline bool boundary_redo(int32_t line) {
  if (EventPending.load(std::memory_order_relaxed) == 0) return false;
  statement_event_check(line, 0, nullptr);
  return RetryRequest.load(std::memory_order_relaxed) != 0;
}

// Label line: the event check when one is pending, and a redo request is dropped.
inline void label_boundary(int32_t line) {
  if (EventPending.load(std::memory_order_relaxed) == 0) return;
  statement_event_check(line, 0, nullptr);
  RetryRequest.store(0, std::memory_order_relaxed);
}

inline bool error_pending() { return PendingError.load(std::memory_order_relaxed) != 0; }

}  // namespace driver
