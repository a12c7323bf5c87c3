// screen_circle on a page in memory: the offsets that walks plot, the delay circle's pixels
// that it stores and skips, the cursor and last colour, larger circles' symmetry, and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "runtime/draw/ellipse.h"
#include "runtime/draw/turn.h"
#include "screen/graphics.h"
#include "screen/passed.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"

namespace {

using Attempt = std::pair<int64_t, int64_t>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kColourGiven = passed::kCircleColour;

// The pixels of a page that hold a nonzero byte, in row order.
std::vector<Attempt> set_pixels(const rt::Page& page) {
  std::vector<Attempt> found;
  for (int32_t y = 0; y < page.height; ++y)
    for (int32_t x = 0; x < page.width; ++x)
      if (page.pixels[size_t(y) * page.width + x] != 0) found.push_back({x, y});
  return found;
}

class CircleTest : public testing_support::RuntimeTest {};

// Walks of one quarter and the offsets they plot, each mirrored into four pixels.
struct WalkCase {
  const char* name;
  rt::Ellipse ellipse;
  std::vector<Attempt> plots;
};

void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

class CircleWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(CircleWalk, PlotsTheListedOffsetsInOrder) {
  std::vector<Attempt> plots;
  rt::walk_quarter(GetParam().ellipse, [&](rt::Offsets o) { plots.push_back({o.dx, o.dy}); });
  EXPECT_EQ(plots, GetParam().plots);
}

INSTANTIATE_TEST_SUITE_P(
    Walks, CircleWalk,
    ::testing::Values(
        // The delay circle: steps 0 and 1 give (1, 0), step 2 gives (0, 0), plotted last.
        WalkCase{"DelayCircle", {0, 49, 1.0, 1.0, 5.0 / 12.0}, {{1, 0}, {0, 0}}},
        // Radius 3: five steps of 18 degrees with offsets (3,0) (3,-1) (2,-2) (2,-2) (1,-3)
        // (0,-3); each held step is plotted when the next lands two pixels from the last plot.
        WalkCase{"RadiusThree",
                 {10, 10, 3.0, 3.0, 3.0},
                 {{3, 0}, {3, -1}, {2, -2}, {1, -3}, {0, -3}}},
        // Radius 0: no steps to turn; the centre is plotted at once and again at the end.
        WalkCase{"RadiusZero", {5, 6, 0.0, 0.0, 0.0}, {{0, 0}, {0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircleTest, DelayCircleLeavesThePageAsItWas) {
  // The byte just before (0, 49): an unchecked write at x = -1 would land here.
  page().pixels[48 * 640 + 639] = 1;
  const std::vector<uint8_t> before = page().pixels;
  screen_circle(0.0, 49.0, 1.0, 0, 0.0, 0.0, 0.0, kColourGiven);
  EXPECT_EQ(page().pixels, before);
  EXPECT_EQ(page().cursor_x, 0.0f);
  EXPECT_EQ(page().cursor_y, 49.0f);
  EXPECT_EQ(page().last_colour, 0u);
  EXPECT_EQ(PendingError.load(), 0u);
}

TEST_F(CircleTest, DelayCircleInColourOneStoresTwoPixelsAndSkipsTheOffPageOnes) {
  screen_circle(0.0, 49.0, 1.0, 1, 0.0, 0.0, 0.0, kColourGiven);
  EXPECT_EQ(set_pixels(page()), (std::vector<Attempt>{{0, 49}, {1, 49}}));
  EXPECT_EQ(page().last_colour, 1u);
}

// A circle centre ties away from zero, where a line end point ties to even.
TEST_F(CircleTest, CentreTiesRoundAwayFromZero) {
  screen_circle(2.5, 100.5, 0.0, 1, 0.0, 0.0, 0.0, kColourGiven);
  EXPECT_EQ(set_pixels(page()), (std::vector<Attempt>{{3, 101}}));
}

TEST_F(CircleTest, ColourDefaultsToForeground) {
  screen_circle(100.0, 100.0, 0.0, 0, 0.0, 0.0, 0.0, 0);
  EXPECT_EQ(set_pixels(page()), (std::vector<Attempt>{{100, 100}}));
  EXPECT_EQ(page().last_colour, 1u);
}

// Larger circles: mirrored into four quarters, on the radius, with no gaps wider than a pixel.
TEST_F(CircleTest, LargerCirclesAreSymmetricAndClose) {
  for (double radius : {3.0, 10.0, 47.0, 90.0}) {
    page().pixels.assign(page().pixels.size(), 0);
    screen_circle(320.0, 100.0, radius, 1, 0.0, 0.0, 1.0, kColourGiven | passed::kCircleAspect);
    const std::vector<Attempt> pixels = set_pixels(page());
    ASSERT_FALSE(pixels.empty());
    for (auto [x, y] : pixels) {
      const double distance = std::hypot(double(x - 320), double(y - 100));
      EXPECT_NEAR(distance, radius, 1.0) << radius << ": (" << x << ", " << y << ")";
      EXPECT_EQ(page().pixels[size_t(y) * 640 + (640 - x)], 1) << radius;
      EXPECT_EQ(page().pixels[size_t(200 - y) * 640 + x], 1) << radius;
    }
    for (auto [x, y] : pixels) {
      int neighbours = 0;
      for (int oy = -1; oy <= 1; ++oy)
        for (int ox = -1; ox <= 1; ++ox)
          if ((ox || oy) && page().pixels[size_t(y + oy) * 640 + (x + ox)]) ++neighbours;
      EXPECT_GE(neighbours, 1) << radius << ": (" << x << ", " << y << ") stands alone";
    }
  }
}

TEST_F(CircleTest, DefaultAspectFlattensTheCircle) {
  screen_circle(320.0, 100.0, 48.0, 1, 0.0, 0.0, 0.0, kColourGiven);
  int64_t left = 640, right = -1, top = 200, bottom = -1;
  for (auto [x, y] : set_pixels(page())) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  EXPECT_EQ(left, 320 - 48);
  EXPECT_EQ(right, 320 + 48);
  EXPECT_EQ(top, 100 - 20);  // 48 * 5/12 = 20 rows
  EXPECT_EQ(bottom, 100 + 20);
}

TEST_F(CircleTest, RelativeCentreIsAddedToTheCursor) {
  screen_circle(-20.0, 5.0, 0.0, 1, 0.0, 0.0, 0.0, kColourGiven | passed::kCircleRelative);
  EXPECT_EQ(set_pixels(page()), (std::vector<Attempt>{{300, 105}}));
  EXPECT_EQ(page().cursor_x, 300.0f);
  EXPECT_EQ(page().cursor_y, 105.0f);
}

TEST_F(CircleTest, WhollyOutsideDrawsNothingAndKeepsTheLastColour) {
  page().last_colour = 7;
  screen_circle(-10.0, 100.0, 8.0, 1, 0.0, 0.0, 1.0, kColourGiven | passed::kCircleAspect);
  EXPECT_TRUE(set_pixels(page()).empty());
  EXPECT_EQ(page().last_colour, 7u);
  EXPECT_EQ(page().cursor_x, -10.0f);
  // Partly on the page: the on-page part is drawn and the colour taken.
  screen_circle(-5.0, 100.0, 8.0, 1, 0.0, 0.0, 1.0, kColourGiven | passed::kCircleAspect);
  EXPECT_FALSE(set_pixels(page()).empty());
  EXPECT_EQ(page().last_colour, 1u);
}

TEST_F(CircleTest, WholeTurnGivenExplicitlyIsDrawn) {
  constexpr int32_t kAngles = kColourGiven | passed::kCircleStart | passed::kCircleEnd;
  screen_circle(0.0, 49.0, 1.0, 1, 0.0, rt::kTwoPi, 0.0, kAngles);
  EXPECT_EQ(PendingError.load(), 0u);
  EXPECT_EQ(set_pixels(page()), (std::vector<Attempt>{{0, 49}, {1, 49}}));
}

// Failures raise error 5 and leave the page, the cursor and the last colour alone.
struct CircleFailure {
  const char* name;
  double x, y, radius, start, end, aspect;
  int32_t passed;
  bool text_page;
};

void PrintTo(const CircleFailure& c, std::ostream* os) { *os << c.name; }

class CircleFailureTest : public testing_support::RuntimeTest,
                          public ::testing::WithParamInterface<CircleFailure> {};

TEST_P(CircleFailureTest, RaisesIllegalFunctionCallAndChangesNothing) {
  const CircleFailure& c = GetParam();
  if (c.text_page) rt::install_single_page(rt::make_text_screen());
  const rt::Page before = page();
  screen_circle(c.x, c.y, c.radius, 1, c.start, c.end, c.aspect, c.passed | kColourGiven);
  EXPECT_EQ(PendingError.load(), 5u);
  EXPECT_EQ(EventPending.load(), 1);
  EXPECT_TRUE(page_unchanged(before));
}

constexpr int32_t kStart = passed::kCircleStart;
constexpr int32_t kEnd = passed::kCircleEnd;
constexpr int32_t kAspect = passed::kCircleAspect;

INSTANTIATE_TEST_SUITE_P(
    Failures, CircleFailureTest,
    ::testing::Values(
        CircleFailure{"TextPage", 0, 49, 1, 0, 0, 0, 0, true},
        CircleFailure{"StartBeyondTwoPi", 0, 49, 1, 6.2832, 0, 0, kStart, false},
        CircleFailure{"StartBelowMinusTwoPi", 0, 49, 1, -6.2832, 0, 0, kStart, false},
        CircleFailure{"EndBeyondTwoPi", 0, 49, 1, 0, 7.0, 0, kEnd, false},
        CircleFailure{"NaNAngle", 0, 49, 1, 0, kNaN, 0, kEnd, false},
        CircleFailure{"ArcNotProvided", 0, 49, 1, 1.0, 2.0, 0, kStart | kEnd, false},
        CircleFailure{"NaNCentre", kNaN, 49, 1, 0, 0, 0, 0, false},
        CircleFailure{"CentreBeyondSigned32Bits", 3e9, 49, 1, 0, 0, 0, 0, false},
        CircleFailure{"InfiniteRadius", 0, 49, kInf, 0, 0, 0, 0, false},
        CircleFailure{"RadiusBeyondSigned32Bits", 0, 49, 3e9, 0, 0, 0, 0, false},
        CircleFailure{"RadiusBeyondTheWalkLimit", 320, 100, 4194305, 0, 0, 0, 0, false},
        CircleFailure{"AspectStretchesBeyondSigned32Bits", 0, 49, 1e6, 0, 0, -1e4, kAspect, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CircleTest, PendingErrorChangesNothing) {
  PendingError = 52;
  const rt::Page before = page();
  screen_circle(0.0, 49.0, 1.0, 1, 0.0, 0.0, 0.0, kColourGiven);
  screen_circle(0.0, 49.0, 1.0, 1, 99.0, 0.0, 0.0, kColourGiven | kStart);
  EXPECT_TRUE(page_unchanged(before));
  EXPECT_EQ(PendingError.load(), 52u);
}

}  // namespace
