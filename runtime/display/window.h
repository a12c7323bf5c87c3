// The window on the main thread: it shows the ready frames and turns window keys into the
// keyboard ring.
#pragma once

namespace display {

// Creates the window and runs the window system's event loop for the rest of the process,
// which ends through the supervisor, or with status 1 when the window system fails.
[[noreturn]] void run_window(int argc, char** argv);

}  // namespace display
