// The whole measurement, side by side: the headless run built with the runtime's
// operations and the same run built with the straightforward forms of the three hot
// operations, in alternating rounds. Prints both times and their ratio for each round and
// the median ratio, and fails unless everything the two runs leave behind (page, cells,
// cursors, generator state) is the same.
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

// The names whose values differ between the two reports, aside from the times and the final
// page, on which the result line shows the time.
std::string differences(const Report& fast, const Report& straightforward) {
  std::string names;
  for (const auto& [name, value] : straightforward) {
    if (name == "seconds" || name == "result" || name == "final_page_hash") continue;
    const auto found = fast.find(name);
    if (found == fast.end() || found->second != value) names += " " + name;
  }
  if (fast.size() != straightforward.size()) names += " (the reports differ in length)";
  return names;
}

// The printed result, from its bit pattern's text ("65.93359 0x...").
double result_of(const Report& r) { return r.count("result") ? std::stod(r.at("result")) : 0; }

// Rounds of the two runs, alternating: the straightforward run's time swings from run to run
// on a shared machine (its x87 control-word switches most of all), so the median of the
// rounds' ratios is the figure.
constexpr int kRounds = 3;

// One round: both runs, their times and results printed; empty when they differ.
std::string run_round(int round, double& fast_s, double& straightforward_s, double& printed) {
  const Report fast = run_headless(QUORLIN_HEADLESS_RUN);
  const Report straightforward = run_headless(QUORLIN_HEADLESS_RUN_STRAIGHTFORWARD);
  if (!fast.count("seconds") || !straightforward.count("seconds"))
    return "a headless run gave no report";
  fast_s = std::stod(fast.at("seconds"));
  straightforward_s = std::stod(straightforward.at("seconds"));
  printed = result_of(fast) / result_of(straightforward);
  std::printf(
      "round %d: runtime %7.3f s (Result: %s), straightforward %7.3f s (Result: %s), "
      "ratio %.3f\n",
      round, fast_s, fast.at("result").c_str(), straightforward_s,
      straightforward.at("result").c_str(), fast_s / straightforward_s);
  const std::string differing = differences(fast, straightforward);
  if (!differing.empty()) return "the runs differ in:" + differing;
  std::printf("         page %s, cells, cursors and generator state identical\n",
              fast.at("page_hash_at_end_time").c_str());
  return "";
}

// The middle value of three or more.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void BM_WholeRun(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> fast, straightforward, ratios, printed_ratios;
    for (int round = 1; round <= kRounds; ++round) {
      double f = 0, s = 0, p = 0;
      const std::string failure = run_round(round, f, s, p);
      if (!failure.empty()) {
        state.SkipWithError(failure.c_str());
        return;
      }
      fast.push_back(f);
      straightforward.push_back(s);
      ratios.push_back(f / s);
      printed_ratios.push_back(p);
    }
    state.SetIterationTime(median(fast));
    state.counters["runtime_s"] = median(fast);
    state.counters["straightforward_s"] = median(straightforward);
    state.counters["ratio"] = median(ratios);
    state.counters["printed_ratio"] = median(printed_ratios);
    std::printf("median ratio %.3f (of the printed results %.3f), rounds from %.3f to %.3f\n",
                median(ratios), median(printed_ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()));
  }
}

BENCHMARK(BM_WholeRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
