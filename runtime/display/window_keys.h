// Every key pressed in the window, read over a connection of our own in the order the server
// sent them: Pause, Break and Scroll Lock, which the toolkit drops, and all the others, so that
// a key that follows a Pause is always the one that ends it.
#pragma once

namespace display {

// Opens the connection and asks for the key presses of the current GL window. A failure is
// shown in an "Alert" box; the run goes on without keys.
void open_window_keys();

// On the main thread: acts on the key presses that have come in since the last call.
void poll_window_keys();

}  // namespace display
