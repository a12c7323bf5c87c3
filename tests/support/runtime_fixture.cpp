/*
 * Puts the runtime into a known state around each test and reads results back from the page. SetUp
 * swaps parking, process exit and message boxes for substitutes that throw or record, then
 * installs a fresh page; TearDown hands over to restore_runtime_state, which undoes that and the
 * rest of the shared state. The runtime's words, seams and screen are globals, so whatever a test
 * leaves set would reach the next one. page() dereferences the write page and is usable only
 * between SetUp and TearDown.
 */
#include "tests/support/runtime_fixture.h"

#include <bit>

#include "runtime/cells/cells.h"
#include "runtime/chain/chain_folder.h"
#include "runtime/chain/command_line.h"
#include "runtime/events/event_observer.h"
#include "runtime/files/files.h"
#include "runtime/host/files.h"
#include "runtime/host/message_box.h"
#include "runtime/host/process.h"
#include "runtime/keyboard/ring.h"
#include "runtime/numbers/timer_base.h"
#include "runtime/numbers/timer_clock.h"
#include "runtime/print/font.h"
#include "runtime/title/title.h"
#include "runtime/words/park.h"
#include "screen/numbers.h"
#include "screen/text.h"
#include "screen/words.h"

namespace testing_support {

std::vector<ShownBox> shown_boxes;
std::deque<int> box_answers;

namespace {

int record_box(const char* caption, const char* text, uint32_t style) {
  // ShownBox holds strings, so the texts are copied and the caller's buffers need not outlive the
  // call.
  shown_boxes.push_back({caption, text, style});
  if (box_answers.empty()) return 6;
  const int answer = box_answers.front();
  box_answers.pop_front();
  return answer;
}

// These four must agree with the generator behind random_next, or reach_generator_state lands on
// another state; the baseline generator uses the same values.
constexpr uint32_t kGeneratorStart = 0x50000;
constexpr uint32_t kGeneratorMultiplier = 16598013;
constexpr uint32_t kGeneratorIncrement = 12820163;
constexpr uint32_t kGeneratorMask = 0xFFFFFF;

// The multiplier's inverse modulo 2^32 (so also modulo 2^24), by Newton's iteration.
constexpr uint32_t inverse_multiplier() {
  // An odd number is its own inverse modulo 8, so the start has 3 correct low bits and each pass
  // doubles them: 6, 12, 24, 48. Four passes already cover 32 bits.
  uint32_t inverse = kGeneratorMultiplier;
  for (int i = 0; i < 5; ++i) inverse *= 2 - kGeneratorMultiplier * inverse;
  return inverse;
}
static_assert(kGeneratorMultiplier * inverse_multiplier() == 1u);

void clear_words() {
  PendingError = 0;
  EventPending = 0;
  RetryRequest = 0;
  PauseFlag = 0;
  StopRequest = 0;
  EndRequest = 0;
  rt::ThreadState = 0;
}

void restore_seams() {
  rt::set_park(nullptr);
  host::set_exit(nullptr);
  host::set_message_box(nullptr);
  host::set_remove_file(nullptr);
  rt::set_event_observer(nullptr);
  rt::set_event_return_observer(nullptr);
  rt::set_timer_clock(nullptr);
}

void clear_screen() {
  rt::TheScreen.pages.clear();
  rt::TheScreen.write_page = nullptr;
  rt::TheScreen.read_page = nullptr;
  rt::TheScreen.display_page = nullptr;
  rt::TheScreen.active_page = 0;
  rt::TheScreen.display_lock = rt::kLockFree;
  rt::TheScreen.full_refresh = false;
  rt::TheScreen.supervisor_started = false;
  rt::TheScreen.text_size_change_waiting = false;
}

}  // namespace

void reach_generator_state(uint32_t state) {
  // Runs the step backwards: take off the increment, multiply by the inverse, keep 24 bits. The
  // unsigned subtraction may wrap, which the mask makes harmless.
  const uint32_t before = ((state - kGeneratorIncrement) * inverse_multiplier()) & kGeneratorMask;
  uint32_t top = 0x80;  // the sign bit: a negative number
  uint32_t low = (before - top) & kGeneratorMask;
  // Happens only when before is 0x80. The top byte becomes 0x81 and low becomes 0xFFFFFF, whose
  // sum 0x1000080 is again 0x80 in 24 bits.
  if (low == 0) low = (before - ++top) & kGeneratorMask;  // all other bits clear would be -0
  random_next(std::bit_cast<float>(top << 24 | low), 1);
}

void restore_runtime_state() {
  // Words and seams go first, so the cleanup below runs with no error pending and without a test's
  // throwing substitutes. The baseline random_next, for one, returns without stepping while
  // PendingError is set.
  clear_words();
  restore_seams();
  text_release_temporaries(1, 0);
  rt::files_close_all();
  rt::Keyboard.read = 0;
  rt::Keyboard.write = 0;
  rt::forget_title();
  rt::CommandLine.clear();
  rt::InOwnFolder = false;
  rt::restart_cells();
  reach_generator_state(kGeneratorStart);
  rt::TheTimerBase = {};
  clear_screen();
}

void RuntimeTest::TearDown() { restore_runtime_state(); }

::testing::AssertionResult RuntimeTest::page_unchanged(const rt::Page& before) {
  // The argument has to be a copy taken earlier; a reference to the live page would be compared
  // with itself.
  const rt::Page& now = page();
  if (now.pixels != before.pixels) return ::testing::AssertionFailure() << "pixels changed";
  if (now.cells != before.cells) return ::testing::AssertionFailure() << "cells changed";
  if (now.cursor_x != before.cursor_x || now.cursor_y != before.cursor_y)
    return ::testing::AssertionFailure() << "cursor moved to (" << now.cursor_x << ", "
                                         << now.cursor_y << ")";
  if (now.last_colour != before.last_colour)
    return ::testing::AssertionFailure() << "last colour changed to " << now.last_colour;
  return ::testing::AssertionSuccess();
}

void RuntimeTest::SetUp() {
  // Throwing takes control out of the runtime at the point where it would have parked or ended, so
  // the test can catch it and go on.
  rt::set_park([] { throw Parked{}; });
  host::set_exit([](int status) { throw Exited{status}; });
  host::set_message_box(record_box);
  shown_boxes.clear();
  box_answers.clear();
  PendingError = 0;
  EventPending = 0;
  RetryRequest = 0;
  rt::install_single_page(rt::make_mode2_page());
}

std::string text_row(const rt::Page& page, int row) {
  std::string text;
  for (int column = 0; column < page.width / 8; ++column) {
    char found = '?';
    // Any nonzero pixel counts as ink, whatever its colour. A real question mark also reads as
    // '?', so the result can't tell it from a cell that matches no glyph.
    for (int code = 0; code < 256 && found == '?'; ++code) {
      bool match = true;
      for (int y = 0; y < 8 && match; ++y) {
        const uint8_t* line = page.pixels.data() + ((row - 1) * 8 + y) * page.width + column * 8;
        for (int x = 0; x < 8 && match; ++x)
          match = (line[x] != 0) == ((rt::kFont8x8[code][y] & (0x80 >> x)) != 0);
      }
      if (match) found = static_cast<char>(code == 0 ? ' ' : code);
    }
    text += found;
  }
  // For an all-blank row the search gives npos, and npos + 1 wraps to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool rows_all(const rt::Page& page, int first, int last, uint8_t colour) {
  // Rows count from 0 here, unlike text_row, and both ends are included; a range with first above
  // last gives true.
  for (int y = first; y <= last; ++y)
    for (int x = 0; x < page.width; ++x)
      if (page.pixels[y * page.width + x] != colour) return false;
  return true;
}

}  // namespace testing_support
