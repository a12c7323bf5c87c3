#include "tests/support/driver_fixture.h"

#include <thread>

#include "driver/variables.h"
#include "runtime/events/event_observer.h"
#include "runtime/page/page.h"
#include "screen/program.h"
#include "screen/text.h"
#include "screen/words.h"

namespace testing_support {

std::vector<Boundary> DriverTest::boundaries;
void (*DriverTest::at_boundary)(int32_t line) = nullptr;

namespace {

int32_t stop_line = 0;

// Sees every boundary: traces it, re-arms the check and stops the routine at stop_line.
void trace_boundary(int32_t line) {
  DriverTest::boundaries.push_back({line, TemporaryTexts.next_free});
  if (DriverTest::at_boundary != nullptr) DriverTest::at_boundary(line);
  if (line == stop_line) StopRequest = 1;
  EventPending = 1;
}

}  // namespace

void DriverTest::SetUp() {
  RuntimeTest::SetUp();
  rt::install_single_page(rt::make_text_screen());
  boundaries.clear();
  at_boundary = nullptr;
  rt::set_event_observer(trace_boundary);
}

void forget_routine_state() {
  // The cells' blocks are never freed; kept here, the leak checker sees them in use.
  static auto* kept_cells = new std::vector<float*>;
  for (float*& cell : driver::cells) {
    kept_cells->push_back(cell);
    cell = nullptr;
  }
  if (driver::key_text != nullptr) text_free(driver::key_text);
  driver::key_text = nullptr;
}

void DriverTest::TearDown() {
  forget_routine_state();
  RuntimeTest::TearDown();
}

void DriverTest::run_until(int32_t line) {
  stop_line = line;
  EventPending = 1;
  std::thread program([] {
    try {
      main_routine();
    } catch (const Parked&) {
    }
  });
  program.join();
}

std::vector<int32_t> DriverTest::lines() const {
  std::vector<int32_t> result;
  for (const Boundary& b : boundaries) result.push_back(b.line);
  return result;
}

}  // namespace testing_support
