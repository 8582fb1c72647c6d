#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>

#include "ChildRun.h"
#include "engine/system/Platform.h"

namespace {

// A limit on one figure of one benchmark: a counter, the real time of an iteration in "ns" or "ms", or its
// "cpu" time. With a yardstick, the limit is that many times the yardstick's time, or its CPU time. A figure
// without a limit is only shown.
struct Budget {
  std::string_view benchmark;
  std::string_view figure;
  double limit;
  std::string_view yardstick = {};
  bool atLeast = false;
};

constexpr double kShownOnly = std::numeric_limits<double>::infinity();

constexpr Budget kBudgets[] = {
    {"RowByStoredId", "ns", 200},
    {"LoadOneLanguageOfTables", "ms", 100},
    {"DecodeInt", "ns", 3, "BareDesBlock"},
    {"SaveEightKilobyteRecord", "cpu_x_bare", 1.5},
    {"AddItemWith200Kinds", "cpu_x_bare", 1.5},
    {"FullHallFrame", "p99_ms", 1},
    {"FullHallFrame", "times_real_time", 1000, {}, true},
    {"FullHallFrameDrawn", "p50_ms", 8},
    {"FullHallFrameDrawn", "p99_ms", 16},
    {"FullHallFrameDrawn", "cpu_p50_ms", kShownOnly},
    {"FullHallFrameDrawn", "cpu_p99_ms", kShownOnly},
    // Half of what this benchmark counted, 48.45 M a frame and 1.92 M for each further guest, while every
    // piece of a figure was a node of its own.
    {"FullHallFrameDrawnInstructions", "instructions_m", 24.2},
    {"FullHallFrameDrawnInstructions", "per_guest_m", 0.96},
    {"FullHallFrameDrawnInstructions", "all_threads_m", kShownOnly},
    {"FullHallFrameInRealWindow", "cpu_p50_ms", kShownOnly},
    {"FullHallFrameInRealWindow", "cpu_p99_ms", kShownOnly},
    {"FirstFrame", "ms", 1000},
    {"LateSaveFirstFrame", "slowest_ms", 1000},
    {"LateSaveScreenOpenings", "first_open_ms", 50},
    {"LateSaveScreenOpenings", "later_open_ms", 16},
    {"LateSaveEveryScreen", "in_hall_mb", 80},
    {"LateSaveEveryScreen", "resident_mb", 120},
    {"LateSaveDay", "growth_percent", 2},
};

constexpr std::pair<std::string_view, double> kTimeUnits[] = {{"ns", 1e9}, {"ms", 1e3}};

// Prints as usual, and keeps every run's figures for the budgets.
class BudgetReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) failed_.insert(run.run_name.function_name);
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      std::map<std::string, double, std::less<>>& figures = figures_[run.run_name.function_name];
      figures[""] = run.real_accumulated_time / static_cast<double>(run.iterations);
      figures["cpu"] = run.cpu_accumulated_time / static_cast<double>(run.iterations);
      for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
    }
  }

  // Prints each budget whose benchmarks ran; false if any is not met.
  bool ReportBudgets() const {
    bool met = true;
    fmt::print("\n{:<30} {:<16} {:>12}  {}\n", "Budget", "figure", "measured", "limit");
    for (const Budget& budget : kBudgets) {
      const auto unit =
          std::ranges::find(kTimeUnits, budget.figure, &std::pair<std::string_view, double>::first);
      const bool timed = unit != std::end(kTimeUnits);
      const bool cpu = budget.figure == "cpu";
      auto measured = Figure(budget.benchmark, timed ? "" : budget.figure);
      const auto yardstick = Figure(budget.yardstick, cpu ? "cpu" : "");
      if (failed_.contains(budget.benchmark)) {
        met = false;
        fmt::print("{:<30} {:<16} {:>12}  {:<36} {}\n", budget.benchmark, budget.figure, "-", "", "FAILED");
        continue;
      }
      if (!measured || (!budget.yardstick.empty() && !yardstick)) continue;
      if (budget.limit == kShownOnly) {
        fmt::print("{:<30} {:<16} {:>12.4g}  {:<36} {}\n", budget.benchmark, budget.figure, *measured,
                   "no budget", "");
        continue;
      }
      std::string limit = fmt::format("{} {:g}", budget.atLeast ? ">=" : "<=", budget.limit);
      if (yardstick) {
        *measured /= *yardstick;
        limit += fmt::format(" x {}", budget.yardstick);
      } else if (timed) {
        *measured *= unit->second;
        limit += fmt::format(" {}", budget.figure);
      }
      const bool ok = budget.atLeast ? *measured >= budget.limit : *measured <= budget.limit;
      met = met && ok;
      fmt::print("{:<30} {:<16} {:>12.4g}  {:<36} {}\n", budget.benchmark, timed ? "time" : budget.figure,
                 *measured, limit, ok ? "met" : "NOT MET");
    }
    return met;
  }

 private:
  std::optional<double> Figure(std::string_view benchmark, std::string_view figure) const {
    const auto run = figures_.find(benchmark);
    if (run == figures_.end()) return std::nullopt;
    const auto value = run->second.find(figure);
    if (value == run->second.end()) return std::nullopt;
    return value->second;
  }

  std::map<std::string, std::map<std::string, double, std::less<>>, std::less<>> figures_;
  std::set<std::string, std::less<>> failed_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const wuguan::Platform platform(
      argc, argv,
      wuguan::ChildRun::WantsWindow() ? wuguan::Platform::Mode::Desktop : wuguan::Platform::Mode::Headless);
  BudgetReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.ReportBudgets() ? 0 : 1;
}
