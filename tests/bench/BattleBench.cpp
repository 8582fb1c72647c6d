#include <benchmark/benchmark.h>

#include "combat/battle/TeamBattle.h"
#include "support/Muster.h"
#include "support/TestRun.h"

namespace wuguan {
namespace {

// From the records and rows to the report, with three skills and five talents a disciple.
void FiveAgainstFive(benchmark::State& state) {
  TestRun run;
  Muster({1, 1, 1, 2, 3});
  const std::vector<DiscipleData> disciples = LiveRoster::GetAllDiscipleDatas();
  const std::vector<PropertyEnemy> rivals = GameQueries::CopyEnemies(1.f, true);
  std::vector<Skill> talents;
  for (int id = 1; id <= 5; ++id) talents.push_back({Stored(id), 5});

  for (auto _ : state) {
    Fighters mine;
    for (const DiscipleData& disciple : disciples) mine.emplace_back(disciple, talents);
    benchmark::DoNotOptimize(TeamBattle::Decide(std::move(mine), FightersOf(rivals)));
  }
}
BENCHMARK(FiveAgainstFive)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wuguan
