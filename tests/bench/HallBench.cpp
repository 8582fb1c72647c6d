#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/scene/Stage.h"
#include "hall/drops/DropSystem.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "support/BusyHall.h"

namespace wuguan {
namespace {

// Every slot furnished and the queue kept full, with a player who taps everything every few seconds.
class FullHall {
 public:
  FullHall() {
    constexpr int kSlots = 13;
    constexpr int kWarmUpFrames = 3000;
    EnterFurnishedHall(play_, kSlots);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
  }

  void Step() {
    constexpr int kFramesBetweenTaps = 250;
    if (frames_++ % kFramesBetweenTaps == 0) {
      Trans_OutDoorArea& queue = Trans_OutDoorArea::Instance();
      queue.AddPeople(Trans_OutDoorArea::kMostQueued - queue.Length());
      // The player's taps of this frame, which the game keeps as one piece of work, as it keeps a touch.
      Guarded([] {
        TeachWaitingGuests();
        DropSystem::Instance().RecycleAllBtnMoney(2);
        DropSystem::Instance().RecycleAllBtnGarbage(1);
      });
    }
    Loop::Current().Step(Loop::kFixedStep);
  }

 private:
  Playtest play_;
  long frames_ = 0;
};

template <class Frame>
void MeasureFrames(benchmark::State& state, Frame frame) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const auto start = Clock::now();
    frame();
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::ranges::sort(milliseconds);
  state.counters["p50_ms"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["guests"] = static_cast<double>(PeopleSystem::Instance().GetGuest().size());
  state.counters["times_real_time"] = {Loop::kFixedStep, benchmark::Counter::kIsIterationInvariantRate};
}

// Budget: under 1 ms at the 99th percentile, and 1,000 times real time or more. Saving is included.
void FullHallFrame(benchmark::State& state) {
  FullHall hall;
  MeasureFrames(state, [&] { hall.Step(); });
}
BENCHMARK(FullHallFrame)->Iterations(30000)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Budget: under 16 ms.
void FullHallFrameDrawn(benchmark::State& state) {
  FullHall hall;
  MeasureFrames(state, [&] {
    hall.Step();
    Stage::Current().Draw();
  });
}
BENCHMARK(FullHallFrameDrawn)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wuguan
