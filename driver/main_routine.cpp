// The measurement's main routine: its one-time set-up and its 49 statement lines.
// Each block is one line; the boundary that follows each statement is one of the forms in
// boundary.h. Lines 8 and 46 are jump targets.
#include <csignal>

#include "driver/boundary.h"
#include "driver/counted_loop.h"
#include "driver/floor_single.h"
#include "driver/variables.h"
#include "screen/float_control.h"
#include "screen/graphics.h"
#include "screen/numbers.h"
#include "screen/program.h"
#include "screen/text.h"

namespace driver {
// Null until the set-up allocates them. The main routine copies these pointers once, after the
// set-up, so a cell must keep its address while the routine runs.
float* cells[kCellCount] = {};
TextValue* key_text = nullptr;
}  // namespace driver

namespace {

using driver::boundary_redo;
using driver::cells;
using driver::key_text;
using driver::CountedLoop;
using driver::error_pending;
using driver::floor_single;
using driver::label_boundary;

constexpr char kTitle[] = "Quorlin";
constexpr char kBanner1[] = "Quorlin [Windows]";
constexpr char kBanner2[] = "Written by Tevanor";
constexpr char kBanner3[] = "";
constexpr char kResultLabel[] = "Result: ";
constexpr char kBlank[] = " ";
constexpr char kEmpty[] = "";

// A literal's length in bytes, without the zero byte that follows it in the constant data.
template <size_t N>
constexpr int32_t length_of(const char (&)[N]) {
  // The array size N counts the closing zero, so "Quorlin" has N = 8 and gives 7.
  return static_cast<int32_t>(N - 1);
}

// The routine's own state, made once by the set-up.
uint8_t precision_flag = 0;
// Taken from TemporaryTexts.next_free during set-up and passed to every release below, so it must
// be set before the first statement runs.
uint32_t temporary_base = 0;
MemoryLockRecord* scope_record = nullptr;

// Each loop keeps its own state beside a counter cell. The cell is written from current_value
// before each test and handed back to advance at the loop's end, so a changed cell would feed into
// the next step.
CountedLoop outer_loop;
CountedLoop draw_loop;
CountedLoop delay_loop;

constexpr int32_t kScopeRecordType = 3;

// The outer loop's final value. End-to-end tests build a short variant of the program with a
// smaller one, so that they reach the key wait in moments; the program itself uses 10000.
#ifndef QUORLIN_OUTER_FINAL
#define QUORLIN_OUTER_FINAL 10000.0
#endif
constexpr double kOuterFinal = QUORLIN_OUTER_FINAL;

// A literal printed on a line of its own: work text, literal, assign, fit, print, line end,
// free, release.
void print_literal(const char* literal, int32_t length) {
  // The work text belongs to this function and is freed on both paths. A pending error skips the
  // printing only, so a repeated statement starts with a new work text and leaves none behind.
  TextValue* work = text_new(0, false);
  text_assign(work, text_from_bytes(literal, length));
  if (!error_pending()) {
    screen_print_fit(work);
    screen_print(work, 0);
    screen_print(&EmptyText, 1);
  }
  text_free(work);
  text_release_temporaries(temporary_base, 0);
}

// A second call keeps the cells, record and key text already made, but zeroes every cell again and
// takes a new temporary base.
void set_up() {
  if (precision_flag == 0) {
    precision_flag = 1;
    float_control::_controlfp(float_control::kPrecision64, float_control::kPrecisionMask);
  }
  std::signal(SIGFPE, on_float_exception);
  temporary_base = TemporaryTexts.next_free;
  if (scope_record == nullptr) {
    memory_lock_new();
    // memory_lock_new returns only the record's id; the record itself is left in NewMemoryLock,
    // which the next such call overwrites, so it is picked up at once.
    scope_record = NewMemoryLock;
    scope_record->type = kScopeRecordType;
  }
  for (float*& cell : cells) {
    // The cells need not be adjacent, so each has its own pointer. From an empty pool, 4 bytes
    // round up to 8: the first cell fills an 8-byte block, and the second starts a block of 8 + 2
    // * 8 = 24 bytes.
    if (cell == nullptr) cell = static_cast<float*>(static_cell_alloc(4));
    *cell = 0.0f;
  }
  if (key_text == nullptr) key_text = text_new(0, false);
  // Runs last, once the cells and key text exist. It can replace the screen's pages and raise an
  // error, before the first statement.
  chain_resume_check();
}

}  // namespace

void main_routine() {
  set_up();
  float* const start_time = cells[driver::kStartTime];
  float* const outer_counter = cells[driver::kOuterCounter];
  float* const X1 = cells[driver::kX1];
  float* const X2 = cells[driver::kX2];
  float* const X3 = cells[driver::kX3];
  float* const X4 = cells[driver::kX4];
  float* const X5 = cells[driver::kX5];
  float* const Y1 = cells[driver::kY1];
  float* const Y2 = cells[driver::kY2];
  float* const Y3 = cells[driver::kY3];
  float* const Y4 = cells[driver::kY4];
  float* const Y5 = cells[driver::kY5];
  float* const draw_counter = cells[driver::kDrawCounter];
  float* const delay_counter = cells[driver::kDelayCounter];
  float* const end_time = cells[driver::kEndTime];

line1:
  window_title(text_from_bytes(kTitle, length_of(kTitle)));
  text_release_temporaries(temporary_base, 0);
  if (boundary_redo(1)) goto line1;

line2a:
  screen_mode(2, 0, 0, 0, 0, 1);
  if (boundary_redo(2)) goto line2a;
// The mode change and the clear have separate labels, so repeating the clear does not set the mode
// again.
line2b:
  screen_clear(0, 0, 0);
  if (boundary_redo(2)) goto line2b;

line3:
  *start_time = static_cast<float>(timer_seconds(0.0, 0));
  if (boundary_redo(3)) goto line3;

line4:
  print_literal(kBanner1, length_of(kBanner1));
  if (boundary_redo(4)) goto line4;
line5:
  print_literal(kBanner2, length_of(kBanner2));
  if (boundary_redo(5)) goto line5;
line6:
  print_literal(kBanner3, length_of(kBanner3));
  if (boundary_redo(6)) goto line6;

line7:
  outer_loop.start(1.0, kOuterFinal, 1.0);
  // A failed start skips the test and leaves the counter cell as it was. A redo from the boundary
  // goes back to the start, so the loop begins again at 1.
  if (error_pending()) goto line7_boundary;
line7_test:
  *outer_counter = static_cast<float>(outer_loop.current_value);
  // The cell is stored before this test, so it also receives the value that ends the loop.
  if (outer_loop.past_final()) goto line45a;
line7_boundary:
  if (boundary_redo(7)) goto line7;

line8:
  // Every rejected coordinate returns here, and all ten are drawn again, not just the one that
  // failed.
  label_boundary(8);

// Scaling and flooring give whole numbers: a draw of 0.25 becomes 250 here and 125 for the Y
// cells, which scale by 500.
line9:
  *X1 = floor_single(random_next(0.0f, 0) * 1000.0f);
  if (boundary_redo(9)) goto line9;
line10:
  *X2 = floor_single(random_next(0.0f, 0) * 1000.0f);
  if (boundary_redo(10)) goto line10;
line11:
  *X3 = floor_single(random_next(0.0f, 0) * 1000.0f);
  if (boundary_redo(11)) goto line11;
line12:
  *X4 = floor_single(random_next(0.0f, 0) * 1000.0f);
  if (boundary_redo(12)) goto line12;
line13:
  *X5 = floor_single(random_next(0.0f, 0) * 1000.0f);
  if (boundary_redo(13)) goto line13;
line14:
  *Y1 = floor_single(random_next(0.0f, 0) * 500.0f);
  if (boundary_redo(14)) goto line14;
line15:
  *Y2 = floor_single(random_next(0.0f, 0) * 500.0f);
  if (boundary_redo(15)) goto line15;
line16:
  *Y3 = floor_single(random_next(0.0f, 0) * 500.0f);
  if (boundary_redo(16)) goto line16;
line17:
  *Y4 = floor_single(random_next(0.0f, 0) * 500.0f);
  if (boundary_redo(17)) goto line17;
line18:
  *Y5 = floor_single(random_next(0.0f, 0) * 500.0f);
  if (boundary_redo(18)) goto line18;

line19:
  // Both limits are accepted, so 50 and 200 pass. A pending error also enters this branch, because
  // only there is the boundary called; if it asks for no redo, the points are drawn afresh.
  if (*Y1 < 50.0f || *Y1 > 200.0f || error_pending()) {
    if (boundary_redo(19)) goto line19;
    goto line8;
  }
line20:
  if (*Y2 < 50.0f || *Y2 > 200.0f || error_pending()) {
    if (boundary_redo(20)) goto line20;
    goto line8;
  }
line21:
  if (*Y3 < 50.0f || *Y3 > 200.0f || error_pending()) {
    if (boundary_redo(21)) goto line21;
    goto line8;
  }
line22:
  if (*Y4 < 50.0f || *Y4 > 200.0f || error_pending()) {
    if (boundary_redo(22)) goto line22;
    goto line8;
  }
line23:
  if (*Y5 < 50.0f || *Y5 > 200.0f || error_pending()) {
    if (boundary_redo(23)) goto line23;
    goto line8;
  }
line24:
  // X has only an upper limit, and 640 itself passes. With uniform draws from 0 up to 1, an X
  // passes 641 times in 1000 and a Y 151 in 500, so all ten pass about once in 3700 tries.
  if (*X1 > 640.0f || error_pending()) {
    if (boundary_redo(24)) goto line24;
    goto line8;
  }
line25:
  if (*X2 > 640.0f || error_pending()) {
    if (boundary_redo(25)) goto line25;
    goto line8;
  }
line26:
  if (*X3 > 640.0f || error_pending()) {
    if (boundary_redo(26)) goto line26;
    goto line8;
  }
line27:
  if (*X4 > 640.0f || error_pending()) {
    if (boundary_redo(27)) goto line27;
    goto line8;
  }
line28:
  if (*X5 > 640.0f || error_pending()) {
    if (boundary_redo(28)) goto line28;
    goto line8;
  }

line29:
  // Draws the same closed five-sided outline on every pass, since the points do not change inside
  // this loop.
  draw_loop.start(1.0, 1000.0, 1.0);
  if (error_pending()) goto line29_boundary;
line29_test:
  *draw_counter = static_cast<float>(draw_loop.current_value);
  if (draw_loop.past_final()) goto line36;
line29_boundary:
  if (boundary_redo(29)) goto line29;

line30:
  // The fifth argument is 1 here and 0 in statements 39 to 43; the end points and their order are
  // otherwise the same.
  screen_line(*X1, *Y1, *X2, *Y2, 1, 0, 0, 9);
  if (boundary_redo(30)) goto line30;
line31:
  screen_line(*X2, *Y2, *X3, *Y3, 1, 0, 0, 9);
  if (boundary_redo(31)) goto line31;
line32:
  screen_line(*X3, *Y3, *X4, *Y4, 1, 0, 0, 9);
  if (boundary_redo(32)) goto line32;
line33:
  screen_line(*X4, *Y4, *X5, *Y5, 1, 0, 0, 9);
  if (boundary_redo(33)) goto line33;
line34:
  screen_line(*X5, *Y5, *X1, *Y1, 1, 0, 0, 9);
  if (boundary_redo(34)) goto line34;

  // line 35: end of the draw loop
  draw_loop.advance(*draw_counter);
  // Jumps to the test, not to the start, which would set the loop back to 1.
  goto line29_test;

line36:
  // An undisturbed outer pass makes 5 * 1000 line calls, 7000 circle calls and 5 final line calls,
  // 12005 in all, so these finals set the measured work.
  delay_loop.start(1.0, 7000.0, 1.0);
  if (error_pending()) goto line36_boundary;
line36_test:
  *delay_counter = static_cast<float>(delay_loop.current_value);
  if (delay_loop.past_final()) goto line39;
line36_boundary:
  if (boundary_redo(36)) goto line36;

line37:
  // The arguments do not use the counter, so every pass repeats the same call.
  screen_circle(0.0, 49.0, 1.0, 0, 0.0, 0.0, 0.0, 2);
  if (boundary_redo(37)) goto line37;

  // line 38: end of the delay loop
  delay_loop.advance(*delay_counter);
  goto line36_test;

line39:
  // Goes over the outline once with 0, using the same points, so it must come before the next
  // outer pass draws new ones.
  screen_line(*X1, *Y1, *X2, *Y2, 0, 0, 0, 9);
  if (boundary_redo(39)) goto line39;
line40:
  screen_line(*X2, *Y2, *X3, *Y3, 0, 0, 0, 9);
  if (boundary_redo(40)) goto line40;
line41:
  screen_line(*X3, *Y3, *X4, *Y4, 0, 0, 0, 9);
  if (boundary_redo(41)) goto line41;
line42:
  screen_line(*X4, *Y4, *X5, *Y5, 0, 0, 0, 9);
  if (boundary_redo(42)) goto line42;
line43:
  screen_line(*X5, *Y5, *X1, *Y1, 0, 0, 0, 9);
  if (boundary_redo(43)) goto line43;

  // line 44: end of the outer loop
  outer_loop.advance(*outer_counter);
  goto line7_test;

// The time is read in its own step, so repeating either print step below does not lengthen the
// measured interval.
line45a:
  *end_time = static_cast<float>(timer_seconds(0.0, 0));
  if (boundary_redo(45)) goto line45a;
line45b:
  screen_print(&EmptyText, 1);
  text_release_temporaries(temporary_base, 0);
  if (boundary_redo(45)) goto line45b;
line45c: {
  TextValue* work = text_new(0, false);
  text_assign(work, text_from_bytes(kResultLabel, length_of(kResultLabel)));
  if (!error_pending()) {
    screen_print_fit(work);
    screen_print(work, 0);
    // The blank is a temporary that text_concat still needs, so the release waits until after the
    // assignment.
    TextValue* blank = text_from_cstring(kBlank);
    // The exact difference of two singles, rounded once to single.
    const float elapsed = static_cast<float>(static_cast<long double>(*end_time) - *start_time);
    // The work text is reused for the number: times of 100.25 and 130.5 give 30.25 followed by a
    // blank.
    text_assign(work, text_concat(single_to_text(elapsed), blank));
    if (!error_pending()) {
      screen_print_fit(work);
      screen_print(work, 0);
      screen_print(&EmptyText, 1);
    }
  }
  // Reached with or without an error, and before the boundary, because a redo makes a new work
  // text.
  text_free(work);
  text_release_temporaries(temporary_base, 0);
  if (boundary_redo(45)) goto line45c;
}

line46:
  label_boundary(46);

line47:
  // Keeps the key in a text of its own, since the temporaries are released before statement 48
  // compares it.
  text_assign(key_text, keyboard_read_key());
  text_release_temporaries(temporary_base, 0);
  if (boundary_redo(47)) goto line47;

line48: {
  int32_t is_empty = text_equal(key_text, text_from_bytes(kEmpty, length_of(kEmpty)));
  // The comparison result is passed through the release and taken back, so the literal's temporary
  // is released only after text_equal has used it.
  is_empty = text_release_temporaries(temporary_base, is_empty);
  if (is_empty != 0 || error_pending()) {
    if (boundary_redo(48)) goto line48;
    // Repeats the key read until the text is not empty and no error is pending.
    goto line46;
  }
}

  // line 49
  program_end();
}
