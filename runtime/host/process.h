// Process exit, sleeping and the clocks.
#pragma once

#include <cstdint>
#include <ctime>

namespace host {

// Ends the process with the status at once, without running static destructors.
[[noreturn]] void exit_process(int status);

// Test seam: called in place of the real exit; it must not return (it may throw).
using ExitFn = void (*)(int status);
void set_exit(ExitFn fn);

void sleep_ms(uint32_t milliseconds);
// Gives up the rest of the time slice (a sleep of zero length).
void yield_slice();

// Real time elapsed since the process started, in milliseconds.
uint32_t process_clock_ms();
// The wall clock in whole seconds, or -1 when it cannot be read.
std::time_t wall_clock_seconds();
// The local time of day of a wall-clock value in milliseconds since midnight, or 0.
uint32_t local_time_of_day_ms(std::time_t when);

}  // namespace host
