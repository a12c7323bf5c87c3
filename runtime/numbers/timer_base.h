// The timer base: the process clock and the local time of day at the instant the
// wall clock's second changed, taken once at start-up.
#pragma once

#include <cstdint>

namespace rt {

struct TimerBase {
  uint32_t clock_ms = 0;        // process clock at the base instant
  uint32_t time_of_day_ms = 0;  // local time since midnight at the base instant
};

extern TimerBase TheTimerBase;

void take_timer_base();

}  // namespace rt
