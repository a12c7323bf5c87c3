// The long proof of the fast side drawing: screen_line against the reference stepper over
// every side of the run's distinct outlines in both directions, every pair of end points on
// the page's borders and one pixel beyond (11.3 million sides), and tens of millions of
// random sides with end points from -50 to 700 by -50 to 250, compared page byte for byte.
// The test suite runs a sample of each; this runs them whole, for minutes.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "runtime/page/page.h"
#include "tests/support/side_sweeps.h"

namespace {

constexpr size_t kRandomSides = 30'000'000;
constexpr size_t kRandomChunk = 1'000'000;

// Compares one set of sides on a fresh page and reports it; false when a side differs.
bool sweep(const char* name, const std::vector<testing_support::Side>& sides) {
  rt::install_single_page(rt::make_mode2_page());
  const auto start = std::chrono::steady_clock::now();
  const std::string differing =
      testing_support::first_differing_side(*rt::TheScreen.write_page, sides);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%-32s %10zu sides  %6.1f s  %s\n", name, sides.size(), seconds,
              differing.empty() ? "identical" : ("differs: " + differing).c_str());
  return differing.empty();
}

}  // namespace

int main() {
  bool identical =
      sweep("outline sides, both directions", testing_support::outline_sides_both_ways());
  identical = sweep("border and beyond, all pairs", testing_support::border_pairs(1)) && identical;
  std::mt19937 generator(20240611);
  for (size_t done = 0; done < kRandomSides; done += kRandomChunk) {
    std::vector<testing_support::Side> sides(kRandomChunk);
    for (auto& side : sides) side = testing_support::random_side(generator);
    identical = sweep("random sides", sides) && identical;
  }
  std::printf("%s\n", identical ? "all sides identical" : "SIDES DIFFER");
  return identical ? EXIT_SUCCESS : EXIT_FAILURE;
}
