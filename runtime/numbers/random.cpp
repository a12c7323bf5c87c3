// The random numbers: one 24-bit linear congruential generator for the whole process, which
// starts from the same state in every run, so every run draws the same numbers.
#include <bit>
#include <cstdint>

#include "screen/numbers.h"
#include "screen/words.h"

namespace rt {

namespace {

constexpr uint32_t kStartState = 0x50000;
constexpr uint32_t kMultiplier = 16598013;
constexpr uint32_t kIncrement = 12820163;
constexpr uint32_t kStateMask = 0xFFFFFF;
constexpr float kOneOverRange = 0x1p-24f;  // 1 / 16,777,216

uint32_t generator_state = kStartState;

// One step: wrapping 32-bit arithmetic, kept to 24 bits. Odd increment and a multiplier one
// above a multiple of 4 give the full period of 2^24.
uint32_t next_state(uint32_t state) { return (state * kMultiplier + kIncrement) & kStateMask; }

// The state a negative argument sets: the low 24 bits of its bit pattern plus its top 8 bits.
uint32_t state_from_argument(float argument) {
  const uint32_t bits = std::bit_cast<uint32_t>(argument);
  return (bits & kStateMask) + (bits >> 24);
}

// The state as a fraction of the range; exact in single precision and always below 1.
float value_of(uint32_t state) { return static_cast<float>(state) * kOneOverRange; }

// Zero (of either sign) repeats the last value; a negative argument reseeds first; anything
// else advances: a positive argument, an absent one (it counts as 1) and a NaN, which is
// neither zero nor negative.
float random_value(float argument) {
  if (argument == 0.0f) return value_of(generator_state);
  if (argument < 0.0f) generator_state = state_from_argument(argument);
  generator_state = next_state(generator_state);
  return value_of(generator_state);
}

}  // namespace
}  // namespace rt

// The next random number; 0 with the state untouched while an error is pending.
float random_next(float argument, int32_t passed) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return 0.0f;
  return rt::random_value(passed == 0 ? 1.0f : argument);
}
