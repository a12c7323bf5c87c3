// The straightforward forms of the three hot operations of the measurement: a side stepped
// with the float accumulator at every pixel, the circle walk with its library sine and
// cosine and extended-precision conversions at every call, and the random draw as a plain
// call. They are the runtime's operations as first written, kept as the baseline that the
// whole-run benchmark times the runtime against and as oracles in tests. Their own
// generator state starts where the runtime's does.
#pragma once

#include <cstdint>

namespace baseline {

// screen_line: the same arguments, effects and failures as the runtime's.
void screen_line(float x1, float y1, float x2, float y2, int32_t colour, int32_t box_mode,
                 int32_t pattern, int32_t passed);

// screen_circle: the same arguments, effects and failures as the runtime's.
void screen_circle(double x, double y, double radius, int32_t colour, double start_angle,
                   double end_angle, double aspect, int32_t passed);

// random_next, stepping a generator of its own.
float random_next(float argument, int32_t passed);

}  // namespace baseline
