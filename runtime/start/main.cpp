// The process entry: the runtime starts its threads, then the main thread runs the window.
#include "runtime/display/window.h"
#include "runtime/start/threads.h"
#include "screen/program.h"

int main(int argc, char** argv) {
  rt::process_start(argc, argv, main_routine);
  display::run_window(argc, argv);
}
