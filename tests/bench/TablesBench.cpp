/*
 * Times a table row look-up by stored ID, and a load of all tables that leaves the restart of the
 * run off the clock.
 */
#include <benchmark/benchmark.h>

#include "support/TestRun.h"
#include "tables/AllTables.h"

namespace wuguan {
namespace {

// Budget: 200 ns, with the way to the table included.
void RowByStoredId(benchmark::State& state) {
  const TestRun run;
  std::vector<std::string> ids;
  for (const PropertyProperty& item : PropertyPropertyManager::Load().Rows()) ids.push_back(item.ID());
  size_t next = 0;
  // The index wraps at the row count, so the table must have at least one row.
  for (auto _ : state)
    benchmark::DoNotOptimize(PropertyPropertyManager::Load().Find(ids[next++ % ids.size()]));
}
BENCHMARK(RowByStoredId);

// Budget: 100 ms.
void LoadOneLanguageOfTables(benchmark::State& state) {
  TestRun run;
  for (auto _ : state) {
    state.PauseTiming();
    run.Restart();
    state.ResumeTiming();
    benchmark::DoNotOptimize(LoadAllTables());
  }
}
BENCHMARK(LoadOneLanguageOfTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wuguan
