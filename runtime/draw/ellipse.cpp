// The step count and the turn of the ellipse walk. The angle step is kept as a double and its
// sine and cosine come from the library; for the step counts of small circles they are
// looked up in a table filled once at start by the very same calls.
#include "runtime/draw/ellipse.h"

#include <array>
#include <cassert>
#include <cmath>

#include "runtime/draw/turn.h"

namespace rt {

namespace {

// Step counts with a ready turn: radii up to about 160 pixels.
constexpr int64_t kTabledSteps = 256;

// The turn for a step count, from the library.
Turn computed_turn(int64_t steps) {
  const double delta = static_cast<double>(static_cast<long double>(kPi / 2) / steps);
  return {std::cos(delta), std::sin(delta)};
}

// Turns for 1 to kTabledSteps steps; entry 0 is unused.
std::array<Turn, kTabledSteps + 1> turn_table() {
  std::array<Turn, kTabledSteps + 1> table{};
  for (int64_t steps = 1; steps <= kTabledSteps; ++steps) table[steps] = computed_turn(steps);
  return table;
}

const std::array<Turn, kTabledSteps + 1> kTurns = turn_table();

}  // namespace

// 2π·r0 / 4 in extended precision is (2π / 4)·r0: scaling by a power of two is exact. The
// sum in doubles and the extended one lie within 2^-52 (2·r0 + 2) of the exact value, so a
// margin of 2^-50 (r0 + 1), formed alongside the sum, decides as truncate_product_plus does;
// when its ends agree, the sum's own truncation (fewer operations to wait on) is theirs.
int64_t quarter_steps(double r0) {
  assert(0 <= r0 && r0 <= 0x1p40);
  const double sum = kTwoPi / 4 * r0 + 0.5;
  const double margin = (r0 + 1.0) * 0x1p-50;
  if (static_cast<int64_t>(sum - margin) == static_cast<int64_t>(sum + margin))
    return static_cast<int64_t>(sum);
  return truncate_extended(static_cast<long double>(kTwoPi / 4) * r0 + 0.5);
}

const Turn& turn_for(int64_t steps, Turn& room) {
  assert(steps >= 1);
  if (steps <= kTabledSteps) return kTurns[steps];
  room = computed_turn(steps);
  return room;
}

}  // namespace rt
