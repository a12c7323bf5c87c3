// The whole turn and the half turn in radians, as doubles: the angles a circle statement is
// checked against and the walk's step count and angle step are formed from.
#pragma once

#include <numbers>

namespace rt {

inline constexpr double kPi = std::numbers::pi_v<double>;
// Doubling is exact: this is the double nearest 2π.
inline constexpr double kTwoPi = 2 * kPi;

}  // namespace rt
