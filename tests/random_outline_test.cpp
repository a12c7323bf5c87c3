// The outlines that the generator's sequence chooses: the draws of lines 9 to 18 and the tests
// of lines 19 to 28 replayed with random_next and std::floor exactly as the main routine makes
// them, against the attempts and corners that a run must show.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "screen/numbers.h"
#include "tests/support/runtime_fixture.h"

namespace {

struct Outline {
  std::array<float, 5> x;
  std::array<float, 5> y;
  bool operator==(const Outline&) const = default;
};

struct Attempt {
  Outline corners;
  int rejected_at;  // the line of the first failing test, 0 when the outline passes
};

// One attempt: ten draws, then the tests in the routine's order up to the first that fails.
Attempt draw_attempt() {
  Attempt a{};
  for (float& x : a.corners.x) x = std::floor(random_next(0.0f, 0) * 1000.0f);
  for (float& y : a.corners.y) y = std::floor(random_next(0.0f, 0) * 500.0f);
  for (int i = 0; i < 5 && a.rejected_at == 0; ++i)
    if (a.corners.y[i] < 50.0f || a.corners.y[i] > 200.0f) a.rejected_at = 19 + i;
  for (int i = 0; i < 5 && a.rejected_at == 0; ++i)
    if (a.corners.x[i] > 640.0f) a.rejected_at = 24 + i;
  return a;
}

// The outline choice repeated from the start of the run, counting attempts and rejections.
class OutlineReplay {
 public:
  Outline next_outline() {
    for (;;) {
      const Attempt a = draw_attempt();
      ++attempts_;
      if (a.rejected_at == 0) return a.corners;
      ++rejections_[a.rejected_at];
    }
  }
  uint64_t attempts() const { return attempts_; }
  uint64_t rejections_at(int line) const { return rejections_[line]; }

 private:
  uint64_t attempts_ = 0;
  std::array<uint64_t, 29> rejections_{};
};

struct ChosenOutline {
  int number;
  uint64_t attempt;
  Outline corners;
};

using OutlineTest = testing_support::RuntimeTest;

TEST_F(OutlineTest, FirstAttemptIsRejectedAtLineNineteen) {
  const Attempt a = draw_attempt();
  EXPECT_EQ(a.corners, (Outline{{705, 533, 579, 289, 301}, {387, 7, 380, 407, 354}}));
  EXPECT_EQ(a.rejected_at, 19);
}

// Checks the outlines of the table in order, replaying from the start of the run.
void expect_outlines(const std::vector<ChosenOutline>& table, OutlineReplay& replay,
                     std::vector<Outline>* all = nullptr) {
  int number = 0;
  for (const ChosenOutline& expected : table) {
    Outline outline;
    while (number < expected.number) {
      outline = replay.next_outline();
      ++number;
      if (all != nullptr) all->push_back(outline);
    }
    SCOPED_TRACE(expected.number);
    EXPECT_EQ(replay.attempts(), expected.attempt);
    EXPECT_EQ(outline, expected.corners);
  }
}

TEST_F(OutlineTest, FirstThreeOutlines) {
  OutlineReplay replay;
  expect_outlines({{1, 3'763, {{467, 163, 189, 205, 564}, {102, 160, 145, 55, 199}}},
                   {2, 4'345, {{628, 381, 186, 15, 487}, {65, 104, 197, 129, 167}}},
                   {3, 13'301, {{165, 116, 440, 378, 525}, {69, 160, 71, 128, 54}}}},
                  replay);
}

// The whole run's 10,000 outlines: 372,854,670 generator steps.
TEST_F(OutlineTest, FullRunOutlinesAttemptsAndRejections) {
  const Outline first{{467, 163, 189, 205, 564}, {102, 160, 145, 55, 199}};
  OutlineReplay replay;
  std::vector<Outline> all;
  expect_outlines({{1, 3'763, first},
                   {2'253, 8'385'879, {{331, 610, 231, 435, 307}, {89, 144, 109, 165, 117}}},
                   {2'254, 8'392'371, first},
                   {10'000, 37'285'467, {{503, 381, 561, 15, 354}, {87, 195, 73, 170, 157}}}},
                  replay, &all);

  // From outline 2,254 on the outlines come round again in the same order.
  for (size_t i = 2'253; i < all.size(); ++i) ASSERT_EQ(all[i], all[i - 2'253]) << i + 1;

  const std::array<uint64_t, 10> rejected = {26'025'687, 7'859'027, 2'373'775, 716'460, 216'862,
                                             33'768,     21'664,    13'796,    8'803,   5'625};
  uint64_t total = 0;
  for (int line = 19; line <= 28; ++line) {
    EXPECT_EQ(replay.rejections_at(line), rejected[line - 19]) << "line " << line;
    total += replay.rejections_at(line);
  }
  EXPECT_EQ(total, 37'275'467u);
}

}  // namespace
