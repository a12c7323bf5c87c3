// The whole measurement, side by side, in alternating rounds: the headless run built with the
// runtime's operations, the same run built with the straightforward forms of the three hot
// operations, and the bare kernel (the measured work as plain loops, no runtime). Prints each
// round's times and the runtime's ratio to each, and the median ratios, and fails unless
// everything the runs leave behind (page, cells, cursors, generator state) is the same and the
// bare kernel made the run's 37,285,467 attempts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Report = std::map<std::string, std::string>;

// Runs a headless program and reads its "name value" lines.
Report run_headless(const char* program) {
  Report report;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(program, "r"), pclose);
  if (!pipe) return report;
  char line[256];
  while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
    std::istringstream fields(line);
    std::string name, value;
    fields >> name;
    std::getline(fields >> std::ws, value);
    report[name] = value;
  }
  return report;
}

// Names that the runs report but need not share: the times, the final page (on which the
// result line shows the time) and the bare kernel's count of attempts.
bool compared(const std::string& name) {
  return name != "seconds" && name != "result" && name != "final_page_hash" &&
         name != "attempts";
}

// The names of `other` whose values differ in `fast` or are missing there.
std::string differences(const Report& fast, const Report& other) {
  std::string names;
  for (const auto& [name, value] : other) {
    if (!compared(name)) continue;
    const auto found = fast.find(name);
    if (found == fast.end() || found->second != value) names += " " + name;
  }
  return names;
}

// The two headless runs report the same names.
std::string headless_differences(const Report& fast, const Report& straightforward) {
  std::string names = differences(fast, straightforward);
  if (fast.size() != straightforward.size()) names += " (the reports differ in length)";
  return names;
}

constexpr const char* kRunAttempts = "37285467";

// The printed result, from its bit pattern's text ("65.93359 0x...").
double result_of(const Report& r) { return r.count("result") ? std::stod(r.at("result")) : 0; }

// Alternating rounds: the other runs' times swing from run to run on a shared machine (the
// straightforward run's x87 work most of all), so the median of the rounds' ratios is the
// figure. Even rounds run the three programs in the opposite order.
constexpr int kRounds = 3;

// One round's times and ratios.
struct Round {
  double runtime_s = 0, straightforward_s = 0, bare_s = 0, printed = 0;
};

// Reads a report's time; false when the program gave none.
bool timed(const Report& r, double& seconds) {
  if (!r.count("seconds")) return false;
  seconds = std::stod(r.at("seconds"));
  return true;
}

// One round: the three runs, their times and results printed; a failure's text, or empty.
std::string run_round(int round, Round& t) {
  Report fast, straightforward, bare;
  if (round % 2 == 1) {
    fast = run_headless(QUORLIN_HEADLESS_RUN);
    straightforward = run_headless(QUORLIN_HEADLESS_RUN_STRAIGHTFORWARD);
    bare = run_headless(QUORLIN_BARE_KERNEL);
  } else {
    bare = run_headless(QUORLIN_BARE_KERNEL);
    straightforward = run_headless(QUORLIN_HEADLESS_RUN_STRAIGHTFORWARD);
    fast = run_headless(QUORLIN_HEADLESS_RUN);
  }
  if (!timed(fast, t.runtime_s) || !timed(straightforward, t.straightforward_s) ||
      !timed(bare, t.bare_s))
    return "a run gave no report";
  t.printed = result_of(fast) / result_of(straightforward);
  std::printf(
      "round %d: runtime %7.3f s (Result: %s), straightforward %7.3f s (Result: %s), "
      "bare kernel %7.3f s; ratios %.3f and %.3f\n",
      round, t.runtime_s, fast.at("result").c_str(), t.straightforward_s,
      straightforward.at("result").c_str(), t.bare_s, t.runtime_s / t.straightforward_s,
      t.runtime_s / t.bare_s);
  std::string differing = headless_differences(fast, straightforward);
  if (!differing.empty()) return "the headless runs differ in:" + differing;
  differing = differences(fast, bare);
  if (!differing.empty()) return "the bare kernel differs in:" + differing;
  if (!bare.count("attempts") || bare.at("attempts") != kRunAttempts)
    return "the bare kernel made another number of attempts";
  std::printf("         page %s, drawing rows %s, cells, cursors and generator state identical\n",
              fast.at("page_hash_at_end_time").c_str(), fast.at("drawing_rows_hash").c_str());
  return "";
}

// The middle value of three or more.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_WholeRun(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> fast, straightforward, bare, ratios, bare_ratios, printed_ratios;
    for (int round = 1; round <= kRounds; ++round) {
      Round t;
      const std::string failure = run_round(round, t);
      if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
      }
      fast.push_back(t.runtime_s);
      straightforward.push_back(t.straightforward_s);
      bare.push_back(t.bare_s);
      ratios.push_back(t.runtime_s / t.straightforward_s);
      bare_ratios.push_back(t.runtime_s / t.bare_s);
      printed_ratios.push_back(t.printed);
    }
    state.SetIterationTime(median(fast));
    state.counters["runtime_s"] = median(fast);
    state.counters["straightforward_s"] = median(straightforward);
    state.counters["bare_kernel_s"] = median(bare);
    state.counters["ratio"] = median(ratios);
    state.counters["bare_ratio"] = median(bare_ratios);
    state.counters["printed_ratio"] = median(printed_ratios);
    std::printf(
        "median ratio to the straightforward run %.3f (of the printed results %.3f), "
        "rounds from %.3f to %.3f\n",
        median(ratios), median(printed_ratios), *std::min_element(ratios.begin(), ratios.end()),
        *std::max_element(ratios.begin(), ratios.end()));
    std::printf("median ratio to the bare kernel %.3f, rounds from %.3f to %.3f\n",
                median(bare_ratios), *std::min_element(bare_ratios.begin(), bare_ratios.end()),
                *std::max_element(bare_ratios.begin(), bare_ratios.end()));
  }
}

BENCHMARK(BM_WholeRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
