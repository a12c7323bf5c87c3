// The runtime words that the main routine and the other threads share.
// Each is read and written whole; none is guarded by a lock.
#pragma once

#include <atomic>
#include <cstdint>

// Nonzero asks for the event check at the next statement boundary.
extern std::atomic<int32_t> EventPending;
// Nonzero after an event check asks for the statement just run to be run again.
extern std::atomic<int32_t> RetryRequest;
// The number of the error raised and not yet reported; 0 when none.
extern std::atomic<uint32_t> PendingError;
// Bit 0 set while the program is paused.
extern std::atomic<uint8_t> PauseFlag;
// Set by the supervisor when it is about to end the process: the program thread parks.
extern std::atomic<uint8_t> StopRequest;
// Asks the supervisor to end the process.
extern std::atomic<uint8_t> EndRequest;
