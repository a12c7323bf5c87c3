// A run whose chained start names a missing chain file: the start-up check leaves error 53
// pending, and line 1 reports it in a Yes/No box while the program's window comes up.
#pragma once

#include "tests/e2e/program_fixture.h"

namespace e2e {

inline constexpr char kBoxCaption[] = "Unhandled Error #53";
inline constexpr char kUntitled[] = "Untitled";

class ErrorBoxTest : public ProgramTest {
 protected:
  // Starts the short build chained to a missing file, and waits for the box and the window.
  void start_chained();
  // Types the key into the box.
  void type_into_box(const char* key);
  // Types the key into the box, and waits until the box has gone.
  bool answer(const char* key);
  // Clicks the box's button, counted from the left; returns whether the box has the buttons.
  bool click_button(size_t index);
  bool box_open() { return x_->find_window(kBoxCaption).has_value(); }
  // Whether, after a while, the box is open and the program still runs.
  bool box_stays_open();

  Window box_ = 0;
};

}  // namespace e2e
