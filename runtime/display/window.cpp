// The window: freeglut on the main thread. About 60 times a second a timer shows a waiting
// box and a waiting caption, reads the window's keys, brings the window to its view and, unless
// the program is paused, draws the newest ready frame.
#include "runtime/display/window.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>

#include "runtime/display/caption.h"
#include "runtime/display/key_input.h"
#include "runtime/display/renderer.h"
#include "runtime/display/toolkit_failure.h"
#include "runtime/display/view_mode.h"
#include "runtime/display/window_hints.h"
#include "runtime/display/window_keys.h"
#include "runtime/errors/guarded.h"
#include "runtime/frame/frame.h"
#include "runtime/host/message_box.h"
#include "runtime/host/process.h"
#include "runtime/title/title.h"
#include "screen/words.h"

namespace display {

namespace {

constexpr unsigned kDisplayMode = GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH;
constexpr int kStartWidth = 640;
constexpr int kStartHeight = 400;
constexpr unsigned kTickMs = 16;
constexpr uint32_t kEndWaitMs = 100;

// Xlib must be made safe for threads before the first connection opens, and the program
// thread, which starts before the window, may open one at once for a message box.
[[maybe_unused]] const Status xlib_threads = XInitThreads();

rt::Frame shown_frame;
constexpr int kRedrawsAfterShowing = 8;
int redraws_due = 0;
// Set once the window has been closed: from then on nothing may call the toolkit for it.
bool window_gone = false;

// Called under the title lock with the caption the window starts with.
void create_window(const char* caption) {
  glutCreateWindow(caption);
  name_class();
}

// Redraws the window whenever the toolkit asks: a new frame, an exposure, a new size.
void draw() { draw_frame(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT)); }

// A new window size: the frame is placed again for it.
void reshape(int /*width*/, int /*height*/) { glutPostRedisplay(); }

// The window mapped, restored or uncovered: it shows the last frame again, new or not. A draw
// made at once can be lost while the window is still being mapped (it stays black after a
// start with -iconic), so the frame is drawn again on the next few turns.
void status_changed(int status) {
  if (status != GLUT_HIDDEN) redraws_due = kRedrawsAfterShowing;
}

void redraw_if_due() {
  if (redraws_due == 0) return;
  --redraws_due;
  glutPostRedisplay();
}

// Shows the newest ready frame, unless the program is paused.
void take_newer_frame() {
  if (PauseFlag.load() != 0) return;
  if (!rt::TheReadyFrame.take_newer(shown_frame)) return;
  upload_frame(shown_frame);
  keep_window_size(shown_frame.width, shown_frame.height);
  glutPostRedisplay();
}

// A box shown for another thread stands above the window, as its owner's box.
void keep_box_above() {
  if (const char* caption = host::helper_box_caption()) keep_above_window(caption);
}

// The main thread's turn, about 60 times a second, while the window exists. No exception may
// unwind through the toolkit, which is C.
void tick(int /*unused*/) {
  if (window_gone) return;
  rt::run_guarded([] {
    host::show_waiting_box();
    keep_box_above();
    show_waiting_caption();
    poll_window_keys();
    take_newer_frame();
    follow_view_mode();
    redraw_if_due();
  });
  glutTimerFunc(kTickMs, tick, 0);
}

// The window was closed: the timer stops touching it, and the program is asked to end.
void window_closed() {
  window_gone = true;
  end_program();
}

// The window's callbacks and its timer; closing the window asks for the end, as the end keys do.
void install_callbacks() {
  glutDisplayFunc(draw);
  glutReshapeFunc(reshape);
  glutWindowStatusFunc(status_changed);
  glutCloseFunc(window_closed);
  glutTimerFunc(kTickMs, tick, 0);
}

}  // namespace

void run_window(int argc, char** argv) {
  catch_toolkit_errors(argc > 0 ? argv[0] : nullptr);
  glutInit(&argc, argv);
  catch_lost_display();
  // Closing the window must not end the process inside freeglut: the supervisor ends it.
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
  glutInitDisplayMode(kDisplayMode);
  if (glutGet(GLUT_DISPLAY_MODE_POSSIBLE) == 0)
    window_system_failed("the display mode (double-buffered RGBA with depth) is not available");
  glutInitWindowSize(kStartWidth, kStartHeight);
  shown_frame.make_room();
  rt::create_window_with_title(create_window, send_caption);
  start_renderer();
  open_window_keys();
  install_callbacks();
  glutMainLoop();
  // The window is gone and the end requested; the supervisor exits the process once the
  // program thread has parked, which may first need its box.
  for (;;) {
    host::show_waiting_box();
    host::sleep_ms(kEndWaitMs);
  }
}

}  // namespace display
