// The control record of a counted loop and its start and end steps.
#pragma once

#include <cstdint>

namespace driver {

struct CountedLoop {
  double current_value;
  double final_value;
  double step;
  uint8_t negative_step;

  // Loop start, steps 1 and 2: the record is set from the loop's constants.
  void start(double start_value, double final, double step_value) {
    current_value = start_value;
    final_value = final;
    step = step_value;
    negative_step = step < 0 ? 1 : 0;
  }

  // The exit comparison, strict in both directions, made on the two doubles.
  bool past_final() const {
    return negative_step ? current_value < final_value : current_value > final_value;
  }

  // Loop end: the counter's cell plus the step, summed in extended precision.
  void advance(float counter) {
    current_value = static_cast<double>(static_cast<long double>(counter) + step);
  }
};

}  // namespace driver
