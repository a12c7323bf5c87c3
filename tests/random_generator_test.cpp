// The generator behind random_next: its sequence from the start state, its arguments, its
// silence while an error is pending, its full period and what single states draw.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "runtime/errors/errors.h"
#include "screen/numbers.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

constexpr float kRange = 16777216.0f;
constexpr uint32_t kPeriod = 16'777'216;
constexpr int32_t kAbsent = 0;
constexpr int32_t kGiven = 1;

// The generator's state as its value shows it; an argument of 0 does not advance.
uint32_t current_state() { return static_cast<uint32_t>(random_next(0.0f, kGiven) * kRange); }

uint32_t next_state() { return static_cast<uint32_t>(random_next(0.0f, kAbsent) * kRange); }

// Whole parts exactly as the outline choice takes them: the product rounded to single first.
float x_of(float r) { return std::floor(r * 1000.0f); }
float y_of(float r) { return std::floor(r * 500.0f); }

using RandomTest = testing_support::RuntimeTest;

TEST_F(RandomTest, FirstStatesFromTheStartState) {
  EXPECT_EQ(current_state(), 0x50000u);
  for (uint32_t expected : {11'837'123u, 8'949'370u, 9'722'709u}) EXPECT_EQ(next_state(), expected);
}

TEST_F(RandomTest, FirstValueIsTheStateOverTheRange) {
  EXPECT_EQ(random_next(0.0f, kAbsent), 11837123.0f / kRange);
  EXPECT_NEAR(random_next(0.0f, kGiven), 0.7055475, 1e-7);
}

// Each row starts from the run's first state, 11,837,123, whose successor is 8,949,370.
struct ArgumentCase {
  const char* name;
  float argument;
  int32_t passed;
  uint32_t state_after;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const ArgumentCase kArgumentCases[] = {
    {"absent argument advances, whatever value is passed", -1.0f, kAbsent, 8'949'370},
    {"positive argument advances", 5.0f, kGiven, 8'949'370},
    {"zero repeats the current value", 0.0f, kGiven, 11'837'123},
    {"negative zero is zero", -0.0f, kGiven, 11'837'123},
    {"NaN is neither zero nor negative: advances", kNaN, kGiven, 8'949'370},
    {"negative NaN does not reseed either", -kNaN, kGiven, 8'949'370},
    // -1 has the bits 0xBF800000: state 0x800000 + 0xBF, then one step.
    {"negative argument reseeds from its bits", -1.0f, kGiven, 3'758'214},
    // 0xFFFFFF + 0xFE lies beyond 24 bits; the step keeps 24 of them.
    {"reseed sum beyond 24 bits", std::bit_cast<float>(0xFEFFFFFFu), kGiven, 1'036'236},
};

TEST_F(RandomTest, ArgumentCases) {
  for (const ArgumentCase& c : kArgumentCases) {
    SCOPED_TRACE(c.name);
    testing_support::reach_generator_state(11'837'123);
    ASSERT_EQ(current_state(), 11'837'123u);
    const float value = random_next(c.argument, c.passed);
    EXPECT_EQ(value, static_cast<float>(c.state_after) / kRange);
    EXPECT_EQ(current_state(), c.state_after);
  }
}

TEST_F(RandomTest, ReseedingWithTheSameArgumentRepeatsTheSequence) {
  const float first = random_next(-7.25f, kGiven);
  const float second = random_next(0.0f, kAbsent);
  next_state();
  EXPECT_EQ(random_next(-7.25f, kGiven), first);
  EXPECT_EQ(random_next(0.0f, kAbsent), second);
}

TEST_F(RandomTest, PendingErrorGivesZeroAndLeavesTheStateAlone) {
  rt::raise_error(rt::kErrIllegalFunctionCall);
  for (float argument : {0.0f, 1.0f, -1.0f}) {
    EXPECT_EQ(random_next(argument, kGiven), 0.0f);
    EXPECT_EQ(random_next(argument, kAbsent), 0.0f);
  }
  EXPECT_EQ(PendingError.load(), 5u);  // no error of its own either
  PendingError = 0;
  EXPECT_EQ(current_state(), 0x50000u);
  EXPECT_EQ(next_state(), 11'837'123u);
}

// Every state once before the start state comes back, and how many states pass the bounds of
// the outline choice.
TEST_F(RandomTest, FullPeriodVisitsEveryStateOnce) {
  std::vector<bool> seen(kPeriod);
  uint32_t x_within = 0;
  uint32_t y_within = 0;
  uint32_t steps = 0;
  uint32_t state;
  do {
    const float r = random_next(0.0f, kAbsent);
    state = static_cast<uint32_t>(r * kRange);
    ASSERT_FALSE(seen[state]) << "state " << state << " repeats after " << steps << " steps";
    seen[state] = true;
    ++steps;
    if (x_of(r) <= 640.0f) ++x_within;
    if (y_of(r) >= 50.0f && y_of(r) <= 200.0f) ++y_within;
  } while (state != 0x50000u);
  EXPECT_EQ(steps, kPeriod);
  EXPECT_EQ(x_within, 10'754'195u);
  EXPECT_EQ(y_within, 5'066'719u);
}

struct StateCase {
  uint32_t state;
  float x;
  float y;
};

// The ends of the range, and the states on either side of each bound of the outline choice.
// 10,754,195 gives the product 640.99997, which rounds to 641 in single precision.
const StateCase kStateCases[] = {
    {0, 0, 0},
    {16'777'215, 999, 499},
    {10'754'194, 640, 320},
    {10'754'195, 641, 320},
    {1'677'721, 99, 49},
    {1'677'722, 100, 50},
    {6'744'440, 401, 200},
    {6'744'441, 402, 201},
};

TEST_F(RandomTest, StateBoundaries) {
  for (const StateCase& c : kStateCases) {
    SCOPED_TRACE(c.state);
    testing_support::reach_generator_state(c.state);
    const float r = random_next(0.0f, kGiven);
    ASSERT_EQ(r * kRange, static_cast<float>(c.state));
    EXPECT_LT(r, 1.0f);
    EXPECT_EQ(x_of(r), c.x);
    EXPECT_EQ(y_of(r), c.y);
  }
}

}  // namespace
