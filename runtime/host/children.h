// Processes that Quorlin starts, such as the one that shows a message box, end with it.
#pragma once

namespace host {

// From now on every process forked by any thread is killed when Quorlin ends, however it
// ends: a critical error, a signal from outside, SIGKILL.
void end_children_with_process();

}  // namespace host
