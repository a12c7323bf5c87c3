// Until the window exists, the main thread only waits: the supervisor ends the process.
#include "runtime/display/window.h"

#include "runtime/host/process.h"

namespace display {

int run_window(int /*argc*/, char** /*argv*/) {
  for (;;) host::sleep_ms(1000);
}

}  // namespace display
