// The window's keys from X: a second connection selects KeyPress on the toolkit's window (which
// takes no key from the toolkit) and this module hands each press on, in order: first the keys
// that pause or end the program, then characters and extended keys into the keyboard ring.
#include "runtime/display/window_keys.h"

#include <GL/glx.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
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

// Pauses or ends the program for a key of the table; returns whether it was one.
bool act_on_system_key(XKeyEvent& event) {
  const KeySym symbol = XLookupKeysym(&event, 0);
  const bool with_ctrl = (event.state & ControlMask) != 0;
  for (const SystemKey& key : kSystemKeys) {
    if (key.symbol == symbol && key.with_ctrl == with_ctrl) {
      key.act();
      return true;
    }
  }
  return false;
}

// A key that types one byte is a character; one that types none may be an extended key.
void hand_on(XKeyEvent& event) {
  if (act_on_system_key(event)) return;
  char typed[8];
  KeySym symbol = NoSymbol;
  const int length = XLookupString(&event, typed, sizeof typed, &symbol, nullptr);
  const bool alt = (event.state & Mod1Mask) != 0;
  if (length == 1) {
    key_typed(static_cast<unsigned char>(typed[0]), alt);
  } else if (length == 0) {
    key_extended(symbol, alt);
  }
}

}  // namespace

void open_window_keys() {
  Display* toolkit = glXGetCurrentDisplay();
  const Window window = glXGetCurrentDrawable();
  connection = XOpenDisplay(DisplayString(toolkit));
  if (connection == nullptr) {
    host::message_box("Alert", "The keys cannot be read from the display.", host::kBoxOk);
    return;
  }
  XSelectInput(connection, window, KeyPressMask);
  XFlush(connection);
}

void poll_window_keys() {
  if (connection == nullptr) return;
  while (XPending(connection) > 0) {
    XEvent event;
    XNextEvent(connection, &event);
    if (event.type == KeyPress) hand_on(event.xkey);
  }
}

}  // namespace display
