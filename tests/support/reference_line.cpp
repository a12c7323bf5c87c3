// The reference side: every rule applied literally, one pixel at a time.
#include "tests/support/reference_line.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace oracle {

namespace {

// Ties to even, as the end points of a side are rounded.
int64_t to_pixel(float v) {
  const double whole = std::rint(static_cast<double>(v));
  if (!(std::fabs(whole) < 2147483648.0)) throw std::invalid_argument("coordinate has no pixel");
  return static_cast<int64_t>(whole);
}

// round(v) of a crossing: to single, then to the nearest whole number, ties to even.
int64_t crossing_pixel(double v) {
  return static_cast<int64_t>(std::rint(static_cast<double>(static_cast<float>(v))));
}

// Divides, with a zero divisor giving an infinity of the numerator's sign.
double slope_of(int64_t numerator, int64_t divisor) {
  if (divisor == 0)
    return numerator < 0 ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
  long double q = static_cast<long double>(numerator) / static_cast<long double>(divisor);
  return static_cast<double>(q);
}

bool on_view(int64_t x, int64_t y, const rt::ViewRect& r) {
  return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// Moves (px, py), the end outside the view, toward (qx, qy) onto the border. Returns false
// when no rule moves it.
bool clip_end(int64_t& px, int64_t& py, int64_t qx, int64_t qy, const rt::ViewRect& r) {
  const double gx = slope_of(qx - px, std::llabs(qy - py));
  const double gy = slope_of(qy - py, std::llabs(qx - px));
  const int64_t L = r.left, T = r.top, R = r.right, B = r.bottom;
  if (px > R && gx < 0) {  // rule a
    const double v = static_cast<double>((long double)py + (long double)(px - R) * (long double)gy);
    if (T <= v && v <= B) {
      px = R;
      py = crossing_pixel(v);
      return true;
    }
  }
  if (px < L && gx > 0) {  // rule b
    const double v = static_cast<double>((long double)py + (long double)(L - px) * (long double)gy);
    if (T <= v && v <= B) {
      px = L;
      py = crossing_pixel(v);
      return true;
    }
  }
  if (py < T && gy > 0) {  // rule c
    const double v = static_cast<double>((long double)px + (long double)(T - py) * (long double)gx);
    if (L <= v && v <= R) {
      px = crossing_pixel(v);
      py = T;
      return true;
    }
  }
  if (py > B && gy < 0) {  // rule d
    const double v = static_cast<double>((long double)px + (long double)(py - B) * (long double)gx);
    if (L <= v && v <= R) {
      px = crossing_pixel(v);
      py = B;
      return true;
    }
  }
  return false;
}

// The minor coordinate of the accumulator: half away from zero, the sum with 0.5 exact.
int64_t minor_pixel(float a) {
  const double d = a;
  return static_cast<int64_t>(std::trunc(d >= 0 ? d + 0.5 : d - 0.5));
}

}  // namespace

Side trace_side(float fx1, float fy1, float fx2, float fy2, const rt::ViewRect& r) {
  Side side;
  int64_t x1 = to_pixel(fx1), y1 = to_pixel(fy1), x2 = to_pixel(fx2), y2 = to_pixel(fy2);

  // Clipping.
  if (on_view(x1, y1, r)) {
    if (x1 == x2 && y1 == y2) {
      side.visited.push_back({int32_t(x1), int32_t(y1)});
      return side;
    }
  } else {
    if (x1 == x2 && y1 == y2) return side;
    if ((x1 < r.left && x2 < r.left) || (x1 > r.right && x2 > r.right) ||
        (y1 < r.top && y2 < r.top) || (y1 > r.bottom && y2 > r.bottom))
      return side;
    const int64_t ox = x1, oy = y1;
    if (!clip_end(x1, y1, x2, y2, r)) return side;
    side.cut_count = std::max(std::llabs(x1 - ox), std::llabs(y1 - oy));
  }
  if (!on_view(x2, y2, r) && !clip_end(x2, y2, x1, y1, r)) return side;

  // Stepping.
  const int64_t dx = std::llabs(x2 - x1);
  const int64_t dy = std::llabs(y2 - y1);
  if (dx > dy) {
    const int64_t step = x2 < x1 ? -1 : 1;
    float a = static_cast<float>(y1);
    const float slope = static_cast<float>(static_cast<double>(y2 - y1) / static_cast<double>(dx));
    int64_t x = x1;
    for (int64_t k = 0; k <= dx; ++k) {
      side.visited.push_back({int32_t(x), int32_t(minor_pixel(a))});
      x = x + step;
      a = a + slope;
    }
  } else {
    const int64_t step = y2 < y1 ? -1 : 1;
    float a = static_cast<float>(x1);
    float slope = 0;
    if (dy != 0) slope = static_cast<float>(static_cast<double>(x2 - x1) / static_cast<double>(dy));
    int64_t y = y1;
    for (int64_t k = 0; k <= dy; ++k) {
      side.visited.push_back({int32_t(minor_pixel(a)), int32_t(y)});
      y = y + step;
      a = a + slope;
    }
  }
  return side;
}

void draw_side(rt::Page& page, float x1, float y1, float x2, float y2, uint32_t colour,
               uint32_t pattern) {
  const Side side = trace_side(x1, y1, x2, y2, page.view);
  uint32_t p = pattern * 65536u + (pattern & 0xFFFFu);
  for (int64_t k = 0; k < (side.cut_count & 15); ++k) p = (p << 1) | (p >> 31);
  for (const Pixel& pixel : side.visited) {
    p = (p << 1) | (p >> 31);
    if ((p & 1) == 1)
      page.pixels.at(size_t(pixel.y) * page.width + size_t(pixel.x)) =
          uint8_t(colour & page.colour_mask);
  }
}

}  // namespace oracle
