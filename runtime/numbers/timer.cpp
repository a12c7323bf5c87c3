// The seconds timer: seconds since local midnight in steps of 1/18.2 second, counted on the
// process clock from the base taken at start-up, so later changes of the wall clock do not
// move it.
#include <atomic>
#include <cmath>
#include <cstdint>

#include "runtime/errors/errors.h"
#include "runtime/host/process.h"
#include "runtime/numbers/timer_base.h"
#include "runtime/numbers/timer_clock.h"
#include "screen/numbers.h"
#include "screen/words.h"

namespace rt {

namespace {

constexpr uint32_t kMsPerDay = 86'400'000;
constexpr double kMsPerSecond = 1000.0;
constexpr double kStepsPerSecond = 18.2;
// 18.2 steps a second is 91 steps per 5000 ms: whole numbers for an exact rounding.
constexpr uint64_t kStepsPerPeriod = 91;
constexpr uint64_t kMsPerPeriod = 5000;

std::atomic<ClockFn> replacement_clock{nullptr};

uint32_t read_clock() {
  const ClockFn clock = replacement_clock.load(std::memory_order_relaxed);
  return clock != nullptr ? clock() : host::process_clock_ms();
}

// Milliseconds since the midnight that the base predicts; the sum wraps at 2^32 first.
uint32_t ms_of_day(uint32_t clock) {
  const uint32_t since_base_midnight =
      clock - TheTimerBase.clock_ms + TheTimerBase.time_of_day_ms;
  return since_base_midnight % kMsPerDay;
}

// The nearest whole number of timer steps to ms × 91 / 5000, a half going to the even one.
uint32_t steps_of(uint32_t ms) {
  const uint64_t scaled = ms * kStepsPerPeriod;
  uint64_t steps = scaled / kMsPerPeriod;
  const uint64_t rest = scaled % kMsPerPeriod;
  if (2 * rest > kMsPerPeriod || (2 * rest == kMsPerPeriod && steps % 2 == 1)) ++steps;
  return static_cast<uint32_t>(steps);
}

// A reading in steps of the given size in seconds, not narrowed; steps too fine for a double
// to count leave the seconds as they are.
double reading_in_steps_of(uint32_t ms, double accuracy) {
  const double seconds = ms / kMsPerSecond;
  const double steps = std::nearbyint(seconds / accuracy);
  return std::isfinite(steps) ? steps * accuracy : seconds;
}

}  // namespace

void set_timer_clock(ClockFn clock) { replacement_clock.store(clock); }

}  // namespace rt

// Seconds since local midnight. With no accuracy given: in steps of 1/18.2 s, narrowed to
// single precision. A given accuracy must be a positive finite number of seconds (error 5).
// 0 without reading the clock while an error is pending.
double timer_seconds(double accuracy, int32_t passed) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return 0.0;
  if (passed != 0 && !(accuracy > 0.0 && std::isfinite(accuracy))) {
    rt::raise_error(rt::kErrIllegalFunctionCall);
    return 0.0;
  }
  const uint32_t ms = rt::ms_of_day(rt::read_clock());
  if (passed != 0) return rt::reading_in_steps_of(ms, accuracy);
  return static_cast<float>(rt::steps_of(ms) / rt::kStepsPerSecond);
}
