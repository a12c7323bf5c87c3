// The window on the main thread: it shows the ready frames and turns window keys into the
// keyboard ring.
#pragma once

namespace display {

// Creates the window and runs the window system's event loop; returns only on a failure
// of the window system, with the process's exit status.
int run_window(int argc, char** argv);

}  // namespace display
