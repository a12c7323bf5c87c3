// The measurement loops of the main routine with the real runtime and no window: the counters
// of the three counted loops, the outline choice inside the outer loop, an error pending when
// the outer loop starts, and the end time and result line after the last iteration.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <thread>
#include <vector>

#include "driver/variables.h"
#include "runtime/errors/errors.h"
#include "runtime/events/event_observer.h"
#include "runtime/keyboard/ring.h"
#include "runtime/numbers/timer_base.h"
#include "runtime/numbers/timer_clock.h"
#include "screen/numbers.h"
#include "screen/program.h"
#include "screen/words.h"
#include "tests/support/driver_fixture.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::Parked;
using testing_support::shown_boxes;
using testing_support::text_row;

struct Outline {
  std::array<float, 5> x;
  std::array<float, 5> y;
  bool operator==(const Outline&) const = default;
};

float cell(driver::Cell c) { return *driver::cells[c]; }

Outline corner_cells() {
  return {{cell(driver::kX1), cell(driver::kX2), cell(driver::kX3), cell(driver::kX4),
           cell(driver::kX5)},
          {cell(driver::kY1), cell(driver::kY2), cell(driver::kY3), cell(driver::kY4),
           cell(driver::kY5)}};
}

uint32_t generator_state() { return static_cast<uint32_t>(random_next(0.0f, 1) * 16777216.0f); }

// A model of the outline choice that does not use random_next: the generator's step and the
// draws written out, to know the state and the corners after a number of accepted outlines.
struct ModelEnd {
  uint32_t state;
  Outline last;
};

ModelEnd model_outlines(int count) {
  uint32_t state = 0x50000;
  Outline o{};
  const auto draw = [&state](float scale) {
    state = (state * 16598013u + 12820163u) & 0xFFFFFFu;
    return std::floor(static_cast<float>(state) / 16777216.0f * scale);
  };
  for (int accepted = 0; accepted < count;) {
    for (float& x : o.x) x = draw(1000.0f);
    for (float& y : o.y) y = draw(500.0f);
    bool passes = true;
    for (float y : o.y) passes = passes && y >= 50.0f && y <= 200.0f;
    for (float x : o.x) passes = passes && x <= 640.0f;
    if (passes) ++accepted;
  }
  return {state, o};
}

struct Boundary {
  int32_t line;
  float outer;
  float draw;
  float delay;
};

std::vector<Boundary> trace;
Outline corners_at_first_draw{};

// Traces every boundary with the three counters; keeps the outline that the draw loop gets
// first; stops the routine when the outer loop starts its second iteration.
void trace_first_iteration(int32_t line) {
  trace.push_back({line, cell(driver::kOuterCounter), cell(driver::kDrawCounter),
                   cell(driver::kDelayCounter)});
  if (line == 29 && cell(driver::kDrawCounter) == 1.0f) corners_at_first_draw = corner_cells();
  if (line == 7 && cell(driver::kOuterCounter) == 2.0f) StopRequest = 1;
  EventPending = 1;
}

// The two timer readings of a run: 10:00:00.000 and 1,200 steps later.
constexpr uint32_t kStartMs = 36'000'000;
constexpr uint32_t kEndMs = 36'065'934;
int clock_reads = 0;

// The clock arms the event check once it gives the end time, so that the run is watched
// from line 45 on and not before.
uint32_t clock_that_arms_at_the_end() {
  if (++clock_reads == 1) return kStartMs;
  EventPending = 1;
  return kEndMs;
}

struct AtTheEnd {
  std::vector<int32_t> lines;
  float outer = -1, draw = -1, delay = -1;
  uint32_t state = 0;
  Outline corners{};
};
AtTheEnd at_the_end;
std::vector<float> outer_at_line_7;

// From the end time on: notes the counters, the generator state and the corners at the first
// check of line 45, and stops the routine at the key wait's label line.
void watch_the_end(int32_t line) {
  if (line == 7) outer_at_line_7.push_back(cell(driver::kOuterCounter));
  if (line < 45) return;
  if (at_the_end.lines.empty()) {
    at_the_end.outer = cell(driver::kOuterCounter);
    at_the_end.draw = cell(driver::kDrawCounter);
    at_the_end.delay = cell(driver::kDelayCounter);
    at_the_end.state = generator_state();
    at_the_end.corners = corner_cells();
  }
  at_the_end.lines.push_back(line);
  if (line == 46) StopRequest = 1;
  EventPending = 1;
}

class DriverMeasurementTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    rt::install_single_page(rt::make_text_screen());
    trace.clear();
    corners_at_first_draw = {};
    clock_reads = 0;
    at_the_end = {};
    outer_at_line_7.clear();
    rt::TheTimerBase = {0, 0};
    rt::set_timer_clock(clock_that_arms_at_the_end);
  }
  void TearDown() override {
    testing_support::forget_routine_state();
    RuntimeTest::TearDown();
  }

  // Runs the routine on its own thread until it parks.
  static void run_until_parked() {
    std::thread program([] {
      try {
        main_routine();
      } catch (const Parked&) {
      }
    });
    program.join();
  }

  // Indices of the trace entries of a line.
  static std::vector<size_t> visits_of(int32_t line) {
    std::vector<size_t> found;
    for (size_t i = 0; i < trace.size(); ++i)
      if (trace[i].line == line) found.push_back(i);
    return found;
  }

  // The lines of the trace entries from first to last, both included.
  static std::vector<int32_t> lines_between(size_t first, size_t last) {
    std::vector<int32_t> lines;
    for (size_t i = first; i <= last; ++i) lines.push_back(trace[i].line);
    return lines;
  }
};

TEST_F(DriverMeasurementTest, LoopCountersThroughTheFirstIteration) {
  rt::set_event_observer(trace_first_iteration);
  EventPending = 1;
  run_until_parked();

  // The outline choice: 3,763 attempts pass line 8, and the outer counter stays at 1.
  const std::vector<size_t> label = visits_of(8);
  EXPECT_EQ(label.size(), 3'763u);
  const std::vector<size_t> draws = visits_of(29);
  ASSERT_EQ(draws.size(), 1'000u);
  for (size_t i = label.front(); i < draws.front(); ++i) ASSERT_EQ(trace[i].outer, 1.0f) << i;
  EXPECT_EQ(corners_at_first_draw,
            (Outline{{467, 163, 189, 205, 564}, {102, 160, 145, 55, 199}}));

  // The draw loop: its counter from 1 to 1000 at line 29; the last pass leaves to line 36
  // without another check of line 29.
  for (size_t n = 0; n < draws.size(); ++n) ASSERT_EQ(trace[draws[n]].draw, n + 1.0f) << n;
  const std::vector<size_t> delays = visits_of(36);
  ASSERT_EQ(delays.size(), 7'000u);
  EXPECT_EQ(lines_between(draws.back(), delays.front()),
            (std::vector<int32_t>{29, 30, 31, 32, 33, 34, 36}));
  EXPECT_EQ(trace[delays.front()].draw, 1001.0f);
  EXPECT_EQ(trace[delays.front()].delay, 1.0f);

  // The delay loop: 1 to 7000 at line 36, one circle each, then line 39 with 7001.
  for (size_t n = 0; n < delays.size(); ++n) ASSERT_EQ(trace[delays[n]].delay, n + 1.0f) << n;
  EXPECT_EQ(visits_of(37).size(), 7'000u);
  const std::vector<size_t> erase = visits_of(39);
  ASSERT_EQ(erase.size(), 1u);
  EXPECT_EQ(lines_between(delays.back(), erase.front()), (std::vector<int32_t>{36, 37, 39}));
  EXPECT_EQ(trace[erase.front()].delay, 7001.0f);
  EXPECT_EQ(trace[erase.front()].draw, 1001.0f);

  // The erase, the loop end of line 44 without a check, and the second iteration at line 7.
  EXPECT_EQ(lines_between(erase.front(), trace.size() - 1),
            (std::vector<int32_t>{39, 40, 41, 42, 43, 7}));
  EXPECT_EQ(trace.back().outer, 2.0f);
}

// A redo asked for at the boundary of line 29 starts the draw loop over at 1.
TEST_F(DriverMeasurementTest, RedoAtTheDrawLoopLineStartsTheLoopOver) {
  rt::set_event_observer([](int32_t line) {
    trace.push_back({line, 0, cell(driver::kDrawCounter), 0});
    if (line == 29 && cell(driver::kDrawCounter) == 500.0f && visits_of(29).size() == 500)
      RetryRequest = 1;
    if (line == 36) StopRequest = 1;
    EventPending = 1;
  });
  EventPending = 1;
  run_until_parked();
  const std::vector<size_t> draws = visits_of(29);
  ASSERT_EQ(draws.size(), 1'500u);
  EXPECT_EQ(trace[draws[499]].draw, 500.0f);
  EXPECT_EQ(trace[draws[500]].draw, 1.0f);
  EXPECT_EQ(trace[draws.back()].draw, 1000.0f);
  EXPECT_EQ(trace.back().line, 36);
  EXPECT_EQ(trace.back().draw, 1001.0f);
}

// The whole measurement, watched only from the end time on.
TEST_F(DriverMeasurementTest, FullRunCountersAndResultLineAtLineFortyFive) {
  rt::set_event_observer(watch_the_end);
  run_until_parked();

  EXPECT_EQ(clock_reads, 2);
  EXPECT_EQ(at_the_end.lines, (std::vector<int32_t>{45, 45, 45, 46}));
  EXPECT_EQ(at_the_end.outer, 10001.0f);
  EXPECT_EQ(at_the_end.draw, 1001.0f);
  EXPECT_EQ(at_the_end.delay, 7001.0f);
  // Exactly 10,000 outlines were chosen: the generator stands where the model's 10,000th
  // acceptance leaves it, and the corners hold the last outline.
  EXPECT_EQ(at_the_end.state, model_outlines(10'000).state);
  EXPECT_EQ(at_the_end.corners, (Outline{{503, 381, 561, 15, 354}, {87, 195, 73, 170, 157}}));
  EXPECT_EQ(cell(driver::kStartTime), 36000.0f);
  EXPECT_EQ(cell(driver::kEndTime), 36065.93359375f);

  const rt::Page& page = *rt::TheScreen.write_page;
  EXPECT_EQ(text_row(page, 4), "");
  EXPECT_EQ(text_row(page, 5), "Result:  65.93359");  // the trailing blank reads as none
  EXPECT_EQ(page.cursor_row, 6);
  EXPECT_TRUE(shown_boxes.empty());
}

// An error left pending after line 6's check: the outer loop's start skips the counter, the
// error is reported at line 7, and after Yes the body runs once with the counter's old value
// 0 before the loop end counts from 1 to 10000: 10,001 bodies in all.
TEST_F(DriverMeasurementTest, FullRunErrorPendingAtTheOuterLoopStartRunsTheBody10001Times) {
  rt::set_event_observer([](int32_t line) {
    watch_the_end(line);
    if (line < 6) EventPending = 1;
  });
  rt::set_event_return_observer([](int32_t line) {
    if (line == 6) rt::raise_error(rt::kErrIllegalFunctionCall);
  });
  EventPending = 1;
  run_until_parked();

  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].caption, "Unhandled Error #5");
  EXPECT_EQ(shown_boxes[0].text, "Line: 7 (in main module)\nIllegal function call\nContinue?");
  EXPECT_EQ(outer_at_line_7, (std::vector<float>{0.0f}));

  const ModelEnd model = model_outlines(10'001);
  EXPECT_EQ(at_the_end.outer, 10001.0f);
  EXPECT_EQ(at_the_end.state, model.state);
  EXPECT_EQ(at_the_end.corners, model.last);
  EXPECT_EQ(at_the_end.lines, (std::vector<int32_t>{45, 45, 45, 46}));
}

// A key waits from each check of line 46 on, so line 48 would fall through to the end; line
// 47's check leaves an error pending each time, so line 48 takes its jump and reports it
// there: after Yes the wait goes on at line 46, after No the routine parks.
TEST_F(DriverMeasurementTest, FullRunErrorPendingAtLineFortyEightGoesBackToFortySix) {
  testing_support::box_answers = {6, 7};  // Yes, then No
  rt::set_event_observer([](int32_t line) {
    trace.push_back({line, 0, 0, 0});
    if (line == 46) rt::key_push('a', 0x1E);
    EventPending = 1;
  });
  rt::set_event_return_observer([](int32_t line) {
    if (line == 47) rt::raise_error(rt::kErrIllegalFunctionCall);
  });
  run_until_parked();

  std::vector<int32_t> lines;
  for (const Boundary& b : trace) lines.push_back(b.line);
  EXPECT_EQ(lines, (std::vector<int32_t>{45, 45, 45, 46, 47, 48, 46, 47, 48}));
  ASSERT_EQ(shown_boxes.size(), 2u);
  for (const testing_support::ShownBox& box : shown_boxes)
    EXPECT_EQ(box.text, "Line: 48 (in main module)\nIllegal function call\nContinue?");
  EXPECT_EQ(driver::key_text->length, 1);
  EXPECT_EQ(EndRequest.load(), 1);
}

}  // namespace
