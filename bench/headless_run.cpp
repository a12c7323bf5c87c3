// Runs the main routine with no window, from its set-up to the key wait's label line, and
// prints what the measured part (lines 3 to 45) leaves behind: the time it took, the
// printed result, and the page (as the end time is read), cells, cursors and generator
// state, one "name value" line each. The whole-run benchmark starts this program once built with
// the runtime's operations and once with the straightforward forms, and compares the two reports.
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "driver/variables.h"
#include "runtime/events/event_observer.h"
#include "runtime/host/process.h"
#include "runtime/numbers/timer_base.h"
#include "runtime/numbers/timer_clock.h"
#include "runtime/page/page.h"
#include "runtime/words/park.h"
#include "screen/numbers.h"
#include "screen/program.h"
#include "screen/text.h"
#include "screen/words.h"

namespace {

// Thrown in place of parking the program thread, to leave the routine at the key wait.
struct Parked {};

// 10:00:00 local time at the base, so that no run passes midnight.
constexpr uint32_t kTimeOfDayAtBase = 36'000'000;

int clock_reads = 0;
std::chrono::steady_clock::time_point measured_start, measured_end;
uint64_t page_at_end_time = 0;
uint64_t drawing_rows_at_end_time = 0;

// The banner lines lie above this pixel row; below it only the measured part draws.
constexpr size_t kFirstDrawingRow = 24;

uint64_t hash_bytes(const void* data, size_t size, uint64_t hash = 14695981039346656037ull);

// The process clock; its second reading is line 45's end time, after which every boundary
// is watched.
uint32_t clock_that_arms_at_the_end() {
  const uint32_t now = host::process_clock_ms();
  if (++clock_reads == 1) {
    measured_start = std::chrono::steady_clock::now();
  } else {
    measured_end = std::chrono::steady_clock::now();
    // The page as the measured part leaves it, before the result line is printed on it.
    const rt::Page& page = *rt::TheScreen.write_page;
    page_at_end_time = hash_bytes(page.pixels.data(), page.pixels.size());
    const size_t drawing_start = kFirstDrawingRow * page.width;
    drawing_rows_at_end_time =
        hash_bytes(page.pixels.data() + drawing_start, page.pixels.size() - drawing_start);
    EventPending = 1;
  }
  return now;
}

// From the end time on: stops the routine at line 46, the key wait's label line.
void stop_at_the_key_wait(int32_t line) {
  if (line == 46) StopRequest = 1;
  EventPending = 1;
}

// FNV-1a over a byte range.
uint64_t hash_bytes(const void* data, size_t size, uint64_t hash) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

// Reports a single by its bit pattern too, so that the comparison is of bits.
void report_single(const char* name, float value) {
  uint32_t bits;
  static_assert(sizeof bits == sizeof value);
  __builtin_memcpy(&bits, &value, sizeof bits);
  std::printf("%s %.9g 0x%08x\n", name, value, bits);
}

void report() {
  const rt::Page& page = *rt::TheScreen.write_page;
  const double seconds = std::chrono::duration<double>(measured_end - measured_start).count();
  const float start = *driver::cells[driver::kStartTime];
  const float end = *driver::cells[driver::kEndTime];
  std::printf("seconds %.3f\n", seconds);
  report_single("result", static_cast<float>(static_cast<long double>(end) - start));
  std::printf("page_mode %d\n", page.mode);
  std::printf("page_hash_at_end_time %016llx\n", static_cast<unsigned long long>(page_at_end_time));
  std::printf("drawing_rows_hash %016llx\n",
              static_cast<unsigned long long>(drawing_rows_at_end_time));
  // The final page holds the result line, whose figure is the run's own time.
  std::printf("final_page_hash %016llx\n",
              static_cast<unsigned long long>(hash_bytes(page.pixels.data(), page.pixels.size())));
  for (int c = driver::kOuterCounter; c < driver::kEndTime; ++c) {
    char name[16];
    std::snprintf(name, sizeof name, "cell_%d", c + 1);
    report_single(name, *driver::cells[c]);
  }
  report_single("cursor_x", page.cursor_x);
  report_single("cursor_y", page.cursor_y);
  std::printf("last_colour %u\n", page.last_colour);
  std::printf("text_cursor %d %d\n", page.cursor_row, page.cursor_column);
  std::printf("temporaries_next_free %u\n", TemporaryTexts.next_free);
  std::printf("generator_state %u\n", static_cast<uint32_t>(random_next(0.0f, 1) * 16777216.0f));
  std::printf("pending_error %u\n", PendingError.load());
  std::printf("clock_reads %d\n", clock_reads);
}

}  // namespace

int main() {
  rt::install_single_page(rt::make_text_screen());
  rt::TheTimerBase = {host::process_clock_ms(), kTimeOfDayAtBase};
  rt::set_timer_clock(clock_that_arms_at_the_end);
  rt::set_event_observer(stop_at_the_key_wait);
  rt::set_park([] { throw Parked{}; });
  try {
    main_routine();
  } catch (const Parked&) {
  }
  report();
  return 0;
}
