// The runtime's entry points of the three hot operations, answered by their straightforward
// forms. Linked into the straightforward whole-run program only, ahead of the runtime
// library, so that the main routine's calls reach these.
#include "screen/graphics.h"
#include "screen/numbers.h"
#include "tests/support/straightforward_ops.h"

void screen_line(float x1, float y1, float x2, float y2, int32_t colour, int32_t box_mode,
                 int32_t pattern, int32_t passed) {
  baseline::screen_line(x1, y1, x2, y2, colour, box_mode, pattern, passed);
}

void screen_circle(double x, double y, double radius, int32_t colour, double start_angle,
                   double end_angle, double aspect, int32_t passed) {
  baseline::screen_circle(x, y, radius, colour, start_angle, end_angle, aspect, passed);
}

float random_next(float argument, int32_t passed) {
  return baseline::random_next(argument, passed);
}
