// The straightforward generator: one call per number, the state stepped at every call.
#include <bit>

#include "screen/words.h"
#include "tests/support/straightforward_ops.h"

namespace baseline {

namespace {

uint32_t generator_state = 0x50000;

}  // namespace

float random_next(float argument, int32_t passed) {
  if (PendingError.load(std::memory_order_relaxed) != 0) return 0.0f;
  if (passed == 0) argument = 1.0f;
  if (argument == 0.0f) return static_cast<float>(generator_state) * 0x1p-24f;
  if (argument < 0.0f) {
    const uint32_t bits = std::bit_cast<uint32_t>(argument);
    generator_state = (bits & 0xFFFFFF) + (bits >> 24);
  }
  generator_state = (generator_state * 16598013u + 12820163u) & 0xFFFFFF;
  return static_cast<float>(generator_state) * 0x1p-24f;
}

}  // namespace baseline
