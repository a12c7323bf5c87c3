// The fast forms of the drawing arithmetic against the forms they replace: the accumulator's
// closed form against float additions, the roundings and truncations against the library
// and extended precision, the fast stepper against the exact one, and screen_circle against
// the straightforward circle. Values are bit-for-bit or page-byte-for-byte equal.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "runtime/draw/accumulator_run.h"
#include "runtime/draw/ellipse.h"
#include "runtime/draw/rounding.h"
#include "runtime/draw/segment_step.h"
#include "screen/graphics.h"
#include "tests/support/reference_line.h"
#include "tests/support/runtime_fixture.h"
#include "tests/support/scalar_rounding.h"
#include "tests/support/side_sweeps.h"
#include "tests/support/straightforward_ops.h"

namespace {

// The accumulator's pixel as the exact stepping takes it.
int64_t pixel_of(float a) {
  const double d = a;
  return static_cast<int64_t>(d >= 0 ? d + 0.5 : d - 0.5);
}

// Why the closed form holds. The floats of the binade [2^(23 - shift), 2^(24 - shift)) are
// exactly its multiples of 2^-shift: a is A units, 2^23 <= A < 2^24. a + s rounds the exact
// sum to the nearest float, ties to even; while the exact sum, A + s * 2^shift units, stays in
// the binade, that nearest float is the nearest whole number of units, so the step adds
// s * 2^shift rounded to a whole number. A tie (k + 1/2 units) goes to the even one of A + k
// and A + k + 1: from an even A that is A plus the even one of k and k + 1, which keeps A
// even for the next step; from an odd A it is the other, so the closed form leaves it.
// The check: float additions against that rule (formed here in extended precision, where
// the sums are exact) and against the units that the closed form adds, over units from the
// finest to the coarsest, values at both ends and the middle of the binade, odd and even,
// and slopes on, beside and between the ties.
TEST(AccumulatorRule, AStepInsideTheBinadeAddsTheSlopeRoundedToTheUnit) {
  using namespace rt::accumulator_detail;
  std::mt19937 generator(5);
  std::uniform_int_distribution<int64_t> mantissa(int64_t{1} << 23, (int64_t{1} << 24) - 1);
  std::uniform_int_distribution<int> whole(-300, 300), fraction_exponent(-14, -1);
  const float fractions[] = {0.0f, 0.5f, 0.25f, 0.75f, 0.5f + 0x1p-20f, 0.5f - 0x1p-20f};
  int64_t ties_from_even = 0, ties_from_odd = 0;
  for (const int shift : {1, 2, 7, 17, 23, 30, 40}) {
    for (int i = 0; i < 20000; ++i) {
      const int64_t edges[] = {int64_t{1} << 23, (int64_t{1} << 23) + 1, 3 << 22,
                               (3 << 22) + 1, (int64_t{1} << 24) - 2, (int64_t{1} << 24) - 1};
      const int64_t units = i < 6 * 6 ? edges[i / 6] : mantissa(generator);
      const float step_units =
          i < 6 * 6       ? whole(generator) + fractions[i % 6]
          : i % 3 == 0    ? whole(generator) + fractions[i % 6]
          : i % 3 == 1    ? std::ldexp(1.0f + (i % 7) * 0x1p-3f, fraction_exponent(generator))
                          : static_cast<float>(whole(generator)) / (1 + i % 13);
      const float a = std::ldexp(static_cast<float>(units), -shift);
      const float s = std::ldexp(step_units, -shift);
      const long double sum = units + std::ldexp(static_cast<long double>(s), shift);
      if (!(sum >= 0x1p23L && sum < 0x1p24L)) continue;
      const int64_t rounded = static_cast<int64_t>(std::nearbyint(sum));
      ASSERT_EQ(std::bit_cast<uint32_t>(a + s),
                std::bit_cast<uint32_t>(std::ldexp(static_cast<float>(rounded), -shift)))
          << "a " << a << " s " << s;
      const Scaled slope = split(s);
      const int fraction_bits = -shift - slope.exponent;
      if (s == 0 || fraction_bits < 1) continue;
      const Increment increment = rounded_increment(slope.mantissa, fraction_bits, units);
      const bool tie = sum - std::floor(sum) == 0.5L;
      ties_from_even += tie && units % 2 == 0;
      ties_from_odd += tie && units % 2 != 0;
      ASSERT_EQ(increment.known, !(tie && units % 2 != 0)) << "a " << a << " s " << s;
      if (increment.known) {
        ASSERT_EQ(units + increment.units, rounded) << "a " << a << " s " << s;
      }
    }
  }
  EXPECT_GT(ties_from_even, 1000);
  EXPECT_GT(ties_from_odd, 1000);
}

// Follows `steps` float additions with runs where the closed form offers them; every pixel
// of a run and the value after it must match the additions. Returns the pixels covered by
// runs, so that a case can require that the closed form was taken at all.
int64_t check_walk(float a, float slope, int64_t steps) {
  int64_t by_runs = 0;
  for (int64_t j = 0; j < steps;) {
    const rt::AccumulatorRun run = rt::accumulator_run(a, slope, steps - j);
    if (run.steps == 0) {
      a += slope;
      ++j;
      continue;
    }
    float exact = a;
    for (int64_t k = 0; k < run.steps; ++k) {
      const int64_t v = run.start + k * run.increment;
      EXPECT_EQ(v >> run.shift, pixel_of(exact))
          << "a " << a << " slope " << slope << " step " << j + k;
      exact += slope;
    }
    const float after = rt::accumulator_after(run);
    EXPECT_EQ(std::bit_cast<uint32_t>(after), std::bit_cast<uint32_t>(exact))
        << "a " << a << " slope " << slope << " after " << run.steps << " steps";
    if (after != exact) return by_runs;
    a = after;
    j += run.steps;
    by_runs += run.steps;
    // A run that stops short of the limit has met its binade's edge, so the stepper takes
    // the next step as a float without asking for a run; only a run that rounds up onto
    // the next power of two leaves a value that would have started a run.
    if (j < steps && (std::bit_cast<uint32_t>(a) & 0x7FFFFF) != 0) {
      EXPECT_EQ(rt::accumulator_run(a, slope, steps - j).steps, 0)
          << "a " << a << " slope " << slope << " after a short run";
    }
  }
  return by_runs;
}

struct WalkCase {
  const char* name;
  float a, slope;
  int64_t steps;
  bool mostly_runs = true;  // false where every step is left to float additions
};

class AccumulatorWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(AccumulatorWalk, RunsMatchFloatAdditionsAndCoverMostSteps) {
  const WalkCase& c = GetParam();
  const int64_t by_runs = check_walk(c.a, c.slope, c.steps);
  if (c.mostly_runs) {
    EXPECT_GT(by_runs, c.steps / 2);
  }
}

// Each case crosses one of the places where the closed form breaks.
INSTANTIATE_TEST_SUITE_P(
    Breaks, AccumulatorWalk,
    ::testing::Values(
        WalkCase{"UpAcrossBinades", 1.0f, 0.37f, 2000},
        WalkCase{"DownAcrossBinades", 700.0f, -0.37f, 1890},
        WalkCase{"DownToZeroAndBelow", 5.0f, -5.0f / 600, 640},
        WalkCase{"TieFromAnOddValue", 1.0f + 0x1p-23f, 1.5f * 0x1p-23f, 4000},
        WalkCase{"TieFromAnEvenValue", 1.0f, 2.5f * 0x1p-23f, 4000},
        WalkCase{"FallingTie", 3.0f, -1.5f * 0x1p-22f, 4000},
        WalkCase{"SlopeTooSmallToMove", 100.0f, 0x1p-30f, 500},
        // Just below 64 the units are finer: the closed form cannot take these steps.
        WalkCase{"SlopeTooSmallAtTheBinadeBottom", 64.0f, -0x1p-30f, 500, false},
        WalkCase{"WholeSlope", 10.0f, 1.0f, 600},
        WalkCase{"Flat", 42.0f, 0.0f, 600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AccumulatorWalk, RandomStartsAndSlopesMatchFloatAdditions) {
  std::mt19937 generator(7);
  std::uniform_real_distribution<float> start(0.0f, 1100.0f), slope(-1.0f, 1.0f);
  std::uniform_int_distribution<int> exponent(-30, 0);
  for (int i = 0; i < 20000; ++i) {
    const float s = std::ldexp(slope(generator), exponent(generator));
    check_walk(std::floor(start(generator)), s, 1200);
    if (HasFailure()) return;
  }
}

TEST(DrawingRoundings, EndPointRoundingMatchesTheLibraryForEverySampledSingle) {
  std::mt19937 generator(11);
  std::uniform_int_distribution<uint32_t> bits;
  for (int i = 0; i < 2'000'000; ++i) {
    const float v = i < 1'000'000 ? std::bit_cast<float>(bits(generator))
                                  : (static_cast<int>(bits(generator) % 4000) - 2000) / 4.0f;
    const float whole = std::nearbyint(v);
    const bool fits = whole >= -2147483648.0f && whole < 2147483648.0f;
    ASSERT_EQ(rt::has_pixel(v), fits) << v;
    if (fits) {
      ASSERT_EQ(rt::round_to_even(v), static_cast<int32_t>(whole)) << v;
    }
  }
}

TEST(DrawingRoundings, TruncationsMatchExtendedPrecisionNearWholeNumbers) {
  std::mt19937 generator(13);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> whole(-3000, 3000), exponent(-60, 0);
  for (int i = 0; i < 1'000'000; ++i) {
    // Values on, just off and well off whole numbers and halves.
    const double near = whole(generator) / 2.0 + std::ldexp(unit(generator), exponent(generator));
    const double factor = unit(generator);
    const double value = near / (factor == 0 ? 1 : factor);
    const double addend = i % 2 ? 0.5 : -0.5;
    const long double extended = static_cast<long double>(factor) * value + addend;
    ASSERT_EQ(rt::truncate_product_plus(factor, value, addend), static_cast<int64_t>(extended))
        << factor << " * " << value;
    ASSERT_EQ(rt::truncate_extended(extended), static_cast<int64_t>(extended));
    const long double away = std::trunc(near >= 0 ? near + 0.5L : near - 0.5L);
    const auto pixel = oracle::round_half_away_pixel(near);
    ASSERT_TRUE(pixel.has_value());
    ASSERT_EQ(*pixel, static_cast<int32_t>(away)) << near;
  }
  EXPECT_FALSE(oracle::round_half_away_pixel(2147483647.5).has_value());
  EXPECT_FALSE(oracle::round_half_away_pixel(-2147483647.5).has_value());
  EXPECT_EQ(oracle::round_half_away_pixel(2147483647.4999998), 2147483647);
  EXPECT_FALSE(oracle::round_half_away_pixel(std::nan("")).has_value());
}

// A page larger than the screen's, so that minor coordinates reach several binades.
class StepperTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kSize = 1100;
  void SetUp() override {
    for (rt::Page* p : {&fast, &exact}) {
      p->width = p->height = kSize;
      p->pixels.assign(size_t{kSize} * kSize, 0);
      p->view = {0, 0, kSize - 1, kSize - 1};
    }
  }
  rt::Page fast, exact;
};

TEST_F(StepperTest, FastStepperVisitsTheExactSteppersPixelsAcrossBinadesAndZero) {
  const int32_t minors[] = {0,   1,   2,   3,   4,   7,   8,   9,   15,  16,  17,  31,  32,
                            33,  63,  64,  65,  127, 128, 129, 255, 256, 257, 511, 512, 513,
                            639, 640, 1023, 1024, 1099};
  uint8_t colour = 0;
  for (const int32_t from : minors) {
    for (const int32_t to : minors) {
      for (int32_t length = 0; length < kSize; length += 1 + length / 64) {
        colour = static_cast<uint8_t>(colour % 255 + 1);
        for (const bool along_x : {true, false}) {
          for (const bool backwards : {false, true}) {
            const int32_t m1 = backwards ? length : 0, m2 = backwards ? 0 : length;
            if (along_x) {
              rt::step_segment(fast, m1, from, m2, to, colour, rt::kSolidPatternWord);
              rt::step_segment_exact(exact, m1, from, m2, to, colour, rt::kSolidPatternWord);
            } else {
              rt::step_segment(fast, from, m1, to, m2, colour, rt::kSolidPatternWord);
              rt::step_segment_exact(exact, from, m1, to, m2, colour, rt::kSolidPatternWord);
            }
          }
        }
      }
      ASSERT_TRUE(fast.pixels == exact.pixels) << "minor from " << from << " to " << to;
    }
  }
}

TEST_F(StepperTest, PatternedSegmentsKeepTheirPattern) {
  rt::step_segment(fast, 3, 5, 900, 700, 9, rt::pattern_word(0x5A0F, 3));
  rt::step_segment_exact(exact, 3, 5, 900, 700, 9, rt::pattern_word(0x5A0F, 3));
  EXPECT_TRUE(fast.pixels == exact.pixels);
}

// Sides through screen_line against the reference stepper, compared page byte for byte.
class SideSweepTest : public testing_support::RuntimeTest {};

TEST_F(SideSweepTest, EveryOutlineSideOfARunInBothDirectionsMatchesTheReference) {
  const std::vector<testing_support::Side> sides = testing_support::outline_sides_both_ways();
  EXPECT_EQ(sides.size(), 2253u * 5 * 2);
  EXPECT_EQ(testing_support::first_differing_side(page(), sides), "");
}

TEST_F(SideSweepTest, BorderEndPointsMatchTheReference) {
  const std::vector<testing_support::Side> sides = testing_support::border_pairs(37);
  EXPECT_EQ(testing_support::first_differing_side(page(), sides), "");
}

// Circles of many centres, radii and aspects: the page bytes, cursor and last colour that
// screen_circle leaves match the straightforward circle's.
class CircleFormsTest : public testing_support::RuntimeTest {};

TEST_F(CircleFormsTest, ScreenCircleMatchesTheStraightforwardCircle) {
  page().colour_mask = 0xFF;
  rt::Page expected = page();
  const double centres[] = {0.0, 49.0, 2.5, -2.5, 100.49999999999999, 319.5, 639.0, 660.0, -30.0};
  const double radii[] = {0.0, 0.3, 0.5, 1.0, 1.5, 2.0, 7.25, 40.0, 99.9, 170.0, 300.0};
  const double aspects[] = {5.0 / 12.0, 1.0, 0.2, 2.5};
  int32_t colour = 0;
  for (const double x : centres) {
    for (const double y : centres) {
      for (const double r : radii) {
        for (const double aspect : aspects) {
          colour = colour % 200 + 1;
          const int32_t passed = 2 | (aspect == 5.0 / 12.0 ? 0 : 16);
          rt::TheScreen.write_page = &expected;
          baseline::screen_circle(x, y, r, colour, 0, 0, aspect, passed);
          rt::TheScreen.write_page = rt::TheScreen.pages[0].get();
          screen_circle(x, y, r, colour, 0, 0, aspect, passed);
          ASSERT_EQ(page().last_colour, expected.last_colour);
          ASSERT_EQ(page().cursor_x, expected.cursor_x);
          ASSERT_EQ(page().cursor_y, expected.cursor_y);
        }
      }
      ASSERT_TRUE(page().pixels == expected.pixels) << "centre " << x << ", " << y;
    }
  }
}

}  // namespace
