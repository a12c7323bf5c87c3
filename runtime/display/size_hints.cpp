// The window's size hints, set on the toolkit's own connection so that they reach the server in
// order with the toolkit's requests.
#include "runtime/display/size_hints.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

}  // namespace

void hold_size(int width, int height) { set_bounds(true, width, height); }

void release_size() { set_bounds(false, 0, 0); }

}  // namespace display
