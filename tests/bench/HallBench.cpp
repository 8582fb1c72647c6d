#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "ChildRun.h"
#include "engine/scene/Stage.h"
#include "engine/system/Platform.h"
#include "engine/system/WorkScope.h"
#include "hall/drops/DropSystem.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "support/BusyHall.h"

namespace wuguan {
namespace {

// Every slot furnished and the queue kept full, with a player who taps everything every few seconds.
class FullHall {
 public:
  explicit FullHall(int queued = Trans_OutDoorArea::kMostQueued) : queued_(queued) {
    constexpr int kSlots = 13;
    constexpr int kWarmUpFrames = 3000;
    EnterFurnishedHall(play_, kSlots);
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
  }

  void Step() {
    constexpr int kFramesBetweenTaps = 250;
    if (frames_++ % kFramesBetweenTaps == 0) {
      {
        // Guests join the queue by the hall's own clock, within a frame, and so are synced with the taps
        // that follow rather than each on their own.
        const WorkScope frame(WorkScope::Kind::Frame);
        Trans_OutDoorArea& queue = Trans_OutDoorArea::Instance();
        queue.AddPeople(std::max(0, queued_ - queue.Length()));
      }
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
  int queued_;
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

// Budget: 8 ms at the median and 16 ms at the 99th percentile.
// The CPU of this process, in milliseconds: on a busy machine the real time of a frame also holds the
// time that others took.
double CpuMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Each frame is drawn as a window shown on a screen draws it: what changed is painted into the window's own
// pixels. A screenshot would also copy the whole window out, which no frame on a screen does.
void DrawShown(bool& shown) {
  Stage& stage = Stage::Current();
  if (std::exchange(shown, true)) return stage.Present();
  // The first frame, which reads every picture, comes as the window is first shown.
  stage.Show("");
  Platform::ProcessEventsUntil([&] { return stage.FramesDrawn() > 0; }, 10);
}

void FullHallFrameDrawn(benchmark::State& state) {
  FullHall hall;
  bool shown = false;
  std::vector<double> cpu;
  MeasureFrames(state, [&] {
    const double start = CpuMilliseconds();
    hall.Step();
    DrawShown(shown);
    cpu.push_back(CpuMilliseconds() - start);
  });
  std::ranges::sort(cpu);
  state.counters["cpu_p50_ms"] = cpu[cpu.size() / 2];
  state.counters["cpu_p99_ms"] = cpu[cpu.size() * 99 / 100];
}
BENCHMARK(FullHallFrameDrawn)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

double GuestCount() { return static_cast<double>(PeopleSystem::Instance().GetGuest().size()); }

// The instructions of drawn frames between two rounds of taps, counted by callgrind in a run of its own:
// this machine has no counters of its own, and a count does not move with the load of the machine.
constexpr int kCountedFrames = 30;

// In that run: the hall with the queue that it names, warmed up without instrumentation.
void DrawnFramesCounted(benchmark::State& state) {
  FullHall hall(ChildRun::Number("queue"));
  bool shown = false;
  for (auto _ : state) {
    // The warm-up ends just before a round of taps, whose saves are the saving's benchmarks' to count, and
    // the first drawing reads every picture.
    hall.Step();
    DrawShown(shown);
    CALLGRIND_START_INSTRUMENTATION;
    for (int frame = 0; frame < kCountedFrames; ++frame) {
      hall.Step();
      DrawShown(shown);
    }
    CALLGRIND_STOP_INSTRUMENTATION;
  }
  ChildRun::Report("guests", GuestCount());
}

// Budget: half the instructions of a frame that the hall took when each figure drew every piece as a node
// of its own, and half its cost for each further guest.
void FullHallFrameDrawnInstructions(benchmark::State& state) {
  // In millions a frame: the game's own thread, which steps, lays out and draws, and every thread, which adds
  // whatever Qt hands to a pool of its own, such as the smoothing of pictures as they are first read.
  struct Count {
    double guests = 0, ownThread = 0, allThreads = 0;
  };
  const auto count = [&](int queue) {
    const TemporaryFolder scratch;
    const auto counts = scratch.Path() / "callgrind.out";
    auto figures = ChildRun::Run({"valgrind", "--tool=callgrind", "--instr-atstart=no",
                                  "--separate-threads=yes", "--callgrind-out-file=" + counts.string()},
                                 "DrawnFramesCounted", {{"queue", queue}});
    Count result{.guests = figures["guests"]};
    for (const auto& file : std::filesystem::directory_iterator(scratch.Path())) {
      if (!file.path().filename().string().starts_with("callgrind.out")) continue;
      std::ifstream lines(file.path());
      double instructions = 0;
      for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("summary:") || line.starts_with("totals:"))
          instructions = std::stod(line.substr(line.find(':') + 1)) / kCountedFrames / 1e6;
      }
      // The first thread is the game's.
      if (file.path().string().ends_with("-01")) result.ownThread = instructions;
      result.allThreads += instructions;
    }
    if (result.guests <= 0 || result.ownThread <= 0)
      throw std::runtime_error("callgrind counted nothing; is valgrind installed?");
    return result;
  };
  try {
    for (auto _ : state) {
      const Count full = count(Trans_OutDoorArea::kMostQueued);
      const Count fewer = count(0);
      state.counters["guests"] = full.guests;
      state.counters["fewer_guests"] = fewer.guests;
      state.counters["instructions_m"] = full.ownThread;
      state.counters["all_threads_m"] = full.allThreads;
      state.counters["per_guest_m"] =
          full.guests > fewer.guests ? (full.ownThread - fewer.ownThread) / (full.guests - fewer.guests) : 0;
    }
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
  }
}

// In that run: the hall in a real window, drawn by whatever the display offers, frame by frame.
void FullHallFrameOnScreen(benchmark::State& state) {
  FullHall hall;
  Stage& stage = Stage::Current();
  stage.Show("");
  std::vector<double> milliseconds;
  for (auto _ : state) {
    const int drawn = stage.FramesDrawn();
    const double start = CpuMilliseconds();
    hall.Step();
    Platform::ProcessEventsUntil([&] { return stage.FramesDrawn() > drawn; }, 1);
    milliseconds.push_back(CpuMilliseconds() - start);
  }
  std::ranges::sort(milliseconds);
  ChildRun::Report("cpu_p50_ms", milliseconds[milliseconds.size() / 2]);
  ChildRun::Report("cpu_p99_ms", milliseconds[milliseconds.size() * 99 / 100]);
  ChildRun::Report("guests", GuestCount());
}

// No budget: the CPU of a frame of the full hall in a real window under a virtual display, beside the
// software renderer's.
void FullHallFrameInRealWindow(benchmark::State& state) {
  try {
    for (auto _ : state) {
      auto figures = ChildRun::Run({"xvfb-run", "-a", "-s", "-screen 0 1280x1400x24"},
                                   "FullHallFrameOnScreen", {}, {{"QT_QPA_PLATFORM", "xcb"}});
      if (!figures.contains("cpu_p50_ms")) throw std::runtime_error("the window drew no frame");
      for (const auto& [name, value] : figures) state.counters[name] = value;
    }
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  if (ChildRun::InChild()) {
    benchmark::RegisterBenchmark("DrawnFramesCounted", DrawnFramesCounted)->Iterations(1);
    benchmark::RegisterBenchmark("FullHallFrameOnScreen", FullHallFrameOnScreen)->Iterations(300);
  } else {
    benchmark::RegisterBenchmark("FullHallFrameDrawnInstructions", FullHallFrameDrawnInstructions)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("FullHallFrameInRealWindow", FullHallFrameInRealWindow)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kSecond);
  }
  return true;
}();

}  // namespace
}  // namespace wuguan
