// The measured part of the run as bare loops: the same work as lines 7 to 44 of the main
// routine on a 640 by 200 byte page, with no runtime, no cells and no statement boundaries.
// Each operation is written straight from its rule: the generator and the draws' product
// rounded to single before its floor; each side's end points rounded to even, clipped with
// crossings in extended precision and stepped with the float accumulator at every pixel; the
// circle with its library sine and cosine and extended-precision products at every call.
// Built -O2 -march=x86-64-v2, so that its conversions of extended values truncate without
// switching the x87 control word. Prints its time and what it leaves behind, one "name value"
// line each, in the headless run's names, so the whole-run benchmark can compare the two.
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/draw/turn.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 200;
constexpr int32_t kLeft = 0, kTop = 0, kRight = kWidth - 1, kBottom = kHeight - 1;
// The measured part's text rows lie above this pixel row; only drawing happens below it.
constexpr int kFirstDrawingRow = 24;

// The outer loop's final value; the instruction-count build gives a smaller one.
#ifndef QUORLIN_OUTER_FINAL
#define QUORLIN_OUTER_FINAL 10000.0
#endif
constexpr int kOuterFinal = static_cast<int>(QUORLIN_OUTER_FINAL);

uint8_t page[kWidth * kHeight];
float cursor_x = 0, cursor_y = 0;
uint32_t last_colour = 0;
// The page's default circle aspect; not a constant, so that the circle is formed from it.
double page_aspect = 5.0 / 12.0;
uint32_t state = 0x50000;

// One generator step and its value.
float random_value() {
  state = (state * 16598013u + 12820163u) & 0xFFFFFF;
  return static_cast<float>(state) / 16777216.0f;
}

struct Point {
  int32_t x, y;
};

bool inside(Point p) { return kLeft <= p.x && p.x <= kRight && kTop <= p.y && p.y <= kBottom; }

// numerator / |divisor| in extended precision, stored as a double; infinity for a zero divisor.
double gradient(int64_t numerator, int64_t divisor) {
  if (divisor == 0) return numerator < 0 ? -INFINITY : INFINITY;
  return static_cast<double>(static_cast<long double>(numerator) / std::llabs(divisor));
}

// Moves p onto the border toward `to` by the first rule that crosses it within the view.
bool move_onto_border(Point& p, Point to) {
  const double gx = gradient(int64_t{to.x} - p.x, int64_t{to.y} - p.y);
  const double gy = gradient(int64_t{to.y} - p.y, int64_t{to.x} - p.x);
  const auto cross = [](int32_t along, int64_t distance, double g) {
    return static_cast<double>(static_cast<long double>(along) +
                               static_cast<long double>(distance) * g);
  };
  const auto pixel = [](double v) { return static_cast<int32_t>(std::nearbyint(float(v))); };
  if (p.x > kRight && gx < 0) {
    const double v = cross(p.y, int64_t{p.x} - kRight, gy);
    if (kTop <= v && v <= kBottom) return p = {kRight, pixel(v)}, true;
  }
  if (p.x < kLeft && gx > 0) {
    const double v = cross(p.y, int64_t{kLeft} - p.x, gy);
    if (kTop <= v && v <= kBottom) return p = {kLeft, pixel(v)}, true;
  }
  if (p.y < kTop && gy > 0) {
    const double v = cross(p.x, int64_t{kTop} - p.y, gx);
    if (kLeft <= v && v <= kRight) return p = {pixel(v), kTop}, true;
  }
  if (p.y > kBottom && gy < 0) {
    const double v = cross(p.x, int64_t{p.y} - kBottom, gx);
    if (kLeft <= v && v <= kRight) return p = {pixel(v), kBottom}, true;
  }
  return false;
}

// Clips both end points to the view; false when nothing is drawn.
bool clip(Point& a, Point& b) {
  if (!inside(a)) {
    if ((a.x == b.x && a.y == b.y) || (a.x < kLeft && b.x < kLeft) ||
        (a.x > kRight && b.x > kRight) || (a.y < kTop && b.y < kTop) ||
        (a.y > kBottom && b.y > kBottom))
      return false;
    if (!move_onto_border(a, b)) return false;
  }
  return inside(b) || move_onto_border(b, a);
}

// The accumulator rounded half away from zero, the sum with 0.5 formed exactly.
int32_t round_half_away(float a) {
  const double v = a;
  return static_cast<int32_t>(v >= 0 ? v + 0.5 : v - 0.5);
}

// One solid side from (x1, y1) to (x2, y2) in `colour`, with its cursor and last colour.
[[gnu::noinline]] void side(float x1, float y1, float x2, float y2, uint8_t colour) {
  cursor_x = x2;
  cursor_y = y2;
  last_colour = colour;
  Point a{static_cast<int32_t>(std::nearbyint(x1)), static_cast<int32_t>(std::nearbyint(y1))};
  Point b{static_cast<int32_t>(std::nearbyint(x2)), static_cast<int32_t>(std::nearbyint(y2))};
  if (!clip(a, b)) return;
  const int32_t dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  if (dx > dy) {
    const int32_t step = b.x < a.x ? -1 : 1;
    const float slope = static_cast<float>(double(b.y - a.y) / dx);
    float acc = static_cast<float>(a.y);
    for (int32_t i = 0, x = a.x; i <= dx; ++i, x += step, acc += slope)
      page[round_half_away(acc) * kWidth + x] = colour;
  } else {
    const int32_t step = b.y < a.y ? -1 : 1;
    const float slope = dy == 0 ? 0.0f : static_cast<float>(double(b.x - a.x) / dy);
    float acc = static_cast<float>(a.x);
    for (int32_t i = 0, y = a.y; i <= dy; ++i, y += step, acc += slope)
      page[y * kWidth + round_half_away(acc)] = colour;
  }
}

// A pixel of the circle, written when it lies in the view.
void attempt(int64_t x, int64_t y, uint8_t colour) {
  if (x < kLeft || x > kRight || y < kTop || y > kBottom) return;
  page[y * kWidth + x] = colour;
}

// The four mirrored pixels of one plot.
void plot(int64_t cx, int64_t cy, int64_t dx, int64_t dy, uint8_t colour) {
  attempt(cx + dx, cy + dy, colour);
  attempt(cx - dx, cy + dy, colour);
  attempt(cx - dx, cy - dy, colour);
  attempt(cx + dx, cy - dy, colour);
}

// A centre coordinate rounded half away from zero (the run's centre is well within range).
int64_t centre_pixel(double v) {
  const long double l = v;
  return static_cast<int64_t>(l >= 0 ? l + 0.5L : l - 0.5L);
}

// The whole circle around (x, y) with the page's aspect. Kept out of interprocedural
// optimisation, so that every call works from its arguments.
[[gnu::noipa]] void circle(double x, double y, double radius, uint8_t colour) {
  cursor_x = static_cast<float>(x);
  cursor_y = static_cast<float>(y);
  const int64_t cx = centre_pixel(x);
  const int64_t cy = centre_pixel(y);
  const double r0 = std::fabs((x + radius) - x);
  double rx = r0, ry = r0;
  if (page_aspect < 1) ry = r0 * page_aspect;
  if (page_aspect > 1) rx = r0 / page_aspect;
  const long double lx = x, ly = y;
  if (lx + rx + 0.5L < kLeft || ly + ry + 0.5L < kTop || lx - rx - 0.5L > kRight ||
      ly - ry - 0.5L > kBottom)
    return;
  last_colour = colour;
  const int64_t steps = static_cast<int64_t>(static_cast<long double>(rt::kTwoPi) * r0 / 4 + 0.5L);
  double c = 1.0, s = 0.0;
  const auto dx_of = [&] { return static_cast<int64_t>(static_cast<long double>(c) * rx + 0.5L); };
  const auto dy_of = [&] { return static_cast<int64_t>(static_cast<long double>(s) * ry - 0.5L); };
  int64_t last_dx = dx_of(), last_dy = dy_of();
  int64_t held_dx = last_dx, held_dy = last_dy;
  plot(cx, cy, last_dx, last_dy, colour);
  if (steps > 0) {
    const double delta = static_cast<double>(static_cast<long double>(rt::kPi / 2) / steps);
    const long double cos_step = std::cos(delta);
    const long double sin_step = std::sin(delta);
    for (int64_t i = 1; i <= steps; ++i) {
      const long double lc = c, ls = s;
      c = static_cast<double>(lc * cos_step + ls * sin_step);
      s = static_cast<double>(ls * cos_step - lc * sin_step);
      const int64_t dx = dx_of(), dy = dy_of();
      if (std::llabs(dx - last_dx) > 1 || std::llabs(dy - last_dy) > 1) {
        plot(cx, cy, held_dx, held_dy, colour);
        last_dx = held_dx;
        last_dy = held_dy;
      }
      held_dx = dx;
      held_dy = dy;
    }
  }
  plot(cx, cy, held_dx, held_dy, colour);
}

// FNV-1a over a byte range.
uint64_t hash_bytes(const void* data, size_t size) {
  uint64_t hash = 14695981039346656037ull;
  const auto* bytes = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

void report_single(const char* name, float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  std::printf("%s %.9g 0x%08x\n", name, value, bits);
}

}  // namespace

int main() {
  float x[5], y[5];
  int64_t attempts = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int outer = 1; outer <= kOuterFinal; ++outer) {
    bool accepted;
    do {
      ++attempts;
      for (float& v : x) v = std::floor(random_value() * 1000.0f);
      for (float& v : y) v = std::floor(random_value() * 500.0f);
      accepted = true;
      for (float v : y) accepted &= !(v < 50.0f || v > 200.0f);
      for (float v : x) accepted &= !(v > 640.0f);
    } while (!accepted);
    for (int pass = 1; pass <= 1000; ++pass)
      for (int k = 0; k < 5; ++k) side(x[k], y[k], x[(k + 1) % 5], y[(k + 1) % 5], 1);
    for (int delay = 1; delay <= 7000; ++delay) circle(0.0, 49.0, 1.0, 0);
    for (int k = 0; k < 5; ++k) side(x[k], y[k], x[(k + 1) % 5], y[(k + 1) % 5], 0);
  }
  const auto end = std::chrono::steady_clock::now();
  std::printf("seconds %.3f\n", std::chrono::duration<double>(end - start).count());
  std::printf("attempts %lld\n", static_cast<long long>(attempts));
  std::printf("drawing_rows_hash %016llx\n",
              static_cast<unsigned long long>(hash_bytes(page + kFirstDrawingRow * kWidth,
                                                         (kHeight - kFirstDrawingRow) * kWidth)));
  for (int k = 0; k < 5; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "cell_%d", k + 3);
    report_single(name, x[k]);
    std::snprintf(name, sizeof name, "cell_%d", k + 8);
    report_single(name, y[k]);
  }
  report_single("cursor_x", cursor_x);
  report_single("cursor_y", cursor_y);
  std::printf("last_colour %u\n", last_colour);
  std::printf("generator_state %u\n", state);
  return 0;
}
