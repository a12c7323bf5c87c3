// Test support: the runtime's exits, parking and message boxes turned into observable events,
// and a fresh 640 by 200 page to draw and print on.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "runtime/page/page.h"

namespace testing_support {

// Thrown in place of parking the program thread.
struct Parked {};
// Thrown in place of ending the process.
struct Exited {
  int status;
};

struct ShownBox {
  std::string caption;
  std::string text;
  uint32_t style;
};

// The boxes shown so far, and the answers that the next boxes give (Yes when none is queued).
extern std::vector<ShownBox> shown_boxes;
extern std::deque<int> box_answers;

// Installs the seams and a fresh mode-2 page as the screen; puts the runtime back as at
// process start when the test ends, so that tests run in one process in any order.
class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  rt::Page& page() { return *rt::TheScreen.write_page; }
  // Whether the page's pixels, cells, cursor and last colour are as in before, as a statement
  // that fails or does not run leaves them; when not, the first that differs.
  ::testing::AssertionResult page_unchanged(const rt::Page& before);
};

// The runtime's shared state as at process start: the words and thread marks clear, every
// seam the real one, no temporaries, files, keys, title, window or pages, no command line
// and not in the own folder, a fresh cell pool,
// the generator at its start state and the timer base unset.
void restore_runtime_state();

// Puts the generator at the state through random_next alone: a negative argument whose bits
// sum (low 24 plus top 8) to the state before it, then the step that every reseed takes.
void reach_generator_state(uint32_t state);

// The text of a row (1-based) of a graphics page, read back through the 8 by 8 font;
// a cell that is no glyph reads as '?'. Trailing blanks are dropped.
std::string text_row(const rt::Page& page, int row);

// Whether every pixel of the pixel rows first..last holds the colour.
bool rows_all(const rt::Page& page, int first, int last, uint8_t colour);

}  // namespace testing_support
