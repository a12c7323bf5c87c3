// Process start and the runtime's threads: program, timer and supervisor.
#pragma once

namespace rt {

// Prepares the runtime and starts the program, timer and supervisor threads, in that order.
// The caller (the main thread) then runs the window for the rest of the process.
void process_start(int argc, char** argv, void (*routine)());

}  // namespace rt
