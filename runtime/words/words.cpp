// The shared runtime words.
#include "screen/words.h"

// Defines the words that the threads share, which start at zero: nothing pending or asked.
std::atomic<int32_t> EventPending{0};
std::atomic<int32_t> RetryRequest{0};
std::atomic<uint32_t> PendingError{0};
std::atomic<uint8_t> PauseFlag{0};
std::atomic<uint8_t> StopRequest{0};
std::atomic<uint8_t> EndRequest{0};
