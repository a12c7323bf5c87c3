// Failures of the window system that end the process with status 1: the toolkit's own
// errors, a display mode that is not available, and a lost connection to the display.
#pragma once

namespace display {

// Routes the toolkit's errors to the standard error stream and exit status 1. Called before
// the toolkit starts, under the program's name.
void catch_toolkit_errors(const char* program_name);

// Ends the process with status 1 when the connection to the display breaks. Called once the
// toolkit has connected.
void catch_lost_display();

// Writes the message to the standard error stream and exits with status 1.
[[noreturn]] void window_system_failed(const char* message);

}  // namespace display
