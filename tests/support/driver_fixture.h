// Test support for the main routine: it runs with the real runtime and no window on a thread
// of its own, every statement boundary calls the event check, and the routine is stopped by a
// stop request at a chosen line.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/support/runtime_fixture.h"

namespace testing_support {

// One event check that the routine made: its line and the TempTextList's next free number.
struct Boundary {
  int32_t line;
  uint32_t next_free;
};

// The routine's cells and key text as at process start: not yet made.
void forget_routine_state();

class DriverTest : public RuntimeTest {
 protected:
  // The start-up text screen as the screen, a fresh trace, every boundary traced.
  void SetUp() override;
  // The routine's state and the runtime's as at process start.
  void TearDown() override;

  // Runs the routine until it parks at the first event check of the line.
  void run_until(int32_t line);

  // The lines of the traced boundaries, in order.
  std::vector<int32_t> lines() const;

 public:
  // The boundaries seen so far.
  static std::vector<Boundary> boundaries;
  // Called at each boundary after it is traced, before the check goes on (may raise errors).
  static void (*at_boundary)(int32_t line);
};

}  // namespace testing_support
