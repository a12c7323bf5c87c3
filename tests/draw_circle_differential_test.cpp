// screen_circle against the straightforward circle where the fast forms decide: centres at
// and beside the half-pixel ties and the 32-bit edges, radii at step-count and offset
// boundaries, boxes that touch a border of the view to the last bit, views narrowed or
// empty, huge vertical radii whose offsets leave the packed lanes, and a seeded sweep of all
// of it. Every call's page bytes, cursor, last colour and error must be equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/draw/ellipse_lanes.h"
#include "runtime/draw/rounding.h"
#include "runtime/draw/turn.h"
#include "runtime/errors/errors.h"
#include "screen/graphics.h"
#include "screen/passed.h"
#include "screen/words.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/scalar_rounding.h"
#include "tests/support/straightforward_ops.h"

namespace {

constexpr double kHalfPi = rt::kTwoPi / 4;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kDefaultAspect = 5.0 / 12.0;
constexpr int32_t kColour = passed::kCircleColour;
constexpr int32_t kAspect = passed::kCircleAspect;

// One statement's arguments.
struct Call {
  double x, y, radius;
  int32_t colour;
  double start, end, aspect;
  int32_t passed;
};

std::string describe(const Call& c) {
  std::ostringstream os;
  os.precision(17);
  os << "circle(" << c.x << ", " << c.y << ", " << c.radius << ", " << c.colour << ", "
     << c.start << ", " << c.end << ", " << c.aspect << ", passed " << c.passed << ")";
  return os.str();
}

double up(double v) { return std::nextafter(v, kInf); }
double down(double v) { return std::nextafter(v, -kInf); }

// The runtime's page and a copy that the straightforward circle draws on.
class CircleDifferentialTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    page().colour_mask = 0xFF;
    expected_ = page();
  }

  // Sets the view of both pages.
  void set_view(rt::ViewRect view) {
    page().view = view;
    expected_.view = view;
  }

  // Clears both pages, so that every pixel a form stores shows.
  void clear_pages() {
    page().pixels.assign(page().pixels.size(), 0);
    expected_.pixels = page().pixels;
  }

  // Draws the call with both forms; the description of the first difference, or "".
  std::string difference(const Call& c) {
    rt::TheScreen.write_page = &expected_;
    baseline::screen_circle(c.x, c.y, c.radius, c.colour, c.start, c.end, c.aspect, c.passed);
    const uint32_t expected_error = PendingError.exchange(0);
    EventPending = 0;
    rt::TheScreen.write_page = rt::TheScreen.pages[0].get();
    screen_circle(c.x, c.y, c.radius, c.colour, c.start, c.end, c.aspect, c.passed);
    const uint32_t error = PendingError.exchange(0);
    EventPending = 0;
    const rt::Page& p = page();
    std::string what;
    if (error != expected_error) what = "error";
    if (p.cursor_x != expected_.cursor_x || p.cursor_y != expected_.cursor_y) what = "cursor";
    if (p.last_colour != expected_.last_colour) what = "last colour";
    if (p.pixels != expected_.pixels) what = "pixels";
    return what.empty() ? "" : what + " differ after " + describe(c);
  }

  rt::Page expected_;
};

// Each call of the table, drawn on the full view and on narrowed and empty views.
TEST_F(CircleDifferentialTest, EdgeCasesMatchTheStraightforwardCircle) {
  const double r_steps_edge = (7 - 0.5) / kHalfPi;  // π/2·r + 0.5 lands on 7
  const double centres_x[] = {0.5,
                              -0.5,
                              2.5,
                              0.49999999999999994,
                              -0.49999999999999994,
                              down(639.5),
                              639.5,
                              -2147483647.5,
                              down(-2147483647.5),
                              up(-2147483647.5),
                              2147483646.5,
                              down(2147483647.5),
                              2147483647.5,
                              2147483648.0,
                              -0.0,
                              kNaN,
                              kInf};
  std::vector<Call> calls;
  for (const double x : centres_x) calls.push_back({x, 100.5, 3.0, 1, 0, 0, 0, kColour});
  for (const double y : {199.5, down(199.5), -0.5, up(-0.5), 1e-320})
    calls.push_back({320.0, y, 2.0, 2, 0, 0, 0, kColour});
  // Radii at the step-count boundary, at the offset ties, tiny and at the walk limit.
  for (const double r : {r_steps_edge, down(r_steps_edge), up(r_steps_edge), 0.5, down(0.5),
                         up(0.5), 2.5, down(2.5), 1e-310, 4.9e-324, up(4194304.0), -7.5, kNaN,
                         kInf})
    for (const double aspect : {1.0, kDefaultAspect, 0.5, 2.0})
      calls.push_back({320.0, 100.0, r, 3, 0, 0, aspect, kColour | kAspect});
  calls.push_back({320.0, 100.0, 4194304.0, 3, 0, 0, 0, kColour});
  // Aspects: zero and negative radii, NaN and infinite aspects.
  for (const double aspect : {0.0, -0.0, -1.0, -3.5, 1e-300, 1e300, kNaN, kInf, -kInf})
    calls.push_back({320.0, 100.0, 40.0, 4, 0, 0, aspect, kColour | kAspect});
  // Boxes touching each border: x + r + 0.5 == left and neighbours, and so on.
  for (const double r : {1.0, 7.3, 100.1}) {
    for (const double x : {-r - 0.5, down(-r - 0.5), up(-r - 0.5), 639 + r + 0.5,
                           down(639 + r + 0.5), up(639 + r + 0.5)}) {
      calls.push_back({x, 100.0, r, 5, 0, 0, 1.0, kColour | kAspect});
    }
    for (const double y : {-r - 0.5, down(-r - 0.5), up(-r - 0.5), 199 + r + 0.5,
                           down(199 + r + 0.5), up(199 + r + 0.5)}) {
      calls.push_back({320.0, y, r, 6, 0, 0, 1.0, kColour | kAspect});
    }
  }
  // Centres far from the page with radii that reach back onto it.
  calls.push_back({-1e6, 100.0, 1e6 + 0.2, 7, 0, 0, 1.0, kColour | kAspect});
  calls.push_back({1e6 + 639, 100.0, 1e6 - 0.2, 7, 0, 0, 1.0, kColour | kAspect});
  // Angles: the whole turn given, and the values beside it.
  for (const double end : {rt::kTwoPi, down(rt::kTwoPi), up(rt::kTwoPi), -rt::kTwoPi, 0.0})
    calls.push_back({0.0, 49.0, 1.0, 8, 0, end, 0, kColour | passed::kCircleEnd});
  for (const double start : {0.0, -0.0, 1e-300, rt::kTwoPi, kNaN})
    calls.push_back({0.0, 49.0, 1.0, 8, start, 0, 0, kColour | passed::kCircleStart});
  // Relative centres, the default colour, colours beyond a byte and negative ones.
  calls.push_back({-20.5, 5.5, 9.0, 0, 0, 0, 0, passed::kCircleRelative});
  calls.push_back({0.0, 49.0, 1.0, 0x1FF, 0, 0, 0, kColour});
  calls.push_back({0.0, 49.0, 1.0, -1, 0, 0, 0, kColour});
  calls.push_back({0.0, 49.0, 1.0, 0, 0, 0, 0, kColour});

  const rt::ViewRect views[] = {
      {0, 0, 639, 199}, {100, 50, 400, 150}, {320, 100, 320, 100}, {300, 0, 200, 199}};
  for (const rt::ViewRect& view : views) {
    set_view(view);
    for (const Call& c : calls) {
      clear_pages();
      ASSERT_EQ(difference(c), "") << "view " << view.left << ", " << view.top;
    }
  }
}

// The packed truncation against the single-lane one: sums at and beside whole numbers, in
// both lanes, and lanes of 2^30 or more that the packed conversion cannot hold.
TEST(PackedRoundingTest, TruncatedPairsMatchTheSingleLaneForm) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::vector<double> values = {0.5,  -0.5,  2.5,        down(2.5), up(2.5),   0x1p30,
                                0x1p31, 3e9, 2147483647.0, 1e-310,  kHalfPi,   0.0};
  for (int i = 0; i < 2000; ++i) values.push_back(std::ldexp(unit(random), random() % 34));
  for (size_t i = 0; i < values.size(); ++i) {
    const double f = i % 3 == 0 ? 1.0 : unit(random);
    const double v0 = values[i], v1 = values[(i * 7 + 3) % values.size()];
    const rt::TruncatedPair pair = rt::truncate_products_plus(
        _mm_set_pd(-f, f), _mm_set_pd(v1, v0), _mm_set_pd(-0.5, 0.5));
    ASSERT_EQ(pair.first, rt::truncate_product_plus(f, v0, 0.5)) << v0;
    ASSERT_EQ(pair.second, rt::truncate_product_plus(-f, v1, -0.5)) << v1;
  }
}

// The packed centre rounding against the single-lane one at the ties and the 32-bit edges.
TEST(PackedRoundingTest, PixelPairsMatchTheSingleLaneForm) {
  const double values[] = {0.5,           -0.5,          1.5,
                           down(0.5),     up(-0.5),      -0.0,
                           2147483646.5,  2147483647.49, 2147483647.5,
                           -2147483646.5, -2147483647.5, up(-2147483647.5),
                           2147483648.0,  kNaN,          kInf,
                           1e-320,        -7.25,         99.999999999999986};
  for (const double a : values) {
    for (const double b : values) {
      const rt::PixelPair pair = rt::round_half_away_pixels(_mm_set_pd(b, a));
      const auto first = oracle::round_half_away_pixel(a);
      const auto second = oracle::round_half_away_pixel(b);
      ASSERT_EQ(pair.both, first.has_value() && second.has_value()) << a << ", " << b;
      if (first) {
        ASSERT_EQ(pair.first, *first) << a;
      }
      if (second) {
        ASSERT_EQ(pair.second, *second) << b;
      }
    }
  }
}

// A seeded sweep: centres on, beside and beyond the page with whole, half and random
// fractions, radii from nothing to beyond the page, aspects default, given and negative,
// colours of any byte, now and then a relative centre or a narrowed view.
TEST_F(CircleDifferentialTest, SeededSweepMatchesTheStraightforwardCircle) {
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const auto fraction = [&]() {
    switch (random() % 4) {
      case 0: return 0.0;
      case 1: return 0.5;
      case 2: return down(0.5);
      default: return unit(random);
    }
  };
  for (int i = 0; i < 60000; ++i) {
    if (i % 50 == 0) clear_pages();
    if (i % 1000 == 0) {
      const int32_t left = static_cast<int32_t>(random() % 320);
      const int32_t top = static_cast<int32_t>(random() % 100);
      set_view(i % 2000 == 0 ? rt::ViewRect{0, 0, 639, 199}
                             : rt::ViewRect{left, top, left + static_cast<int32_t>(random() % 320),
                                            top + static_cast<int32_t>(random() % 100)});
    }
    Call c{};
    c.x = static_cast<double>(static_cast<int64_t>(random() % 1400) - 380) + fraction();
    c.y = static_cast<double>(static_cast<int64_t>(random() % 600) - 200) + fraction();
    c.radius = std::exp(unit(random) * 6.5) - 1.0 + (random() % 2 ? 0.0 : fraction());
    c.colour = static_cast<int32_t>(random() % 300) - 20;
    c.passed = kColour | (random() % 8 == 0 ? passed::kCircleRelative : 0);
    switch (random() % 4) {
      case 0: break;
      case 1: c.aspect = kDefaultAspect, c.passed |= kAspect; break;
      case 2: c.aspect = std::exp(unit(random) * 6.0 - 3.0), c.passed |= kAspect; break;
      default: c.aspect = -std::exp(unit(random) * 6.0 - 3.0), c.passed |= kAspect; break;
    }
    ASSERT_EQ(difference(c), "") << "at " << i;
  }
}

}  // namespace
