// Test seam: a function that the event check calls, once it has cleared EventPending and
// RetryRequest, with each line number it gets,
// so a test can trace the boundaries that call it, arm the next one or request a stop.
#pragma once

#include <cstdint>

namespace rt {

using EventObserver = void (*)(int32_t line);
void set_event_observer(EventObserver observer);

}  // namespace rt
