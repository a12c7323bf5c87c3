// screen_line against the reference stepper over many random sides on and off the page,
// with random colours and patterns, comparing the page bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "screen/graphics.h"
#include "screen/passed.h"
#include "tests/support/reference_line.h"
#include "tests/support/runtime_fixture.h"

namespace {

constexpr int kSides = 300000;
// Sides drawn over each other before the pages are compared and cleared.
constexpr size_t kSidesPerBatch = 25;

class LineReferenceTest : public testing_support::RuntimeTest {
 protected:
  // A wider colour mask than the two-colour page's, so that every side of a batch leaves
  // its own colour and a pixel drawn by the wrong side shows.
  void SetUp() override {
    RuntimeTest::SetUp();
    page().colour_mask = 0xFF;
    expected = page();
  }
  rt::Page expected;
};

// Whole coordinates as the outlines have, and quarter steps that bring in ties and
// fractions, from -50 to 700 by -50 to 250.
struct RandomSide {
  float x1, y1, x2, y2;
  uint32_t pattern;
  bool patterned;
};

RandomSide random_side(std::mt19937& generator) {
  std::uniform_int_distribution<int> whole_x(-50, 700), whole_y(-50, 250);
  std::uniform_int_distribution<int> quarter_x(-200, 2800), quarter_y(-200, 1000);
  std::uniform_int_distribution<uint32_t> pattern(0, 0xFFFF);
  std::bernoulli_distribution fraction(0.25), patterned(0.25);
  RandomSide side{};
  if (fraction(generator)) {
    side = {quarter_x(generator) / 4.0f, quarter_y(generator) / 4.0f, quarter_x(generator) / 4.0f,
            quarter_y(generator) / 4.0f, 0, false};
  } else {
    side = {float(whole_x(generator)), float(whole_y(generator)), float(whole_x(generator)),
            float(whole_y(generator)), 0, false};
  }
  side.patterned = patterned(generator);
  side.pattern = side.patterned ? pattern(generator) : 0xFFFF;
  return side;
}

// Draws the side with screen_line on the write page and with the reference on `expected`.
void draw_both(rt::Page& expected, const RandomSide& s, uint32_t colour) {
  const int32_t passed = passed::kLineFirstPoint | passed::kLineColour |
                         (s.patterned ? passed::kLinePattern : 0);
  screen_line(s.x1, s.y1, s.x2, s.y2, int32_t(colour), 0, int32_t(s.pattern), passed);
  oracle::draw_side(expected, s.x1, s.y1, s.x2, s.y2, colour, s.pattern);
}

// Sets every pixel to 0.
void clear(rt::Page& page) { page.pixels.assign(page.pixels.size(), 0); }

// Redraws a batch that differed one side at a time and names the first side that differs.
std::string first_differing_side(rt::Page& page, rt::Page& expected,
                                 const std::vector<RandomSide>& batch) {
  for (const RandomSide& s : batch) {
    clear(page);
    clear(expected);
    draw_both(expected, s, 1);
    if (page.pixels != expected.pixels) {
      std::ostringstream text;
      text << std::setprecision(9) << "(" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", "
           << s.y2 << ") pattern " << std::hex << s.pattern << (s.patterned ? "" : " (solid)");
      return text.str();
    }
  }
  return "none alone: the batch differs only in how its sides overlap";
}

TEST_F(LineReferenceTest, RandomSidesMatchTheReferenceByteForByte) {
  std::mt19937 generator(20240611);
  std::vector<RandomSide> batch;
  for (int i = 0; i < kSides; ++i) {
    batch.push_back(random_side(generator));
    draw_both(expected, batch.back(), uint32_t(1 + i % kSidesPerBatch));
    if (batch.size() == kSidesPerBatch) {
      ASSERT_TRUE(page().pixels == expected.pixels)
          << "side differs: " << first_differing_side(page(), expected, batch);
      clear(page());
      clear(expected);
      batch.clear();
    }
  }
}

}  // namespace
