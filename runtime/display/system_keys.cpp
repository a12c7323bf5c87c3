// Pause, Break and Scroll Lock from X: the toolkit drops them, so a second connection selects
// KeyPress on the same window and this module picks out those keys. Other clients' interest in
// the window's keys does not take them from the toolkit.
#include "runtime/display/system_keys.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include "runtime/display/key_input.h"
#include "runtime/host/message_box.h"

namespace display {

namespace {

struct SystemKey {
  KeySym symbol;  // the key's symbol without modifiers
  bool with_ctrl;
  void (*act)();
};

// Ctrl+Pause is Break; keyboards with a key of its own report Break directly.
constexpr SystemKey kSystemKeys[] = {
    {XK_Pause, false, pause_program},      {XK_Pause, true, end_program},
    {XK_Break, false, end_program},        {XK_Break, true, end_program},
    {XK_Num_Lock, true, pause_program},    {XK_Scroll_Lock, true, end_program},
};

Display* connection = nullptr;

// Pauses or ends the program for a key of the table; other keys are the toolkit's.
void act_on(XKeyEvent& event) {
  const KeySym symbol = XLookupKeysym(&event, 0);
  const bool with_ctrl = (event.state & ControlMask) != 0;
  for (const SystemKey& key : kSystemKeys) {
    if (key.symbol == symbol && key.with_ctrl == with_ctrl) {
      key.act();
      return;
    }
  }
}

}  // namespace

void open_system_keys() {
  Display* toolkit = glXGetCurrentDisplay();
  const Window window = glXGetCurrentDrawable();
  connection = XOpenDisplay(DisplayString(toolkit));
  if (connection == nullptr) {
    host::message_box("Alert", "Pause, Break and Scroll Lock cannot be read from the display.",
                      host::kBoxOk);
    return;
  }
  XSelectInput(connection, window, KeyPressMask);
  XFlush(connection);
}

void poll_system_keys() {
  if (connection == nullptr) return;
  while (XPending(connection) > 0) {
    XEvent event;
    XNextEvent(connection, &event);
    if (event.type == KeyPress) act_on(event.xkey);
  }
}

}  // namespace display
