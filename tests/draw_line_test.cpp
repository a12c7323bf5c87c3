// screen_line on a page in memory: the pixels of sides on and off the page, the rounding
// and clipping cases that decide single pixels, the optional arguments, and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "screen/graphics.h"
#include "screen/passed.h"
#include "screen/words.h"
#include "tests/support/reference_line.h"
#include "tests/support/runtime_fixture.h"

namespace {

using oracle::Pixel;

// What the side statements pass: the first point and the colour.
constexpr int32_t kSidePassed = passed::kLineFirstPoint | passed::kLineColour;
constexpr rt::ViewRect kPageView{0, 0, 639, 199};

// The pixels of a page that hold a nonzero byte, in row order.
std::vector<Pixel> set_pixels(const rt::Page& page) {
  std::vector<Pixel> found;
  for (int32_t y = 0; y < page.height; ++y)
    for (int32_t x = 0; x < page.width; ++x)
      if (page.pixels[size_t(y) * page.width + x] != 0) found.push_back({x, y});
  return found;
}

std::vector<Pixel> sorted_by_row(std::vector<Pixel> pixels) {
  std::sort(pixels.begin(), pixels.end(), [](Pixel a, Pixel b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
  });
  pixels.erase(std::unique(pixels.begin(), pixels.end()), pixels.end());
  return pixels;
}

std::vector<Pixel> row_run(int32_t y, int32_t from, int32_t to) {
  std::vector<Pixel> run;
  for (int32_t x = from; x <= to; ++x) run.push_back({x, y});
  return run;
}

// A side and what it must visit: the count, the two end pixels after clipping and, where
// the rule is delicate, the whole list in stepping order.
struct SideCase {
  const char* name;
  float x1, y1, x2, y2;
  size_t count;
  Pixel first, last;
  std::vector<Pixel> pixels;  // empty: only count and ends are checked
};

std::vector<Pixel> column_30_up() {
  std::vector<Pixel> run;
  for (int32_t y = 60; y >= 50; --y) run.push_back({30, y});
  return run;
}

const std::vector<SideCase>& side_cases() {
  static const std::vector<SideCase> cases = {
      {"SamePointOnPage", 100, 100, 100, 100, 1, {100, 100}, {100, 100}, {{100, 100}}},
      {"SamePointRightOfPage", 640, 120, 640, 120, 0, {}, {}, {}},
      {"SamePointBelowPage", 300, 200, 300, 200, 0, {}, {}, {}},
      {"EndsRoundToOnePixel", 9.6f, 100, 10.4f, 100, 1, {10, 100}, {10, 100}, {{10, 100}}},
      {"EndTiesRoundToEven", 2.5f, 100, 5.5f, 100, 5, {2, 100}, {6, 100}, row_run(100, 2, 6)},
      {"WhollyOnColumn640", 640, 60, 640, 150, 0, {}, {}, {}},
      {"WhollyOnRow200", 10, 200, 600, 200, 0, {}, {}, {}},
      {"Horizontal", 10, 100, 20, 100, 11, {10, 100}, {20, 100}, row_run(100, 10, 20)},
      {"VerticalUpwards", 30, 60, 30, 50, 11, {30, 60}, {30, 50}, column_30_up()},
      {"DiagonalStepsAlongY", 0, 50, 4, 54, 5, {0, 50}, {4, 54},
       {{0, 50}, {1, 51}, {2, 52}, {3, 53}, {4, 54}}},
      {"HalfWayAlongX", 0, 50, 10, 55, 11, {0, 50}, {10, 55},
       {{0, 50}, {1, 51}, {2, 51}, {3, 52}, {4, 52}, {5, 53}, {6, 53}, {7, 54}, {8, 54}, {9, 55},
        {10, 55}}},
      {"HalfWayAlongY", 0, 50, 3, 60, 11, {0, 50}, {3, 60},
       {{0, 50}, {0, 51}, {1, 52}, {1, 53}, {1, 54}, {2, 55}, {2, 56}, {2, 57}, {2, 58}, {3, 59},
        {3, 60}}},
      {"ClippedStartRightBorder", 640, 100, 0, 150, 640, {639, 100}, {0, 150}, {}},
      {"ClippedEndRightBorder", 0, 150, 640, 100, 640, {0, 150}, {639, 100}, {}},
      {"ClippedStartBottomBorder", 100, 200, 300, 50, 200, {101, 199}, {300, 50}, {}},
      {"CrossingBelowPageMovesAlongRow", 640, 200, 600, 199, 1, {600, 199}, {600, 199}, {}},
      {"CrossingBelowPageReversed", 600, 199, 640, 200, 1, {600, 199}, {600, 199}, {}},
      {"ClippedBothWays", 640, 150, 300, 200, 333, {639, 150}, {307, 199}, {}},
      {"EndsFarBeyondBothBorders", -2e9f, 100, 2e9f, 100, 640, {0, 100}, {639, 100}, {}},
      // The crossing of y = 199 lies a hair left of x = 0 when formed in extended precision
      // (15 times the double -17.6 is not quite -264), so the side misses the page.
      {"ExtendedCrossingMissesTheView", -28, 197, 264, 214, 0, {}, {}, {}},
      // The crossing of y = 0 is 6.5 plus a little: through single precision it is a tie, to 6.
      {"CrossingRoundsThroughSingle", -18, -18, 227, 162, 222, {6, 0}, {227, 162}, {}},
      // The crossing of x = 639 lies at y = 199.38, below the page before rounding.
      {"CrossingComparedBeforeRounding", 700, 243, 314, -33, 279, {638, 199}, {360, 0}, {}},
      {"WhollyLeftOfPage", -50, -10, -1, 250, 0, {}, {}, {}},
      {"MissesTheCorner", 630, -20, 660, 10, 0, {}, {}, {}},
  };
  return cases;
}

void PrintTo(const SideCase& c, std::ostream* os) { *os << c.name; }

class SideCaseTest : public testing_support::RuntimeTest,
                     public ::testing::WithParamInterface<SideCase> {};

std::string case_name(const ::testing::TestParamInfo<SideCase>& info) { return info.param.name; }

TEST_P(SideCaseTest, ReferenceVisitsTheListedPixels) {
  const SideCase& c = GetParam();
  const oracle::Side side = oracle::trace_side(c.x1, c.y1, c.x2, c.y2, kPageView);
  ASSERT_EQ(side.visited.size(), c.count);
  if (c.count == 0) return;
  EXPECT_EQ(side.visited.front(), c.first);
  EXPECT_EQ(side.visited.back(), c.last);
  if (!c.pixels.empty()) {
    EXPECT_EQ(side.visited, c.pixels);
  }
}

TEST_P(SideCaseTest, ScreenLineSetsTheListedPixels) {
  const SideCase& c = GetParam();
  screen_line(c.x1, c.y1, c.x2, c.y2, 1, 0, 0, kSidePassed);
  const std::vector<Pixel> found = set_pixels(page());
  ASSERT_EQ(found.size(), c.count);
  if (c.count == 0) return;
  EXPECT_EQ(page().pixels[size_t(c.first.y) * 640 + c.first.x], 1);
  EXPECT_EQ(page().pixels[size_t(c.last.y) * 640 + c.last.x], 1);
  if (!c.pixels.empty()) {
    EXPECT_EQ(found, sorted_by_row(c.pixels));
  }
}

INSTANTIATE_TEST_SUITE_P(Sides, SideCaseTest, ::testing::ValuesIn(side_cases()), case_name);

// The same side from its other end covers a different pixel set, so an outline must be
// erased in the direction it was drawn.
TEST(SideDirection, ReversedSideDiffersInOnePixel) {
  const auto forward = oracle::trace_side(280, 160, 120, 73, kPageView).visited;
  const auto backward = oracle::trace_side(120, 73, 280, 160, kPageView).visited;
  const std::vector<Pixel> f = sorted_by_row(forward);
  const std::vector<Pixel> b = sorted_by_row(backward);
  std::vector<Pixel> only_forward, only_backward;
  std::set_difference(f.begin(), f.end(), b.begin(), b.end(), std::back_inserter(only_forward),
                      [](Pixel a, Pixel c) { return a.y != c.y ? a.y < c.y : a.x < c.x; });
  std::set_difference(b.begin(), b.end(), f.begin(), f.end(), std::back_inserter(only_backward),
                      [](Pixel a, Pixel c) { return a.y != c.y ? a.y < c.y : a.x < c.x; });
  EXPECT_EQ(only_forward, (std::vector<Pixel>{{200, 117}}));
  EXPECT_EQ(only_backward, (std::vector<Pixel>{{200, 116}}));
}

class LineTest : public testing_support::RuntimeTest {};

TEST_F(LineTest, DirectionDecidesThePixelOnThePage) {
  screen_line(280, 160, 120, 73, 1, 0, 0, kSidePassed);
  EXPECT_EQ(page().pixels[117 * 640 + 200], 1);
  EXPECT_EQ(page().pixels[116 * 640 + 200], 0);
  screen_line(280, 160, 120, 73, 0, 0, 0, kSidePassed);
  screen_line(120, 73, 280, 160, 1, 0, 0, kSidePassed);
  EXPECT_EQ(page().pixels[117 * 640 + 200], 0);
  EXPECT_EQ(page().pixels[116 * 640 + 200], 1);
}

// The first outline of every run: its five sides, their visited pixels, and the erase.
TEST_F(LineTest, FirstOutlineDrawsAndErasesExactly) {
  const std::array<Pixel, 5> corners{{{467, 102}, {163, 160}, {189, 145}, {205, 55}, {564, 199}}};
  const std::array<size_t, 5> visited_counts{305, 27, 91, 360, 98};
  std::vector<Pixel> all_visits;
  for (size_t i = 0; i < 5; ++i) {
    const Pixel a = corners[i];
    const Pixel b = corners[(i + 1) % 5];
    const auto side =
        oracle::trace_side(float(a.x), float(a.y), float(b.x), float(b.y), kPageView);
    EXPECT_EQ(side.visited.size(), visited_counts[i]) << "side " << i + 1;
    all_visits.insert(all_visits.end(), side.visited.begin(), side.visited.end());
  }
  EXPECT_EQ(all_visits.size(), 881u);

  const std::vector<uint8_t> before = page().pixels;
  auto draw_outline = [&](int32_t colour) {
    for (size_t i = 0; i < 5; ++i) {
      const Pixel a = corners[i];
      const Pixel b = corners[(i + 1) % 5];
      screen_line(float(a.x), float(a.y), float(b.x), float(b.y), colour, 0, 0, kSidePassed);
    }
  };
  draw_outline(1);
  const std::vector<Pixel> drawn = set_pixels(page());
  EXPECT_EQ(drawn.size(), 874u);
  EXPECT_EQ(drawn, sorted_by_row(all_visits));
  draw_outline(1);
  EXPECT_EQ(set_pixels(page()), drawn);
  draw_outline(0);
  EXPECT_EQ(page().pixels, before);
  EXPECT_EQ(page().cursor_x, 467.0f);
  EXPECT_EQ(page().cursor_y, 102.0f);
  EXPECT_EQ(page().last_colour, 0u);
}

// The optional arguments: where each point comes from, and the cursor the statement leaves.
struct ArgumentCase {
  const char* name;
  float x1, y1, x2, y2;
  int32_t passed;
  Pixel first, last;
  float cursor_x, cursor_y;
};

void PrintTo(const ArgumentCase& c, std::ostream* os) { *os << c.name; }

class LineArgumentTest : public testing_support::RuntimeTest,
                         public ::testing::WithParamInterface<ArgumentCase> {};

// The fixture's page has the graphics cursor at (320, 100).
TEST_P(LineArgumentTest, PointsAndCursor) {
  const ArgumentCase& c = GetParam();
  screen_line(c.x1, c.y1, c.x2, c.y2, 1, 0, 0, c.passed);
  const auto expected = oracle::trace_side(float(c.first.x), float(c.first.y), float(c.last.x),
                                              float(c.last.y), kPageView).visited;
  EXPECT_EQ(set_pixels(page()), sorted_by_row(expected));
  EXPECT_EQ(page().cursor_x, c.cursor_x);
  EXPECT_EQ(page().cursor_y, c.cursor_y);
}

constexpr int32_t kFirst = passed::kLineFirstPoint;
constexpr int32_t kFirstRel = passed::kLineFirstRelative;
constexpr int32_t kSecondRel = passed::kLineSecondRelative;

INSTANTIATE_TEST_SUITE_P(
    Arguments, LineArgumentTest,
    ::testing::Values(
        ArgumentCase{"FirstPointFromCursor", 5, 5, 330, 90, 0, {320, 100}, {330, 90}, 330, 90},
        ArgumentCase{"FirstPointGiven", 5, 5, 30, 20, kFirst, {5, 5}, {30, 20}, 30, 20},
        ArgumentCase{"FirstRelativeToCursor", -20, 10, 0, 0, kFirst | kFirstRel,
                     {300, 110}, {0, 0}, 0, 0},
        ArgumentCase{"FirstRelativeIgnoredWithoutFirst", -20, 10, 0, 0, kFirstRel,
                     {320, 100}, {0, 0}, 0, 0},
        ArgumentCase{"SecondRelativeToFirst", 10, 20, 5, -8, kFirst | kSecondRel,
                     {10, 20}, {15, 12}, 15, 12},
        ArgumentCase{"SecondRelativeToCursorFirst", 0, 0, -10, 4, kSecondRel,
                     {320, 100}, {310, 104}, 310, 104},
        ArgumentCase{"BothRelative", 1, 2, 3, 4, kFirst | kFirstRel | kSecondRel,
                     {321, 102}, {324, 106}, 324, 106},
        ArgumentCase{"CursorKeepsUnroundedPoint", 10, 10, 20.4f, 30.6f, kFirst,
                     {10, 10}, {20, 31}, 20.4f, 30.6f},
        ArgumentCase{"CursorOffPage", 600, 150, 700, 250, kFirst,
                     {600, 150}, {639, 189}, 700, 250}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineTest, ColourDefaultsToForegroundAndIsMasked) {
  screen_line(10, 10, 20, 10, 0, 0, 0, passed::kLineFirstPoint);
  EXPECT_EQ(page().pixels[10 * 640 + 15], 1);
  EXPECT_EQ(page().last_colour, 1u);
  screen_line(10, 12, 20, 12, 3, 0, 0, kSidePassed);
  EXPECT_EQ(page().pixels[12 * 640 + 15], 1);  // 3 AND mask 1
  EXPECT_EQ(page().last_colour, 3u);
}

// A 16-bit pattern starts with its top bit; clipping keeps its phase by the cut count.
TEST_F(LineTest, PatternPicksPixelsAndKeepsPhaseAcrossTheClip) {
  constexpr int32_t kPatterned = kSidePassed | passed::kLinePattern;
  screen_line(0, 20, 15, 20, 1, 0, 0x7AAAA, kPatterned);  // only the low 16 bits count
  std::vector<Pixel> expected;
  for (int32_t x = 0; x <= 15; x += 2) expected.push_back({x, 20});
  EXPECT_EQ(set_pixels(page()), expected);

  page().pixels.assign(page().pixels.size(), 0);
  screen_line(-5, 30, 30, 30, 1, 0, 0x8000, kPatterned);  // the pattern starts at x = -5
  EXPECT_EQ(set_pixels(page()), (std::vector<Pixel>{{11, 30}, {27, 30}}));

  page().pixels.assign(page().pixels.size(), 0);
  // With the pattern bit clear the side is solid, whatever pattern is passed.
  screen_line(10, 40, 20, 40, 1, 0, 0, kSidePassed);
  EXPECT_EQ(set_pixels(page()), row_run(40, 10, 20));
}

TEST_F(LineTest, OtherBoxModesOnlyMoveTheCursor) {
  for (int32_t mode : {3, -1, 1000}) {
    screen_line(10, 10, 50, 60, 1, mode, 0, kSidePassed);
    EXPECT_TRUE(set_pixels(page()).empty()) << mode;
    EXPECT_EQ(page().cursor_x, 50.0f);
    EXPECT_EQ(page().cursor_y, 60.0f);
    EXPECT_EQ(page().last_colour, 0u);
    EXPECT_EQ(PendingError.load(), 0u);
  }
}

// Failures leave the page, the cursor and the last colour as they were.
struct FailureCase {
  const char* name;
  float x1, y1, x2, y2;
  int32_t box_mode;
  bool text_page;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LineFailureTest : public testing_support::RuntimeTest,
                        public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LineFailureTest, RaisesIllegalFunctionCallAndChangesNothing) {
  const FailureCase& c = GetParam();
  if (c.text_page) rt::install_single_page(rt::make_text_screen());
  const rt::Page before = page();
  screen_line(c.x1, c.y1, c.x2, c.y2, 1, c.box_mode, 0, kSidePassed);
  EXPECT_EQ(PendingError.load(), 5u);
  EXPECT_EQ(EventPending.load(), 1);
  EXPECT_TRUE(page_unchanged(before));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Failures, LineFailureTest,
    ::testing::Values(FailureCase{"TextPage", 10, 10, 20, 20, 0, true},
                      FailureCase{"NaNCoordinate", 10, kNaN, 20, 20, 0, false},
                      FailureCase{"InfiniteCoordinate", 10, 10, -kInf, 20, 0, false},
                      FailureCase{"BeyondSigned32Bits", 10, 10, 3e9f, 20, 0, false},
                      FailureCase{"BoxOutlineNotProvided", 10, 10, 20, 20, 1, false},
                      FailureCase{"FilledBoxNotProvided", 10, 10, 20, 20, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LineTest, PendingErrorChangesNothing) {
  PendingError = 52;
  const rt::Page before = page();
  screen_line(10, 10, 20, 20, 1, 0, 0, kSidePassed);
  screen_line(10, 10, 20, 20, 1, 1, 0, kSidePassed);
  EXPECT_TRUE(page_unchanged(before));
  EXPECT_EQ(PendingError.load(), 52u);
}

}  // namespace
