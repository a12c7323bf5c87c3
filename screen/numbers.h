// The timer, the random numbers and number text.
#pragma once

#include <cstdint>

#include "screen/text.h"

double timer_seconds(double accuracy, int32_t passed);
float random_next(float argument, int32_t passed);
TextValue* single_to_text(float value);
