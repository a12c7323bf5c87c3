// The arithmetic of the ellipse walk. Products and sums are formed in extended precision; the
// direction, the angle step and its sine and cosine are kept as doubles.
#include "runtime/draw/ellipse.h"

#include <cmath>
#include <cstdlib>

namespace rt {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPi = 3.141592653589793;

}  // namespace

Direction Turn::apply(Direction d) const {
  const long double c = d.c;
  const long double s = d.s;
  return {static_cast<double>(c * cos_step + s * sin_step),
          static_cast<double>(s * cos_step - c * sin_step)};
}

int64_t quarter_steps(double r0) {
  return static_cast<int64_t>(static_cast<long double>(kTwoPi) * r0 / 4 + 0.5L);
}

Turn turn_for(int64_t steps) {
  const double delta = static_cast<double>(static_cast<long double>(kPi / 2) / steps);
  return {std::cos(delta), std::sin(delta)};
}

Offsets offsets_at(Direction d, const Ellipse& e) {
  // The conversion to an integer truncates toward zero.
  return {static_cast<int64_t>(static_cast<long double>(d.c) * e.rx + 0.5L),
          static_cast<int64_t>(static_cast<long double>(d.s) * e.ry - 0.5L)};
}

bool apart(Offsets a, Offsets b) {
  return std::llabs(a.dx - b.dx) > 1 || std::llabs(a.dy - b.dy) > 1;
}

}  // namespace rt
