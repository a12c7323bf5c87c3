// The axes of a segment and the slope of its minor coordinate, shared by both steppers.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace rt {

// One axis of a segment: where it starts and ends.
struct AxisSpan {
  int32_t from, to;
  int32_t length() const { return std::abs(to - from); }
  int32_t direction() const { return to < from ? -1 : 1; }
};

// The minor axis's change per major step, rounded to single; a single point forms none.
inline float minor_slope(AxisSpan major, AxisSpan minor) {
  const int32_t span = major.length();
  return span == 0 ? 0.0f : static_cast<float>(double(minor.to - minor.from) / span);
}

}  // namespace rt
