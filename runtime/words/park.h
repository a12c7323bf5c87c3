// Parking the program thread: it marks itself parked and never comes back.
#pragma once

#include <atomic>
#include <cstdint>

namespace rt {

// Thread-state bits that the supervisor waits for before it ends the process.
inline constexpr uint32_t kProgramParked = 1;
inline constexpr uint32_t kTimerStopped = 2;
extern std::atomic<uint32_t> ThreadState;

[[noreturn]] void park_program_thread();

// Test seam: called after the mark is set, in place of sleeping for ever; it must throw.
using ParkFn = void (*)();
void set_park(ParkFn fn);

}  // namespace rt
