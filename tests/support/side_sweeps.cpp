/*
 * Builds lists of sides and checks that screen_line and the reference stepper leave identical
 * pixels for them. Outlines draw on the runtime's shared generator, while random sides use the one
 * passed in. The comparison needs its page to be the current write page, because screen_line takes
 * no page argument.
 */
#include "tests/support/side_sweeps.h"

#include <array>
#include <cmath>
#include <set>
#include <sstream>

#include "screen/graphics.h"
#include "screen/numbers.h"
#include "tests/support/reference_line.h"

namespace testing_support {

namespace {

constexpr int32_t kSidePassed = 9;  // first point and colour given
// At most 255, so that the sides of one batch all get different nonzero colours.
constexpr size_t kBatch = 200;

using Corners = std::array<float, 10>;

// The next outline the main routine would accept: five x, five y.
Corners next_outline() {
  for (;;) {
    Corners c;
    // All ten numbers are drawn before any is tested, so a rejected attempt uses up as many
    // generator steps as an accepted one.
    for (int i = 0; i < 5; ++i) c[i] = std::floor(random_next(0.0f, 0) * 1000.0f);
    for (int i = 5; i < 10; ++i) c[i] = std::floor(random_next(0.0f, 0) * 500.0f);
    bool accepted = true;
    for (int i = 0; i < 5; ++i) accepted = accepted && c[5 + i] >= 50 && c[5 + i] <= 200;
    for (int i = 0; i < 5; ++i) accepted = accepted && c[i] <= 640;
    if (accepted) return c;
  }
}

void draw_both(rt::Page& expected, const Side& s, uint32_t colour) {
  screen_line(s.x1, s.y1, s.x2, s.y2, static_cast<int32_t>(colour), 0, 0, kSidePassed);
  oracle::draw_side(expected, s.x1, s.y1, s.x2, s.y2, colour, 0xFFFF);
}

std::string describe(const Side& s) {
  std::ostringstream text;
  text << "(" << s.x1 << ", " << s.y1 << ") to (" << s.x2 << ", " << s.y2 << ")";
  return text.str();
}

}  // namespace

std::vector<Side> outline_sides_both_ways() {
  std::set<Corners> seen;
  std::vector<Side> sides;
  for (int n = 0; n < 2253; ++n) {
    const Corners c = next_outline();
    // A repeated outline still uses up its turn, so the result holds at most 2,253 * 10 = 22,530
    // sides.
    if (!seen.insert(c).second) continue;
    for (int i = 0; i < 5; ++i) {
      const int j = (i + 1) % 5;
      sides.push_back({c[i], c[5 + i], c[j], c[5 + j]});
      sides.push_back({c[j], c[5 + j], c[i], c[5 + i]});
    }
  }
  return sides;
}

std::vector<Side> border_pairs(int stride) {
  std::vector<std::array<float, 2>> points;
  for (float x = -1; x <= 640; ++x)
    for (float y : {-1.0f, 0.0f, 199.0f, 200.0f}) points.push_back({x, y});
  // Starts at 1 and stops at 198 because the rows above already hold the corners. That makes 642 *
  // 4 + 198 * 4 = 3,360 points, and 11,289,600 sides at stride 1.
  for (float y = 1; y <= 198; ++y)
    for (float x : {-1.0f, 0.0f, 639.0f, 640.0f}) points.push_back({x, y});
  std::vector<Side> sides;
  // The stride must be positive, as 0 would never advance.
  for (size_t i = 0; i < points.size(); i += stride)
    for (const auto& q : points) sides.push_back({points[i][0], points[i][1], q[0], q[1]});
  return sides;
}

Side random_side(std::mt19937& generator) {
  std::uniform_int_distribution<int> x(-50, 700), y(-50, 250);
  // Braced initialisers are evaluated left to right, so the draws come in a fixed order.
  return {float(x(generator)), float(y(generator)), float(x(generator)), float(y(generator))};
}

std::string first_differing_side(rt::Page& page, const std::vector<Side>& sides) {
  // Widened before the copy is taken, so both pages keep all eight colour bits and batch colours
  // stay distinct.
  page.colour_mask = 0xFF;
  rt::Page expected = page;
  const std::vector<uint8_t> empty(page.pixels.size(), 0);
  for (size_t first = 0; first < sides.size(); first += kBatch) {
    const size_t last = std::min(sides.size(), first + kBatch);
    for (size_t i = first; i < last; ++i) draw_both(expected, sides[i], 1 + (i - first) % 255);
    if (page.pixels != expected.pixels) {
      // Replays the batch one side at a time on blank pages to name the culprit. If each side
      // agrees alone, the difference depends on the overlaps.
      for (size_t i = first; i < last; ++i) {
        page.pixels = expected.pixels = empty;
        draw_both(expected, sides[i], 1);
        if (page.pixels != expected.pixels) return describe(sides[i]);
      }
      return "a batch from " + describe(sides[first]) + " (only as the sides overlap)";
    }
    page.pixels = expected.pixels = empty;
  }
  return "";
}

}  // namespace testing_support
