// The walk of a whole circle or ellipse: one quarter stepped by a fixed angle, thinned so
// that neighbouring plots stay apart; the caller mirrors each plot into the four quarters.
// The step's arithmetic is inline so that a small circle's walk compiles into its caller.
#pragma once

#include <cstdint>

#include "runtime/draw/ellipse_lanes.h"
#include "runtime/draw/rounding.h"

namespace rt {

// An ellipse as the walk sees it.
struct Ellipse {
  int32_t cx, cy;  // centre pixel
  double r0;       // radius in pixels: sets the number of steps
  double rx, ry;   // horizontal and vertical radius after the aspect
};

// The offsets of one step from the centre pixel.
struct Offsets {
  int64_t dx, dy;
};

// The walk's direction: (1, 0) at the start, turned by minus the angle step at each step.
struct Direction {
  double c, s;
};

// The rotation by the angle step.
struct Turn {
  double cos_step, sin_step;
  // The direction turned by minus the angle step, formed in extended precision.
  Direction apply(Direction d) const {
    const long double c = d.c;
    const long double s = d.s;
    return {static_cast<double>(c * cos_step + s * sin_step),
            static_cast<double>(s * cos_step - c * sin_step)};
  }
  // The direction after the first turn, (cos, -sin), turned once more: apply() of that
  // direction, formed from the step's own values, which the x87 unit loads straight from
  // where the turn is kept instead of through the walk's registers.
  Direction second() const {
    const long double c = cos_step;
    const long double s = -static_cast<long double>(sin_step);
    return {static_cast<double>(c * cos_step + s * sin_step),
            static_cast<double>(s * cos_step - c * sin_step)};
  }
};

// Steps per quarter for a radius from 0 to 2^40: 2π·r0/4 + 0.5 in extended precision,
// truncated.
int64_t quarter_steps(double r0);

// The turn by (π/2) / steps, with the library's cosine and sine of that angle; steps must
// be at least 1. The turns of small step counts come from a table made at start by the
// same calls; others are formed into `room`. The turn is returned where it is kept, so that
// both the SSE and the x87 unit load it from memory.
const Turn& turn_for(int64_t steps, Turn& room);

// The offsets of the direction on the ellipse, each product rounded half away from zero.
inline Offsets offsets_at(Direction d, const Ellipse& e) {
  const TruncatedPair t = truncate_products_plus(_mm_set_pd(d.s, d.c), _mm_set_pd(e.ry, e.rx),
                                                 _mm_set_pd(-0.5, 0.5));
  return {t.first, t.second};
}

// Whether two offsets lie more than one pixel apart in x or in y: a difference d has
// |d| > 1 when d + 1, taken unsigned, exceeds 2.
inline bool apart(Offsets a, Offsets b) {
  return (static_cast<uint64_t>(a.dx - b.dx) + 1 > 2) |
         (static_cast<uint64_t>(a.dy - b.dy) + 1 > 2);
}

// Calls plot(offsets) for the steps that survive the thinning, in order: step 0 at once,
// a held step whenever the next one lands apart from the last plot, and the last held step.
// Step 0 is the direction (1, 0): its y offset is -0.5 truncated, 0. The first turn starts
// from there, where the extended products are exact: it gives (cos, -sin) of the step.
template <typename Plot>
[[gnu::always_inline]] inline void walk_quarter(const Ellipse& e, Plot plot) {
  const int64_t steps = quarter_steps(e.r0);
  Offsets last = {truncate_product_plus(1.0, e.rx, 0.5), 0};
  Offsets held = last;
  plot(last);
  if (steps > 0) {
    Turn room;
    const Turn& turn = turn_for(steps, room);
    Direction d{turn.cos_step, -turn.sin_step};
    for (int64_t i = 1;; ++i) {
      const Offsets o = offsets_at(d, e);
      if (apart(o, last)) {
        plot(held);
        last = held;
      }
      held = o;
      if (i == steps) break;
      d = i == 1 ? turn.second() : turn.apply(d);
    }
  }
  plot(held);
}

}  // namespace rt
