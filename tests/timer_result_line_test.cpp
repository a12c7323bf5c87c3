// Result lines from two timer readings: the start and end times through the injected clock
// and the base, the elapsed value formed as the main routine forms it, and the line's text
// "Result: " + number text + " ".
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "runtime/numbers/timer_base.h"
#include "runtime/numbers/timer_clock.h"
#include "screen/numbers.h"
#include "screen/text.h"
#include "tests/support/runtime_fixture.h"

namespace {

uint32_t clock_now = 0;
uint32_t injected_clock() { return clock_now; }

constexpr uint32_t kBaseClock = 2'750;  // process clock at the base instant

struct ResultCase {
  const char* name;
  uint32_t start_of_day_ms;
  uint32_t run_ms;
  float start_time;
  float end_time;
  float elapsed;
  const char* line;
};

const ResultCase kResultCases[] = {
    {"1,200 steps from 10:00:00.000", 36'000'000, 65'934, 36000.0f, 36065.93359375f,
     65.93359375f, "Result:  65.93359 "},
    {"00:02:00.000 to 00:02:45.678", 120'000, 45'678, 120.0f, 165.659348f, 45.659348f,
     "Result:  45.65935 "},
    {"08:00:00.000 to 10:00:00.000", 28'800'000, 7'200'000, 28800.0f, 36000.0f, 7200.0f,
     "Result:  7200 "},
    {"12:34:56.789 to 14:05:28.889", 45'296'789, 5'432'100, 45296.8125f, 50728.90234375f,
     5432.08984375f, "Result:  5432.09 "},
    {"past midnight: 23:53:20.000 to 00:06:40.000", 86'000'000, 800'000, 86000.0f, 400.0f,
     -85600.0f, "Result: -85600 "},
    {"start and end in the same step", 36'000'000, 10, 36000.0f, 36000.0f, 0.0f,
     "Result:  0 "},
    {"one step at the start of the day", 0, 55, 0.0f, 0.054945055f, 0.054945055f,
     "Result:  5.494506E-02 "},
    {"one step at 11:06:40.000", 40'000'000, 55, 40000.0f, 40000.0546875f, 0.0546875f,
     "Result:  .0546875 "},
    {"started in the last 27 ms of the day, ended at 00:00:29.980", 86'399'973, 30'007,
     86400.0f, 30.0f, -86370.0f, "Result: -86370 "},
    {"24 hours and 60 seconds from 08:20:00.000", 30'000'000, 86'460'000, 30000.0f, 30060.0f,
     60.0f, "Result:  60 "},
};

// A timer reading stored into a cell, as lines 3 and 45 store it.
float read_timer_at(uint32_t clock) {
  clock_now = clock;
  return static_cast<float>(timer_seconds(0.0, 0));
}

// The number text joined to the blank, as the third statement of line 45 builds it.
std::string result_line(float elapsed) {
  TextValue* joined = text_concat(single_to_text(elapsed), text_from_cstring(" "));
  std::string line = "Result: " + std::string(reinterpret_cast<char*>(joined->chars),
                                              static_cast<size_t>(joined->length));
  text_release_temporaries(1, 0);
  return line;
}

class ResultLineTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::set_timer_clock(injected_clock);
  }
};

TEST_F(ResultLineTest, LinesFromTheTimerReadings) {
  for (const ResultCase& c : kResultCases) {
    SCOPED_TRACE(c.name);
    rt::TheTimerBase = {kBaseClock, c.start_of_day_ms};
    const float start_time = read_timer_at(kBaseClock);
    const float end_time = read_timer_at(kBaseClock + c.run_ms);
    EXPECT_EQ(start_time, c.start_time);
    EXPECT_EQ(end_time, c.end_time);
    // The exact difference of the two singles, rounded once to single.
    const float elapsed = static_cast<float>(static_cast<long double>(end_time) -
                                             static_cast<long double>(start_time));
    EXPECT_EQ(elapsed, c.elapsed);
    EXPECT_EQ(result_line(elapsed), c.line);
    EXPECT_EQ(TemporaryTexts.next_free, 1u);
  }
}

}  // namespace
