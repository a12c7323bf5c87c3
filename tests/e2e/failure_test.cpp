// Exit status 1 when the window system cannot give the program its window or takes it away,
// status 2 when the runtime cannot start its threads; the reason on the standard error stream.
#include "tests/e2e/program_fixture.h"

namespace e2e {
namespace {

TEST(WindowSystemFailure, NoDisplayGivesStatusOne) {
  ProgramRun program(QUORLIN_SHORT_EXE, "");
  EXPECT_EQ(program.wait_exit(kDeadline), 1);
  EXPECT_NE(program.standard_error().find("freeglut"), std::string::npos)
      << program.standard_error();
}

// Without GLX there is no OpenGL window of any kind.
TEST(WindowSystemFailure, DisplayWithoutOpenGlGivesStatusOne) {
  XvfbServer server({"-extension", "GLX"});
  ProgramRun program(QUORLIN_SHORT_EXE, server.display());
  EXPECT_EQ(program.wait_exit(kDeadline), 1);
  EXPECT_NE(program.standard_error().find("freeglut"), std::string::npos)
      << program.standard_error();
}

// 32 MB of address space leave no room for the threads' stacks: no abort, a message and status 2.
TEST(RuntimeFailure, ThreadsThatCannotStartGiveStatusTwo) {
  XvfbServer server;
  ProgramRun program("/bin/sh", server.display(),
                     {"-c", std::string("ulimit -v 32768; exec ") + QUORLIN_SHORT_EXE});
  EXPECT_EQ(program.wait_exit(kDeadline), 2) << program.state();
  EXPECT_NE(program.standard_error().find("cannot start a thread"), std::string::npos)
      << program.standard_error();
}

using LostDisplayTest = ProgramTest;

TEST_F(LostDisplayTest, DisplayGoingAwayGivesStatusOne) {
  ASSERT_NO_FATAL_FAILURE(start(Build::kShort));
  ASSERT_TRUE(wait_for_result(kDeadline));
  x_.reset();  // the test's own connection goes first, so that only the program loses it
  server_->stop();
  EXPECT_EQ(program_->wait_exit(kDeadline), 1) << program_->standard_error();
  EXPECT_NE(program_->standard_error().find("lost the connection"), std::string::npos)
      << program_->standard_error();
}

}  // namespace
}  // namespace e2e
