// The keys that the window toolkit does not report (Pause, Break, Scroll Lock, Num Lock with
// Ctrl), read from the window system over a second connection of our own.
#pragma once

namespace display {

// Opens the connection and asks for the key presses of the current GL window. A failure is
// shown in an "Alert" box; the run goes on without these keys.
void open_system_keys();

// On the main thread: acts on the key presses that have come in since the last call.
void poll_system_keys();

}  // namespace display
