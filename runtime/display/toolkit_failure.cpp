// Window-system failures. Every path ends in host::exit_process, never in exit(): the other
// threads are still running, and static destructors must not race with them.
#include "runtime/display/toolkit_failure.h"

#include <GL/freeglut.h>
#include <X11/Xlib.h>

#include <cstdarg>
#include <cstdio>

#include "runtime/host/process.h"

namespace display {

namespace {

constexpr int kWindowSystemFailure = 1;
const char* program = "quorlin";

// The toolkit's error in the toolkit's own words; the toolkit cannot go on after one.
[[noreturn]] void toolkit_error(const char* format, va_list arguments) {
  std::fprintf(stderr, "freeglut (%s): ", program);
  std::vfprintf(stderr, format, arguments);
  std::fputc('\n', stderr);
  host::exit_process(kWindowSystemFailure);
}

// Xlib calls this when the connection breaks; it must not return.
int lost_display(Display* display) {
  std::fprintf(stderr, "%s: lost the connection to display %s\n", program,
               DisplayString(display));
  host::exit_process(kWindowSystemFailure);
}

}  // namespace

void catch_toolkit_errors(const char* program_name) {
  if (program_name != nullptr) program = program_name;
  glutInitErrorFunc(toolkit_error);
}

void catch_lost_display() { XSetIOErrorHandler(lost_display); }

void window_system_failed(const char* message) {
  std::fprintf(stderr, "%s: %s\n", program, message);
  host::exit_process(kWindowSystemFailure);
}

}  // namespace display
