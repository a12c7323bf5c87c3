// Every outline that a run chooses, drawn with screen_line and with the reference stepper:
// the pages must agree, and erasing in the drawing direction must leave the page empty.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "screen/graphics.h"
#include "screen/numbers.h"
#include "screen/passed.h"
#include "tests/support/reference_line.h"
#include "tests/support/runtime_fixture.h"

namespace {

constexpr int kOutlines = 10'000;
constexpr int32_t kSidePassed = passed::kLineFirstPoint | passed::kLineColour;

struct Outline {
  std::array<float, 5> x, y;
  auto operator<=>(const Outline&) const = default;
};

// The next accepted outline, drawn and tested as the main routine does.
Outline next_outline() {
  for (;;) {
    Outline o;
    for (float& x : o.x) x = std::floor(random_next(0.0f, 0) * 1000.0f);
    for (float& y : o.y) y = std::floor(random_next(0.0f, 0) * 500.0f);
    bool accepted = true;
    for (int i = 0; i < 5; ++i)
      accepted = accepted && o.y[i] >= 50 && o.y[i] <= 200 && o.x[i] <= 640;
    if (accepted) return o;
  }
}

using RunOutlinesTest = testing_support::RuntimeTest;

TEST_F(RunOutlinesTest, FullRunOutlinesMatchTheReferenceAndEraseCleanly) {
  rt::Page expected = page();
  const std::vector<uint8_t> empty = page().pixels;
  std::set<Outline> distinct;
  for (int n = 0; n < kOutlines; ++n) {
    const Outline o = next_outline();
    distinct.insert(o);
    for (int i = 0; i < 5; ++i) {
      const int j = (i + 1) % 5;
      screen_line(o.x[i], o.y[i], o.x[j], o.y[j], 1, 0, 0, kSidePassed);
      oracle::draw_side(expected, o.x[i], o.y[i], o.x[j], o.y[j], 1, 0xFFFF);
    }
    ASSERT_TRUE(page().pixels == expected.pixels) << "outline " << n + 1;
    for (int i = 0; i < 5; ++i) {
      const int j = (i + 1) % 5;
      screen_line(o.x[i], o.y[i], o.x[j], o.y[j], 0, 0, 0, kSidePassed);
    }
    ASSERT_TRUE(page().pixels == empty) << "outline " << n + 1 << " left pixels behind";
    expected.pixels = empty;
  }
  EXPECT_EQ(distinct.size(), 2253u);
}

}  // namespace
