// Test seam: a function that the event check calls, once it has cleared EventPending and
// RetryRequest, with each line number it gets,
// so a test can trace the boundaries that call it, arm the next one or request a stop.
#pragma once

#include <cstdint>

namespace rt {

using EventObserver = void (*)(int32_t line);
void set_event_observer(EventObserver observer);

// Test seam: a function that the event check calls as it returns, after any error report, so
// that an error raised there is still pending for the statements that follow the boundary.
void set_event_return_observer(EventObserver observer);

}  // namespace rt
