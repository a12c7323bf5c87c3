// The leak check of the sanitizer build. Every exit is _exit, which skips the check that
// LeakSanitizer makes at a normal exit, so the exit makes it itself; in a build without
// AddressSanitizer (and so without LeakSanitizer) it does nothing.
#pragma once

#if defined(__SANITIZE_ADDRESS__)
#define QUORLIN_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORLIN_LEAK_CHECK 1
#endif
#endif

#ifdef QUORLIN_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace host {

// The exit status to end with: the one given, or LeakSanitizer's own (23) when it found
// memory that nothing points at any more; it reports what it found on standard error.
inline int status_after_leak_check(int status) {
#ifdef QUORLIN_LEAK_CHECK
  constexpr int kLeakStatus = 23;
  if (__lsan_do_recoverable_leak_check() != 0) return kLeakStatus;
#endif
  return status;
}

}  // namespace host
