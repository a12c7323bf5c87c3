// Sets of sides for proving screen_line against the reference stepper: every side of the
// outlines a run chooses, in both directions; pairs of end points on the page's borders and
// one pixel beyond; random end points around the page. The comparison draws them in
// batches of distinct colours on the page and on a copy and compares the bytes.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/page/page.h"

namespace testing_support {

struct Side {
  float x1, y1, x2, y2;
};

// The five sides of each of the 2,253 distinct outlines, each also from its other end.
// Steps the runtime's generator.
std::vector<Side> outline_sides_both_ways();

// Every pair of end points on the border rows and columns and the ring one pixel beyond,
// with every `stride`-th point as the first end (1 for all pairs).
std::vector<Side> border_pairs(int stride);

// Sides with whole end points from -50 to 700 by -50 to 250.
Side random_side(std::mt19937& generator);

// Draws the sides with screen_line on the write page (whose colour mask is widened) and with
// the reference on a copy; "" when the pages agree after every batch, else the first side
// that differs drawn alone.
std::string first_differing_side(rt::Page& page, const std::vector<Side>& sides);

}  // namespace testing_support
