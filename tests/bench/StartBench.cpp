#include <benchmark/benchmark.h>

#include "engine/system/Platform.h"
#include "playtest/Playtest.h"

namespace wuguan {
namespace {

// From nothing to the comic's first frame, with the login. Budget: 1 s.
void FirstFrame(benchmark::State& state) {
  std::optional<Playtest> play;
  for (auto _ : state) {
    play.emplace();
    Stage::Current().Show("");
    Platform::ProcessEventsUntil([] { return Stage::Current().FramesDrawn() > 0; }, 10);
  }
}
BENCHMARK(FirstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The frames drawn in a second of a comic page that has finished. Budget: none.
void StillScreen(benchmark::State& state) {
  Playtest play;
  Stage& stage = Stage::Current();
  const auto runFrames = [](int count) {
    for (int frame = 0; frame < count; ++frame) {
      Loop::Current().Step(Loop::kFixedStep);
      Platform::ProcessEventsUntil([] { return false; }, Loop::kFixedStep);
    }
  };
  stage.Show("");
  play.Wait(3);
  runFrames(20);
  const int before = stage.FramesDrawn();
  for (auto _ : state) runFrames(50);
  state.counters["frames_before"] = before;
  state.counters["frames_while_still"] = stage.FramesDrawn() - before;
}
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wuguan
