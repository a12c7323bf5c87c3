// The walk of a whole circle or ellipse: one quarter stepped by a fixed angle, thinned so
// that neighbouring plots stay apart, each plot mirrored into the four quarters.
#pragma once

#include <cstdint>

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

// The rotation by the angle step, its sine and cosine computed once per walk.
struct Turn {
  double cos_step, sin_step;
  Direction apply(Direction d) const;
};

// Steps per quarter for the radius: 2π·r0/4 + 0.5 truncated.
int64_t quarter_steps(double r0);

// The turn by (π/2) / steps; steps must be at least 1.
Turn turn_for(int64_t steps);

// The offsets of the direction on the ellipse, each product rounded half away from zero.
Offsets offsets_at(Direction d, const Ellipse& e);

// Whether two offsets lie more than one pixel apart in x or in y.
bool apart(Offsets a, Offsets b);

// Calls plot(offsets) for the steps that survive the thinning, in order: step 0 at once,
// a held step whenever the next one lands apart from the last plot, and the last held step.
template <typename Plot>
void walk_quarter(const Ellipse& e, Plot plot) {
  const int64_t steps = quarter_steps(e.r0);
  Direction d{1.0, 0.0};
  Offsets last = offsets_at(d, e);
  Offsets held = last;
  plot(last);
  if (steps > 0) {
    const Turn turn = turn_for(steps);
    for (int64_t i = 1; i <= steps; ++i) {
      d = turn.apply(d);
      const Offsets o = offsets_at(d, e);
      if (apart(o, last)) {
        plot(held);
        last = held;
      }
      held = o;
    }
  }
  plot(held);
}

// Calls attempt(x, y) for the four mirrored pixels of every plotted step, in write order.
template <typename Attempt>
void trace_ellipse(const Ellipse& e, Attempt attempt) {
  const int64_t cx = e.cx;
  const int64_t cy = e.cy;
  walk_quarter(e, [&](Offsets o) {
    attempt(cx + o.dx, cy + o.dy);
    attempt(cx - o.dx, cy + o.dy);
    attempt(cx - o.dx, cy - o.dy);
    attempt(cx + o.dx, cy - o.dy);
  });
}

}  // namespace rt
