// The process clock that the seconds timer reads, replaceable so that tests can set the time.
#pragma once

#include <cstdint>

namespace rt {

// Milliseconds of real time, as host::process_clock_ms counts them.
using ClockFn = uint32_t (*)();

// Test seam: the timer reads this clock in place of the process clock; nullptr restores it.
void set_timer_clock(ClockFn clock);

}  // namespace rt
