// A run of the program under test, with its standard error kept and its exit status read.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ProgramRun {
 public:
  // Starts the executable with the arguments and with DISPLAY set to the display, or unset
  // when it is empty.
  ProgramRun(const std::string& executable, const std::string& display,
             const std::vector<std::string>& arguments = {});
  // Kills the program and the processes it has forked if it still runs.
  ~ProgramRun();
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  pid_t pid() const { return pid_; }
  // Whether the program is still running.
  bool running();
  // Waits for the program to end; its exit status, or nothing when it did not end by the
  // deadline or was ended by a signal.
  std::optional<int> wait_exit(std::chrono::seconds deadline);
  // Whether one of the program's threads is running or ready to run at this moment; a thread
  // that computes is always, one that sleeps almost never.
  bool busy() const;
  // Whether a process of the program's group, the program or one it forked, is alive.
  bool group_alive() const;
  // "running", "exit status N" or "signal N", for failure messages.
  std::string state();
  // What the program wrote to its standard error so far.
  std::string standard_error() const;

 private:
  bool reap(int options);

  pid_t pid_ = -1;
  bool ended_ = false;
  int wait_status_ = 0;
  std::string error_file_;
};

}  // namespace e2e
