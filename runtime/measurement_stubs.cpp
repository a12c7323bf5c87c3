// Placeholders for the measurement's operations until they are built.
#include "screen/graphics.h"
#include "screen/numbers.h"

void screen_line(float, float, float, float, int32_t, int32_t, int32_t, int32_t) {}
void screen_circle(double, double, double, int32_t, double, double, double, int32_t) {}
double timer_seconds(double, int32_t) { return 0.0; }
float random_next(float, int32_t) { return 0.0f; }
TextValue* single_to_text(float) { return text_new(0, true); }
// Hands back the caller's own first text, not a copy, and never looks at the second, so the result
// is the same pointer as first.
TextValue* text_concat(TextValue* first, TextValue*) { return first; }
