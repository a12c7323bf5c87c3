// The process entry: the runtime starts its threads, then the main thread runs the window and
// shows every message box.
#include "runtime/display/window.h"
#include "runtime/errors/guarded.h"
#include "runtime/host/children.h"
#include "runtime/host/message_box.h"
#include "runtime/start/threads.h"
#include "screen/program.h"

int main(int argc, char** argv) {
  host::end_children_with_process();
  host::show_boxes_on_this_thread();  // the thread that will use Xlib
  rt::run_guarded([&] {
    rt::process_start(argc, argv, main_routine);
    display::run_window(argc, argv);
  });
}
