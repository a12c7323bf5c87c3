// The test's own connection to the display: it finds the program's window, reads its
// caption, size and pixels, types keys with XTest and closes the window as a window manager
// would.
#pragma once

#include <X11/Xlib.h>

#include <array>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// The window's pixels, 0x00RRGGBB, row after row from the top.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class XSession {
 public:
  explicit XSession(const std::string& display);
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  // The program's top-level window once it is mapped.
  std::optional<Window> find_window();
  // The mapped top-level window with the caption, of the program or of a box it shows.
  std::optional<Window> find_window(const std::string& caption);
  // Moves the window into the screen's top left corner and gives it the keyboard focus.
  void take_over(Window window);
  // Gives the window the keyboard focus where it stands.
  void focus(Window window);

  // The caption from WM_NAME, or from _NET_WM_NAME when WM_NAME is no plain string.
  std::string caption(Window window);
  // Width and height; {0, 0} when the window is gone.
  std::pair<int, int> size(Window window);
  // The window's pixels; empty when the window is gone.
  Screenshot capture(Window window);

  // Presses the keys of a chord such as "Control_L+Pause" in order, then releases them.
  void type(const std::string& chord);
  // Moves the window as another client may.
  void move(Window window, int x, int y);
  // The window's place on the screen, left, top, width and height; all 0 when it is gone.
  std::array<int, 4> place(Window window);
  // The window that the window's WM_TRANSIENT_FOR names, or 0.
  Window transient_for(Window window);
  // Whether the first window stands above the second, through the frames a manager gives them.
  bool stands_above(Window upper, Window lower);
  // The manager's clients, mapped or not, in the order they came.
  std::vector<Window> clients();
  // Maps the window, as a desktop does to restore one that was iconified.
  void restore(Window window);
  // Whether a window manager runs on the display.
  bool manager_running();
  // Resizes the window as another client may.
  void resize(Window window, int width, int height);
  // The smallest and the largest size in the window's size hints; {0, 0} for one not given.
  std::pair<std::pair<int, int>, std::pair<int, int>> size_bounds(Window window);
  // Clicks the first mouse button at the point of the window.
  void click(Window window, int x, int y);
  // Asks the window to close, with the WM_DELETE_WINDOW message of a window manager.
  void close(Window window);

 private:
  // The mapped top-level windows: the manager's clients when one runs, or else the children of
  // the root window, bottom first.
  std::vector<Window> mapped_top_level();
  // The child of the root window that holds the window: its frame, or the window itself.
  Window frame_of(Window window);

  Display* display_ = nullptr;
};

}  // namespace e2e
