// The window's hints, set on the toolkit's own connection so that they reach the server in
// order with the toolkit's requests.
#include "runtime/display/window_hints.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <cstring>
#include <vector>

namespace display {

namespace {

// Replaces the minimum and maximum of the window's hints, keeping the toolkit's others.
void set_bounds(bool held, int width, int height) {
  Display* display = glXGetCurrentDisplay();
  const Window window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
  XSizeHints hints{};
  long supplied = 0;
  XGetWMNormalHints(display, window, &hints, &supplied);
  hints.flags &= ~(PMinSize | PMaxSize);
  if (held) {
    hints.flags |= PMinSize | PMaxSize | PSize;
    hints.min_width = hints.max_width = hints.width = width;
    hints.min_height = hints.max_height = hints.height = height;
  }
  XSetWMNormalHints(display, window, &hints);
}

// The managed top-level windows: the manager's client list, or the root's children when no
// manager keeps one.
std::vector<Window> top_level_windows(Display* display) {
  std::vector<Window> windows;
  const Window root = DefaultRootWindow(display);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* list = nullptr;
  if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), 0, 4096,
                         False, XA_WINDOW, &type, &format, &count, &after, &list) == Success &&
      list != nullptr && format == 32) {
    const auto* ids = reinterpret_cast<const unsigned long*>(list);
    windows.assign(ids, ids + count);
  }
  if (list != nullptr) XFree(list);
  if (!windows.empty()) return windows;
  Window root_again = 0, parent = 0;
  Window* children = nullptr;
  unsigned child_count = 0;
  if (XQueryTree(display, root, &root_again, &parent, &children, &child_count) &&
      children != nullptr) {
    windows.assign(children, children + child_count);
    XFree(children);
  }
  return windows;
}

// Whether the window's WM_NAME holds the caption's bytes, whatever text type it is given in.
bool named(Display* display, Window window, const char* caption) {
  Atom type = None;
  int format = 0;
  unsigned long length = 0, after = 0;
  unsigned char* name = nullptr;
  const bool same = XGetWindowProperty(display, window, XA_WM_NAME, 0, 1024, False,
                                       AnyPropertyType, &type, &format, &length, &after,
                                       &name) == Success &&
                    name != nullptr && format == 8 && length == std::strlen(caption) &&
                    std::memcmp(name, caption, length) == 0;
  if (name != nullptr) XFree(name);
  return same;
}

// A box may close while it is looked at: errors about a window that has gone are expected.
int ignore_error(Display*, XErrorEvent*) { return 0; }

}  // namespace

void hold_size(int width, int height) { set_bounds(true, width, height); }

void release_size() { set_bounds(false, 0, 0); }

void name_class() {
  Display* display = glXGetCurrentDisplay();
  const Window window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
  char instance[] = "quorlin";
  char name[] = "Quorlin";
  XClassHint hint{instance, name};
  XSetClassHint(display, window, &hint);
}

void keep_above_window(const char* caption) {
  Display* display = glXGetCurrentDisplay();
  const Window window = glXGetCurrentDrawable();
  if (display == nullptr || window == 0) return;
  XSync(display, False);
  XErrorHandler previous = XSetErrorHandler(ignore_error);
  for (const Window other : top_level_windows(display)) {
    if (other == window || !named(display, other, caption)) continue;
    // Set only once, since each change makes the manager look at the box again; a box that
    // stands above another window is another program's. A click on the window before the mark
    // was set may have raised the window over the box: the box is raised once it is marked.
    Window owner = 0;
    if (!XGetTransientForHint(display, other, &owner) || owner == 0) {
      XSetTransientForHint(display, other, window);
      XRaiseWindow(display, other);
    }
  }
  XSync(display, False);
  XSetErrorHandler(previous);
}

}  // namespace display
