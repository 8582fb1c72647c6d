#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <map>
#include <ranges>
#include <set>

#include "LateSave.h"
#include "engine/system/Platform.h"
#include "frame/kit/FactoryManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "hall/drops/DropSystem.h"
#include "hall/visitors/InteractiveGamePanels.h"
#include "support/BusyHall.h"
#include "support/ScreenSample.h"
#include "tables/visitors/PropertySpecialGuest.h"

namespace wuguan {
namespace {

using Clock = std::chrono::steady_clock;

template <class Work>
double Milliseconds(Work work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the benchmark's body, and turns what it raises into the benchmark's error.
template <class Body>
void Guarded(benchmark::State& state, Body body) {
  try {
    body();
  } catch (const std::exception& failure) {
    state.SkipWithError(failure.what());
  }
}

// The names of the panels that are open, in every layer of the interface.
std::set<std::string> OpenPanels() {
  const UIRoot& root = PanelDock::Root();
  std::set<std::string> open;
  for (const Node& layer : {root.BgTrans, root.AnimationUnderTrans, root.CommonTrans, root.AnimationOnTrans,
                            root.PopUITrans, root.ConstTrans, root.ToastTrans, root.ForwardTrans}) {
    for (const UIPanel* panel : layer.GetInChildren<UIPanel>()) {
      if (panel->IsOpen()) open.insert(panel->Info().GameObjName);
    }
  }
  return open;
}

// Closes the panels that have been opened since `before`.
void CloseAllBut(const std::set<std::string>& before) {
  for (const std::string& name : OpenPanels()) {
    if (!before.contains(name)) PanelDock::ClosePanel(name);
  }
}

// From nothing to the title screen's first frame, with the login. Budget: 1 s, for the slowest of the runs.
void LateSaveFirstFrame(benchmark::State& state) {
  Guarded(state, [&] {
    const TemporaryFolder scratch;
    const Playtest::Setup setup = LateSave::Get().Copy(scratch);
    std::optional<Playtest> play;
    double slowest = 0;
    for (auto _ : state) {
      state.PauseTiming();
      play.reset();
      state.ResumeTiming();
      slowest =
          std::max(slowest, Milliseconds([&] {
                     play.emplace(setup);
                     Stage::Current().Show("");
                     Platform::ProcessEventsUntil([] { return Stage::Current().FramesDrawn() > 0; }, 10);
                   }));
    }
    state.counters["slowest_ms"] = slowest;
  });
}
BENCHMARK(LateSaveFirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr double kClosing = 1;

// A reward's popup, which entering the late save or closing a screen may leave open, covers what the next
// screen's sample taps.
void CloseRewardPopup(Playtest& play) {
  const std::string popup(TypeName<RewardDetailPanel>());
  if (!OpenPanels().contains(popup)) return;
  PanelDock::ClosePanel(popup);
  play.Wait(kClosing);
}

// A visitor's game, for the visitor of that game; the samples tap the first visitor, which in the late save
// may already be waiting with a game of its own.
template <class Game>
void OpenVisitorGame(int game) {
  const auto& rows = PropertySpecialGuestManager::Load().Rows();
  const auto visitor = std::ranges::find(rows, game, &PropertySpecialGuest::GetGameType);
  if (visitor == rows.end()) throw std::runtime_error(fmt::format("no visitor plays game {}", game));
  PanelDock::OpenPanel<Game>({.SpecialGuest = &*visitor});
}

const std::map<std::string_view, std::function<void()>> kLateSamples = {
    {TypeName<InteractiveGame1Panel>(), [] { OpenVisitorGame<InteractiveGame1Panel>(1); }},
    {TypeName<InteractiveGame2Panel>(), [] { OpenVisitorGame<InteractiveGame2Panel>(2); }},
    {TypeName<InteractiveGame3Panel>(), [] { OpenVisitorGame<InteractiveGame3Panel>(3); }},
    {TypeName<InteractiveGame4Panel>(), [] { OpenVisitorGame<InteractiveGame4Panel>(4); }},
    {TypeName<InteractiveGame5Panel>(), [] { OpenVisitorGame<InteractiveGame5Panel>(5); }},
    {TypeName<InteractiveGame6Panel>(), [] { OpenVisitorGame<InteractiveGame6Panel>(6); }},
};

// The way that the test of every screen opens it: its sample, or else with empty data.
std::function<void()> Opening(Playtest& play, const std::string& name) {
  if (const auto late = kLateSamples.find(name); late != kLateSamples.end()) return late->second;
  const auto sample = ScreenSamples().find(name);
  if (sample == ScreenSamples().end()) return PanelDock::AllScreens().find(name)->second;
  return [&play, &open = sample->second] { open(play); };
}

// The screen's own opening, without what its sample prepares, and the frame's own work that follows it,
// without the drawing, which the hall's frame measures.
double OpenScreen(Playtest& play, const std::string& name) {
  const auto before = PanelDock::LatestOpening(name);
  Opening(play, name)();
  const auto own = PanelDock::LatestOpening(name);
  if (!own || own == before) throw std::runtime_error(name + " did not open");
  return std::chrono::duration<double, std::milli>(*own).count() + Milliseconds([] {
           Loop::Current().Step(Loop::kFixedStep);
           Stage::Current().LayOut();
         });
}

// Opens, draws and closes the screen, and whatever its sample opened on the way.
double OpenDrawAndClose(Playtest& play, const std::string& name) {
  const std::set<std::string> before = OpenPanels();
  try {
    const double opening = OpenScreen(play, name);
    Stage::Current().Draw();
    CloseAllBut(before);
    play.Wait(kClosing);
    return opening;
  } catch (...) {
    CloseAllBut(before);
    throw;
  }
}

// Each screen in a game of its own, just entered: its first opening and the slowest of three more. A sample
// that was made for a new game and does not fit the late one is listed. Budgets: 50 ms, then 16 ms.
void LateSaveScreenOpenings(benchmark::State& state) {
  constexpr int kLaterOpenings = 3;
  constexpr double kFirstBudget = 50;
  constexpr double kLaterBudget = 16;
  std::pair<double, std::string> first;
  std::pair<double, std::string> later;
  std::vector<std::string> slow;
  std::vector<std::string> unopened;
  int opened = 0;
  for (auto _ : state) {
    for (const std::string& name : std::views::keys(PanelDock::AllScreens())) {
      try {
        const TemporaryFolder scratch;
        Playtest play(LateSave::Get().Copy(scratch));
        play.Enter();
        play.Wait(kClosing);
        CloseRewardPopup(play);
        const double firstTime = OpenDrawAndClose(play, name);
        double laterTime = 0;
        for (int again = 0; again < kLaterOpenings; ++again) {
          laterTime = std::max(laterTime, OpenDrawAndClose(play, name));
        }
        first = std::max(first, {firstTime, name});
        later = std::max(later, {laterTime, name});
        ++opened;
        if (firstTime > kFirstBudget || laterTime > kLaterBudget) {
          slow.push_back(fmt::format("{} {:.1f} then {:.1f} ms", name, firstTime, laterTime));
        }
      } catch (const std::exception& failure) {
        unopened.push_back(fmt::format("{}: {}", name, failure.what()));
      }
    }
  }
  state.counters["screens"] = static_cast<double>(PanelDock::AllScreens().size());
  state.counters["opened"] = opened;
  state.counters["first_open_ms"] = first.first;
  state.counters["later_open_ms"] = later.first;
  state.SetLabel(fmt::format("slowest {} then {}", first.second, later.second));
  for (const std::string& screen : slow) fmt::print(stderr, "over budget: {}\n", screen);
  for (const std::string& screen : unopened) fmt::print(stderr, "not opened: {}\n", screen);
}
BENCHMARK(LateSaveScreenOpenings)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// Waits, `closed` seconds after the last screen has closed, until what the screens left is given back: the
// pools have had their longest idle life and a trim, at least one release has run since, and none is due.
// Returns the seconds since the closing; raises if that takes longer than the bound.
double Settle(Playtest& play, double closed) {
  constexpr double kStep = 0.1;
  constexpr double kBound = 15;
  const double poolsDone = FactoryManager::kLongestIdleLife + FactoryManager::kTrimPeriod;
  const int releases = Stage::Current().MemoryReleases();
  for (double waited = closed; waited <= kBound; waited += kStep) {
    if (waited >= poolsDone && Stage::Current().MemoryReleases() > releases &&
        !Stage::Current().ReleaseDue()) {
      return waited;
    }
    play.Wait(kStep);
  }
  throw std::runtime_error(fmt::format("the game had not settled {} s after the last screen closed", kBound));
}

// Every screen opened and drawn in one game, one after the other. Budgets: 80 MB resident in the hall and
// 120 MB at the end, each once the game has been left alone for a moment.
void LateSaveEveryScreen(benchmark::State& state) {
  // What earlier benchmarks freed is not this one's.
  malloc_trim(0);
  Guarded(state, [&] {
    const TemporaryFolder scratch;
    Playtest play(LateSave::Get().Copy(scratch));
    play.Enter();
    // The game gives memory back once the player has left it alone for a moment.
    const double settling = Stage::kQuietBeforeRelease + kClosing;
    play.Wait(settling);
    state.counters["in_hall_mb"] = ResidentMegabytes();
    int opened = 0;
    for (auto _ : state) {
      for (const std::string& name : std::views::keys(PanelDock::AllScreens())) {
        try {
          CloseRewardPopup(play);
          OpenDrawAndClose(play, name);
          ++opened;
        } catch (const std::exception& failure) {
          fmt::print(stderr, "not opened: {}: {}\n", name, failure.what());
        }
      }
    }
    state.counters["opened"] = opened;
    // Right after the last screen has closed, and once the game has settled: what the screens let go of has
    // outlived the pools' longest idle life, and the release that follows has run.
    state.counters["busy_mb"] = ResidentMegabytes();
    state.counters["settled_after_s"] = Settle(play, kClosing);
    state.counters["resident_mb"] = ResidentMegabytes();
    state.counters["files_mb"] = ResidentFileMegabytes();
    state.counters["heap_mb"] = HeapInUseMegabytes();
  });
}
BENCHMARK(LateSaveEveryScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// A day in the hall, with a player who serves every guest and picks up every coin. Budget: under 2 % more
// resident memory at the end of the twenty-fourth hour than at the end of the first.
void LateSaveDay(benchmark::State& state) {
  constexpr double kHour = 3600;
  constexpr double kBetweenRounds = 5;
  Guarded(state, [&] {
    const TemporaryFolder scratch;
    Playtest play(LateSave::Get().Copy(scratch));
    play.Enter();
    long taught = 0;
    const auto playHour = [&] {
      for (double played = 0; played < kHour; played += kBetweenRounds) {
        taught += std::ssize(PeopleSystem::Instance().GetReadyExericseGuest());
        TeachWaitingGuests();
        DropSystem::Instance().RecycleAllBtnMoney(2);
        DropSystem::Instance().RecycleAllBtnGarbage(1);
        play.Wait(kBetweenRounds);
      }
    };
    double firstHour = 0;
    double lastHour = 0;
    double firstHourHeap = 0;
    double lastHourHeap = 0;
    double firstHourFiles = 0;
    double lastHourFiles = 0;
    long taughtInFirstHour = 0;
    for (auto _ : state) {
      playHour();
      firstHour = ResidentMegabytes();
      firstHourHeap = HeapInUseMegabytes();
      firstHourFiles = ResidentFileMegabytes();
      taughtInFirstHour = taught;
      for (int hour = 2; hour <= 24; ++hour) playHour();
      lastHour = ResidentMegabytes();
      lastHourHeap = HeapInUseMegabytes();
      lastHourFiles = ResidentFileMegabytes();
    }
    // So that a hall that has fallen idle shows.
    state.counters["taught_first_hour"] = static_cast<double>(taughtInFirstHour);
    state.counters["taught_later"] = static_cast<double>(taught - taughtInFirstHour);
    state.counters["first_hour_mb"] = firstHour;
    state.counters["last_hour_mb"] = lastHour;
    state.counters["growth_percent"] = (lastHour - firstHour) / firstHour * 100;
    // What the allocations hold, apart from the free memory that the allocator keeps and the script heap.
    state.counters["heap_growth_kb"] = (lastHourHeap - firstHourHeap) * 1024;
    state.counters["files_growth_kb"] = (lastHourFiles - firstHourFiles) * 1024;
  });
}
BENCHMARK(LateSaveDay)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wuguan
