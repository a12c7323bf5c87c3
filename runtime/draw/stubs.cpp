// Placeholders for the drawing operations until they are built.
#include "screen/graphics.h"

void screen_line(float, float, float, float, int32_t, int32_t, int32_t, int32_t) {}
void screen_circle(double, double, double, int32_t, double, double, double, int32_t) {}
