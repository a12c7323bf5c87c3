// Starting the program with fork and exec, its standard error going to a file of its own. The
// program leads a process group of its own, so that a kill also ends the processes it has
// forked, such as the one that shows a message box.
#include "tests/e2e/program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace e2e {

ProgramRun::ProgramRun(const std::string& executable, const std::string& display,
                       const std::vector<std::string>& arguments) {
  std::vector<std::string> words = {executable};
  words.insert(words.end(), arguments.begin(), arguments.end());
  char pattern[] = "/tmp/quorlin-e2e-stderr-XXXXXX";
  const int error_fd = mkstemp(pattern);
  if (error_fd < 0) throw std::runtime_error("mkstemp failed");
  error_file_ = pattern;
  pid_ = fork();
  if (pid_ == 0) {
    setpgid(0, 0);
    dup2(error_fd, STDERR_FILENO);
    if (display.empty()) {
      unsetenv("DISPLAY");
    } else {
      setenv("DISPLAY", display.c_str(), 1);
    }
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(executable.c_str(), argv.data());
    _exit(127);
  }
  close(error_fd);
  if (pid_ < 0) throw std::runtime_error("fork failed");
  setpgid(pid_, pid_);  // also here, so that the group exists before the destructor may run
}

ProgramRun::~ProgramRun() {
  if (pid_ > 0 && !ended_) {
    kill(-pid_, SIGKILL);
    reap(0);
  }
  unlink(error_file_.c_str());
}

bool ProgramRun::reap(int options) {
  if (ended_) return true;
  if (waitpid(pid_, &wait_status_, options) == pid_) ended_ = true;
  return ended_;
}

bool ProgramRun::running() { return !reap(WNOHANG); }

std::optional<int> ProgramRun::wait_exit(std::chrono::seconds deadline) {
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (!reap(WNOHANG)) {
    if (std::chrono::steady_clock::now() > until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!WIFEXITED(wait_status_)) return std::nullopt;
  return WEXITSTATUS(wait_status_);
}

bool ProgramRun::busy() const {
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream stat(task.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the parenthesised command name.
    const size_t name_end = line.rfind(')');
    if (name_end != std::string::npos && name_end + 2 < line.size() && line[name_end + 2] == 'R')
      return true;
  }
  return false;
}

bool ProgramRun::group_alive() const {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // After the parenthesised command name: the state, the parent and the process group.
    const size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) continue;
    std::istringstream fields(line.substr(name_end + 1));
    char state = 0;
    pid_t parent = 0, group = 0;
    if (fields >> state >> parent >> group && group == pid_ && state != 'Z') return true;
  }
  return false;
}

std::string ProgramRun::state() {
  if (running()) return "running";
  if (WIFEXITED(wait_status_)) return "exit status " + std::to_string(WEXITSTATUS(wait_status_));
  return "signal " + std::to_string(WTERMSIG(wait_status_));
}

std::string ProgramRun::standard_error() const {
  std::ifstream file(error_file_);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace e2e
