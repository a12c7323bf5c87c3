// Placeholders for the timer, random numbers and number text until they are built.
#include "screen/numbers.h"

double timer_seconds(double, int32_t) { return 0.0; }
float random_next(float, int32_t) { return 0.0f; }
TextValue* single_to_text(float) { return text_new(0, true); }
TextValue* text_concat(TextValue* first, TextValue*) { return first; }
