// The hot operations of the measurement, each in the runtime's form and in its
// straightforward form: sides of each major axis on and off the page, the delay circle, one
// draw of the ten corner numbers, the statement boundary and a printed line.
#include <benchmark/benchmark.h>

#include <cmath>

#include "driver/boundary.h"
#include "runtime/page/page.h"
#include "screen/graphics.h"
#include "screen/numbers.h"
#include "screen/text.h"
#include "tests/support/straightforward_ops.h"

namespace {

using LineFn = void (*)(float, float, float, float, int32_t, int32_t, int32_t, int32_t);
using CircleFn = void (*)(double, double, double, int32_t, double, double, double, int32_t);
using RandomFn = float (*)(float, int32_t);

constexpr int32_t kSidePassed = 9;
constexpr int32_t kCirclePassed = 2;

// The end points of a side benchmark.
struct SideCase {
  float x1, y1, x2, y2;
};

// Sides of the first outline of a run, and sides that clipping cuts at x = 640 and y = 200.
constexpr SideCase kAlongXOnPage{467, 102, 163, 160};
constexpr SideCase kAlongYOnPage{189, 145, 205, 55};
constexpr SideCase kAlongXOffPage{640, 150, 300, 200};
constexpr SideCase kAlongYOffPage{640, 50, 600, 200};
// One pixel: the fixed cost of a side.
constexpr SideCase kSinglePixel{100, 100, 100, 100};

// A fresh two-colour page as the screen.
void use_fresh_page() { rt::install_single_page(rt::make_mode2_page()); }

// One side drawn and erased per iteration, as the draw loop and the erase do.
void BM_Side(benchmark::State& state, LineFn line, SideCase c) {
  use_fresh_page();
  for (auto _ : state) {
    line(c.x1, c.y1, c.x2, c.y2, 1, 0, 0, kSidePassed);
    line(c.x1, c.y1, c.x2, c.y2, 0, 0, 0, kSidePassed);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(2 * state.iterations());
}

void BM_Circle(benchmark::State& state, CircleFn circle) {
  use_fresh_page();
  for (auto _ : state) {
    circle(0.0, 49.0, 1.0, 0, 0.0, 0.0, 0.0, kCirclePassed);
    benchmark::ClobberMemory();
  }
}

// Lines 9 to 18: five x and five y, each a random value times the constant, floored.
void BM_DrawOfTenCorners(benchmark::State& state, RandomFn random) {
  float cells[10];
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) cells[i] = std::floor(random(0.0f, 0) * 1000.0f);
    for (int i = 5; i < 10; ++i) cells[i] = std::floor(random(0.0f, 0) * 500.0f);
    benchmark::DoNotOptimize(cells);
  }
}

// The plain boundary with nothing pending.
void BM_StatementBoundary(benchmark::State& state) {
  for (auto _ : state) {
    const bool redo = driver::boundary_redo(9);
    benchmark::DoNotOptimize(redo);
  }
}

// A banner line: work text, literal, assign, fit, print, line end, free, release.
void BM_PrintLine(benchmark::State& state) {
  use_fresh_page();
  static const char kLine[] = "Quorlin [Windows]";
  const uint32_t base = TemporaryTexts.next_free;
  for (auto _ : state) {
    TextValue* work = text_new(0, false);
    text_assign(work, text_from_bytes(kLine, sizeof kLine - 1));
    screen_print_fit(work);
    screen_print(work, 0);
    screen_print(&EmptyText, 1);
    text_free(work);
    text_release_temporaries(base, 0);
  }
}

BENCHMARK_CAPTURE(BM_Side, along_x_on_page, screen_line, kAlongXOnPage);
BENCHMARK_CAPTURE(BM_Side, along_x_on_page_straightforward, baseline::screen_line, kAlongXOnPage);
BENCHMARK_CAPTURE(BM_Side, along_y_on_page, screen_line, kAlongYOnPage);
BENCHMARK_CAPTURE(BM_Side, along_y_on_page_straightforward, baseline::screen_line, kAlongYOnPage);
BENCHMARK_CAPTURE(BM_Side, along_x_off_page, screen_line, kAlongXOffPage);
BENCHMARK_CAPTURE(BM_Side, along_x_off_page_straightforward, baseline::screen_line,
                  kAlongXOffPage);
BENCHMARK_CAPTURE(BM_Side, along_y_off_page, screen_line, kAlongYOffPage);
BENCHMARK_CAPTURE(BM_Side, along_y_off_page_straightforward, baseline::screen_line,
                  kAlongYOffPage);
BENCHMARK_CAPTURE(BM_Side, single_pixel, screen_line, kSinglePixel);
BENCHMARK_CAPTURE(BM_Side, single_pixel_straightforward, baseline::screen_line, kSinglePixel);
BENCHMARK_CAPTURE(BM_Circle, delay_circle, screen_circle);
BENCHMARK_CAPTURE(BM_Circle, delay_circle_straightforward, baseline::screen_circle);
BENCHMARK_CAPTURE(BM_DrawOfTenCorners, lines_9_to_18, random_next);
BENCHMARK_CAPTURE(BM_DrawOfTenCorners, lines_9_to_18_straightforward, baseline::random_next);
BENCHMARK(BM_StatementBoundary);
BENCHMARK(BM_PrintLine);

}  // namespace

BENCHMARK_MAIN();
