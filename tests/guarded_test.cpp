// A guarded thread's failures: memory that cannot be had is the critical out-of-memory error,
// any other exception ends the process with the runtime-failure status; neither escapes.
#include <stdexcept>

#include "runtime/errors/guarded.h"
#include "tests/support/runtime_fixture.h"

namespace {

using testing_support::Exited;
using testing_support::shown_boxes;

using GuardedTest = testing_support::RuntimeTest;

// The status the guarded work ended the process with, or -1 when it returned.
template <typename Work>
int status_after(Work work) {
  try {
    rt::run_guarded(work);
  } catch (const Exited& exited) {
    return exited.status;
  }
  return -1;
}

TEST_F(GuardedTest, MemoryThatCannotBeHadIsTheCriticalError) {
  EXPECT_EQ(status_after([] { throw std::bad_alloc(); }), 0);
  ASSERT_EQ(shown_boxes.size(), 1u);
  EXPECT_EQ(shown_boxes[0].caption, "Critical Error #7");
  EXPECT_EQ(shown_boxes[0].text, "Out of memory");
  EXPECT_EQ(shown_boxes[0].style, 0x1000u);
}

TEST_F(GuardedTest, AnyOtherExceptionEndsWithTheRuntimeFailureStatusAndNoBox) {
  EXPECT_EQ(status_after([] { throw std::runtime_error("broken"); }), rt::kRuntimeFailureStatus);
  EXPECT_EQ(status_after([] { throw 1; }), rt::kRuntimeFailureStatus);
  EXPECT_TRUE(shown_boxes.empty());
}

TEST_F(GuardedTest, WorkThatReturnsReturns) {
  bool ran = false;
  EXPECT_EQ(status_after([&] { ran = true; }), -1);
  EXPECT_TRUE(ran);
}

}  // namespace
