// Taking the timer base at the next change of the wall clock's second, so that the timer's
// whole seconds change together with the wall clock's.
#include "runtime/numbers/timer_base.h"

#include "runtime/host/process.h"

namespace rt {

TimerBase TheTimerBase;

void take_timer_base() {
  std::time_t when = host::wall_clock_seconds();
  if (when == static_cast<std::time_t>(-1)) {
    when = 0;
  } else {
    const std::time_t first = when;
    while ((when = host::wall_clock_seconds()) == first) {
    }
  }
  TheTimerBase.clock_ms = host::process_clock_ms();
  TheTimerBase.time_of_day_ms = host::local_time_of_day_ms(when);
}

}  // namespace rt
