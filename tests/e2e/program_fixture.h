// A test fixture that runs the real program under a display of its own and watches its
// window. Every wait has a generous deadline; no test asserts how long anything took.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tests/e2e/program_run.h"
#include "tests/e2e/screen_text.h"
#include "tests/e2e/x_session.h"
#include "tests/e2e/xvfb_server.h"

namespace e2e {

// The full measurement, or the test build with three outer iterations that reaches the key
// wait in moments.
enum class Build { kFull, kShort };

inline constexpr char kPrompt[] = "Press any key to continue";
inline constexpr int kPromptRow = 25;
inline constexpr int kResultRow = 5;

class ProgramTest : public ::testing::Test {
 protected:
  // Starts a display and the program, and waits until its window is up and has the focus.
  // Tests call it through ASSERT_NO_FATAL_FAILURE, so that a missing window ends the test.
  void start(Build build);
  // Starts a display and the program with the arguments, and waits for nothing.
  void launch(Build build, const std::vector<std::string>& arguments = {});
  // The path of the build's executable.
  static const char* executable(Build build);

  Screenshot capture() { return x_->capture(window_); }
  std::string row(int number) { return text_row(capture(), number); }

  // Polls the condition until it holds or the deadline passes; returns whether it held.
  static bool wait_until(const std::function<bool()>& condition, std::chrono::seconds deadline);
  // Waits for a row that starts with the text.
  bool wait_for_row(int number, const std::string& start, std::chrono::seconds deadline);
  // Waits for the result line, then for the closing prompt.
  bool wait_for_result(std::chrono::seconds deadline);
  bool wait_for_prompt();

  // Watches for a while that the program keeps running and that row 25 stays as it was: what
  // a key that must end neither wait leaves behind.
  bool keeps_waiting();
  // Watches the window until the program ends; its exit status, and whether the prompt was
  // ever seen meanwhile.
  std::optional<int> exit_status(bool* prompt_seen = nullptr);

  // Of a number of looks at the program a few milliseconds apart, how many found it busy.
  int busy_looks(int looks);

  void type(const std::string& chord) { x_->type(chord); }
  void close_window() { x_->close(window_); }

  std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<XSession> x_;
  std::unique_ptr<ProgramRun> program_;
  Window window_ = 0;
  // Set before the start: a window manager (openbox) runs on the display before the program.
  bool with_manager_ = false;
  std::unique_ptr<ProgramRun> manager_;
};

inline constexpr std::chrono::seconds kDeadline{60};
// The whole measurement: generous for a slow, shared machine.
inline constexpr std::chrono::seconds kFullRunDeadline{1200};

}  // namespace e2e
