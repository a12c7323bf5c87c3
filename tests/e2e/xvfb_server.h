// An Xvfb server of the test's own on a display number that the server picks itself.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

// The server's one screen, which full-screen views fill.
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;

class XvfbServer {
 public:
  // Starts the server with the given extra arguments and waits until it accepts clients.
  explicit XvfbServer(const std::vector<std::string>& extra_arguments = {});
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // The display name, ":N".
  const std::string& display() const { return display_; }
  // Stops the server at once, as a display that goes away would.
  void stop();

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace e2e
