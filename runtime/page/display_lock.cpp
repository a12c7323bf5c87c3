// Taking the display page from the frame builder while the pages are swapped.
#include "runtime/page/display_lock.h"

#include "runtime/host/process.h"
#include "runtime/page/page.h"

namespace rt {

DisplayHold::DisplayHold() : held_(TheScreen.supervisor_started.load()) {
  if (!held_) return;
  int32_t expected = kLockFree;
  TheScreen.display_lock.compare_exchange_strong(expected, kLockRequested);
  while (TheScreen.display_lock.load(std::memory_order_acquire) != kLockGranted)
    host::yield_slice();
}

DisplayHold::~DisplayHold() {
  if (held_) TheScreen.display_lock.store(kLockFree, std::memory_order_release);
}

}  // namespace rt
