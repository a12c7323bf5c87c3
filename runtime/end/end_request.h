// Asking the supervisor to end the process, from outside the program thread.
#pragma once

namespace rt {

// Asks the supervisor to end the process, as closing the window does.
void request_end();

}  // namespace rt
