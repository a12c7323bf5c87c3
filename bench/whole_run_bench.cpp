// The whole measurement, side by side: the headless run built with the runtime's
// operations and the same run built with the straightforward forms of the three hot
// operations. Prints both times and their ratio, and fails unless everything the two runs
// leave behind (page, cells, cursors, generator state) is the same.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <sstream>
#include <string>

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

void BM_WholeRun(benchmark::State& state) {
  for (auto _ : state) {
    const Report fast = run_headless(QUORLIN_HEADLESS_RUN);
    const Report straightforward = run_headless(QUORLIN_HEADLESS_RUN_STRAIGHTFORWARD);
    if (!fast.count("seconds") || !straightforward.count("seconds")) {
      state.SkipWithError("a headless run gave no report");
      return;
    }
    const double fast_s = std::stod(fast.at("seconds"));
    const double straightforward_s = std::stod(straightforward.at("seconds"));
    state.SetIterationTime(fast_s);
    state.counters["runtime_s"] = fast_s;
    state.counters["straightforward_s"] = straightforward_s;
    state.counters["ratio"] = fast_s / straightforward_s;
    state.counters["printed_runtime"] = result_of(fast);
    state.counters["printed_straightforward"] = result_of(straightforward);
    state.counters["printed_ratio"] = result_of(fast) / result_of(straightforward);
    std::printf("runtime:         %8.3f s, printed Result: %s\n", fast_s, fast.at("result").c_str());
    std::printf("straightforward: %8.3f s, printed Result: %s\n", straightforward_s,
                straightforward.at("result").c_str());
    std::printf("ratio:           %8.3f (printed results: %.3f)\n", fast_s / straightforward_s,
                result_of(fast) / result_of(straightforward));
    const std::string differing = differences(fast, straightforward);
    if (!differing.empty()) {
      state.SkipWithError(("the runs differ in:" + differing).c_str());
      return;
    }
    std::printf("page %s, cells, cursors and generator state identical\n",
                fast.at("page_hash_at_end_time").c_str());
  }
}

BENCHMARK(BM_WholeRun)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
