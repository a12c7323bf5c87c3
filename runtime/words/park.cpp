// Parking: sleep in 16 ms steps until the stop request comes, then for the rest of the process.
#include "runtime/words/park.h"

#include "runtime/host/process.h"
#include "screen/words.h"

namespace rt {

std::atomic<uint32_t> ThreadState{0};

namespace {
std::atomic<ParkFn> park_replacement{nullptr};
constexpr uint32_t kParkStepMs = 16;
}  // namespace

void park_program_thread() {
  ThreadState.fetch_or(kProgramParked);
  if (ParkFn fn = park_replacement.load()) fn();
  while (StopRequest.load() == 0) host::sleep_ms(kParkStepMs);
  for (;;) host::sleep_ms(kParkStepMs);
}

void set_park(ParkFn fn) { park_replacement.store(fn); }

}  // namespace rt
