#include <benchmark/benchmark.h>

#include "frame/data/DataManager.h"
#include "progress/reddots/RedPointTreeSystem.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

// The write of the save, and the six dots of the build menu.
void CopperChangeWithItsDots(benchmark::State& state) {
  TestRun run;
  RedPointTreeSystem::Instance();
  for (auto _ : state) DataManager().AddProperty(PropertyPropertyType::TongQian, 1);
}
BENCHMARK(CopperChangeWithItsDots)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wuguan
