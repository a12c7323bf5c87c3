// The seconds timer read through an injected process clock: the base arithmetic, the steps of
// 1/18.2 s, the narrowing to single, the accuracy argument and its error.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "runtime/errors/errors.h"
#include "runtime/numbers/timer_base.h"
#include "runtime/numbers/timer_clock.h"
#include "screen/numbers.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

uint32_t clock_now = 0;
int clock_reads = 0;

uint32_t injected_clock() {
  ++clock_reads;
  return clock_now;
}

class TimerTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::set_timer_clock(injected_clock);
    clock_reads = 0;
    rt::TheTimerBase = {0, 0};
  }

  // The reading ms milliseconds after midnight, with a base at midnight.
  static double reading_at(uint32_t ms) {
    clock_now = ms;
    return timer_seconds(0.0, 0);
  }
};

// n timer steps as the timer shows them: n / 18.2 narrowed to single.
float steps(uint32_t n) { return static_cast<float>(n / 18.2); }

struct StepCase {
  uint32_t ms;
  uint32_t steps;
};

// The steps are centred on the readings; halves (ms mod 5000 = 2500) go to the even step; the
// last 27 ms of the day read 86400, and midnight reads 0 again.
const StepCase kStepCases[] = {
    {0, 0},
    {27, 0},
    {28, 1},
    {82, 1},
    {83, 2},
    {2'500, 46},
    {7'500, 136},
    {12'500, 228},
    {36'000'000, 655'200},
    {86'399'972, 1'572'479},
    {86'399'973, 1'572'480},
    {86'399'999, 1'572'480},
};

TEST_F(TimerTest, ReadingsInStepsOfOneOver18Point2) {
  for (const StepCase& c : kStepCases) {
    SCOPED_TRACE(c.ms);
    const double reading = reading_at(c.ms);
    EXPECT_EQ(reading, steps(c.steps));
    EXPECT_EQ(reading, static_cast<double>(static_cast<float>(reading)));  // already single
  }
  EXPECT_EQ(reading_at(28), 0.054945055f);
  EXPECT_EQ(reading_at(86'399'973), 86400.0);
}

struct BaseCase {
  const char* name;
  rt::TimerBase base;
  uint32_t clock;
  uint32_t ms_of_day;
};

const BaseCase kBaseCases[] = {
    {"the base's time of day at the base instant", {1'234, 36'000'000}, 1'234, 36'000'000},
    {"counts on from the base", {1'234, 36'000'000}, 1'234 + 65'934, 36'065'934},
    {"wraps to 0 at the midnight that the base predicts", {500, 86'000'000}, 500 + 800'000,
     400'000},
    {"a process clock that passes 2^32 counts on", {4'294'967'000u, 0}, 200, 496},
    {"the sum wraps at 2^32 before the day", {0, 86'000'000}, 4'294'967'295u, 85'999'999},
};

TEST_F(TimerTest, MillisecondsOfTheDayFromTheBase) {
  for (const BaseCase& c : kBaseCases) {
    SCOPED_TRACE(c.name);
    rt::TheTimerBase = c.base;
    clock_now = c.clock;
    const double reading = timer_seconds(0.0, 0);
    rt::TheTimerBase = {0, 0};
    EXPECT_EQ(reading, reading_at(c.ms_of_day));
  }
}

// Every millisecond of the day against the same reading formed in doubles:
// ms / 1000, times 18.2, rounded half to even, over 18.2, narrowed to single.
TEST_F(TimerTest, WholeDayAgreesWithTheDoubleRoute) {
  for (uint32_t ms = 0; ms < 86'400'000; ++ms) {
    const double n = std::nearbyint(ms / 1000.0 * 18.2);
    const double expected = static_cast<float>(n / 18.2);
    clock_now = ms;
    if (timer_seconds(0.0, 0) != expected) FAIL() << "ms " << ms;
  }
}

TEST_F(TimerTest, PendingErrorGivesZeroWithoutReadingTheClock) {
  rt::raise_error(rt::kErrIllegalFunctionCall);
  clock_now = 36'000'000;
  EXPECT_EQ(timer_seconds(0.0, 0), 0.0);
  EXPECT_EQ(timer_seconds(1.0, 1), 0.0);
  EXPECT_EQ(timer_seconds(-1.0, 1), 0.0);
  EXPECT_EQ(clock_reads, 0);
  EXPECT_EQ(PendingError.load(), 5u);
}

struct AccuracyCase {
  double accuracy;
  uint32_t ms;
  double expected;
};

// Steps of the accuracy in seconds, halves to even, not narrowed to single.
const AccuracyCase kAccuracyCases[] = {
    {0.5, 1'250, 1.0},
    {0.5, 1'750, 2.0},
    {0.1, 100, 0.1},
    {1.0, 45'296'789, 45'297.0},
    {0.001, 45'296'789, 45'296'789 * 0.001},
    // Steps too fine to count in a double leave the seconds as they are.
    {std::numeric_limits<double>::denorm_min(), 1'234, 1.234},
};

TEST_F(TimerTest, AccuracyGivesStepsOfThatSize) {
  for (const AccuracyCase& c : kAccuracyCases) {
    SCOPED_TRACE(c.accuracy);
    clock_now = c.ms;
    EXPECT_EQ(timer_seconds(c.accuracy, 1), c.expected);
  }
  EXPECT_EQ(PendingError.load(), 0u);
}

TEST_F(TimerTest, AccuracyNotAPositiveNumberIsError5) {
  for (double accuracy : {0.0, -0.0, -1.0, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(accuracy);
    clock_now = 36'000'000;
    EXPECT_EQ(timer_seconds(accuracy, 1), 0.0);
    EXPECT_EQ(PendingError.load(), 5u);
    EXPECT_EQ(EventPending.load(), 1);
    PendingError = 0;
    EventPending = 0;
  }
  EXPECT_EQ(clock_reads, 0);
  // Without the passed flag the accuracy is ignored, whatever its value.
  clock_now = 36'000'000;
  EXPECT_EQ(timer_seconds(-1.0, 0), 36000.0);
  EXPECT_EQ(PendingError.load(), 0u);
}

}  // namespace
