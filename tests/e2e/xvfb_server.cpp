// Xvfb with -displayfd: the server takes the first free display number and writes it to a
// pipe once it is ready, so parallel tests never collide and nothing is guessed.
#include "tests/e2e/xvfb_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {

namespace {

// Reads the display number line that the server writes when it is ready.
std::string read_display_number(int fd) {
  std::string number;
  char c;
  while (read(fd, &c, 1) == 1 && c != '\n') number += c;
  return number;
}

}  // namespace

XvfbServer::XvfbServer(const std::vector<std::string>& extra_arguments) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("pipe failed");
  const std::string screen = std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) + "x24";
  std::vector<std::string> words = {"Xvfb", "-displayfd", std::to_string(ready[1]),
                                    "-screen", "0", screen, "-nolisten", "tcp"};
  words.insert(words.end(), extra_arguments.begin(), extra_arguments.end());
  pid_ = fork();
  if (pid_ == 0) {
    close(ready[0]);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDERR_FILENO);
    execvp("Xvfb", argv.data());
    _exit(127);
  }
  close(ready[1]);
  const std::string number = read_display_number(ready[0]);
  close(ready[0]);
  if (pid_ < 0 || number.empty()) {
    stop();
    throw std::runtime_error("Xvfb did not start");
  }
  display_ = ":" + number;
}

XvfbServer::~XvfbServer() { stop(); }

void XvfbServer::stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace e2e
