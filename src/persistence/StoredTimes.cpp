#include "persistence/StoredTimes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "frame/kit/EventCenter.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/LiveRangers.h"
#include "persistence/seams/LiveRoster.h"
#include "persistence/store/RecordJson.h"
#include "tables/ExcelSystem.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

// True when the text was a time ahead of `now`, which it then becomes. Texts that are no time stay.
bool PullBack(std::string& text, double now) {
  const auto seconds = ParseNumber<std::int64_t>(text);
  if (!seconds || static_cast<double>(*seconds) <= now) return false;
  text = std::to_string(std::llround(now));
  return true;
}

bool PullBack(double& time, double now) {
  if (time <= now) return false;
  time = now;
  return true;
}

// The same for an end time written as a number of any form; the new one is whole seconds.
bool KeepTextWithin(std::string& text, double longest, double now) {
  const auto end = ParseNumber<double>(text);
  if (!end || !std::isfinite(*end) || *end <= now + longest) return false;
  text = std::to_string(std::llround(now + longest));
  return true;
}

constexpr double kSecondsPerMinute = 60;

void KeepResetsBehind(const SaveSystem& saves, double now) {
  TimeSave time = saves.LoadTime();
  bool changed = PullBack(time.LastSaveTime, now);
  changed = PullBack(time.StartTime, now) || changed;
  // A week reached on a later date would hold the weekly reset back as well.
  if (IsTimeText(time.StartTime)) {
    if (const int week = TimerSystem::NewWeek(time.StartTime); time.WeekNum > week) {
      time.WeekNum = week;
      changed = true;
    }
  }
  if (changed) saves.SaveTime(time);
}

void KeepIdleIncomeBehind(const SaveSystem& saves, double now) {
  CurrencySave currency = saves.LoadCurrency();
  if (PullBack(currency.JubaopengStartTime, now)) saves.SaveCurrency(currency);

  MineSave mine = saves.LoadMine();
  bool changed = false;
  if (PullBack(mine.HangUpStartTime, now)) {
    // The rolls that were credited counted from the later start.
    mine.HangUpAddTime = 0;
    changed = true;
  }
  changed = PullBack(mine.CastStartTime, now) || changed;
  if (changed) saves.SaveMine(mine);
}

void KeepCountersBehind(const SaveSystem& saves, double now) {
  OthersSave others = saves.LoadOthers();
  bool changed = PullBack(others.AttractGuestRestTime, now);
  changed = PullBack(others.LunvaleNiang1Time, now) || changed;
  changed = PullBack(others.LunvaleNiang2Time, now) || changed;
  if (changed) saves.SaveOthers(others);

  TaskSave tasks = saves.LoadTask();
  if (PullBack(tasks.ZhanLingStartTime, now)) saves.SaveTask(tasks);
}

void KeepTempleBehind(const SaveSystem& saves, double now) {
  OthersSave others = saves.LoadOthers();
  bool changed = false;
  // A higher temple level only shortens the growth and the brew.
  const double growth = ExcelSystem::GetConstInt(ConstType::FarmTime);
  for (std::string* plot :
       {&others.Farmland1Time, &others.Farmland2Time, &others.Farmland3Time, &others.Farmland4Time})
    changed = KeepTextWithin(*plot, growth, now) || changed;
  const std::array vats = {std::pair{&others.MakeWine1Time, &others.MakeWIne1WineID},
                           std::pair{&others.MakeWine2Time, &others.MakeWIne2WineID},
                           std::pair{&others.MakeWine3Time, &others.MakeWIne3WineID},
                           std::pair{&others.MakeWine4Time, &others.MakeWIne4WineID}};
  for (const auto& [time, wineID] : vats) {
    auto& end = *time;
    const PropertyWine* wine = PropertyWineManager::Load().Find(*wineID);
    if (end && wine) changed = KeepTextWithin(*end, wine->GetDuaration() * kSecondsPerMinute, now) || changed;
  }
  if (changed) saves.SaveOthers(others);
}

void KeepRosterBehind(const SaveSystem& saves, double now) {
  DiscipleSave disciples = saves.LoadDisciple();
  bool changed = false;
  for (DiscipleData& disciple : disciples.DiscipleDatas)
    changed = StoredTimes::KeepBehind(disciple, now) || changed;
  if (changed) saves.SaveDiscipleData(disciples);

  RangerSave rangers = saves.LoadRanger();
  changed = false;
  for (std::string& json : rangers.RangerDatas) {
    auto ranger = TryFromJson<RangerData>(json);
    if (!ranger || !StoredTimes::KeepBehind(*ranger, now)) continue;
    json = ToJson(*ranger);
    changed = true;
  }
  if (changed) saves.SaveRanger(rangers);
}

}  // namespace

void StoredTimes::KeepBehind(const SaveSystem& saves, double now) {
  KeepResetsBehind(saves, now);
  KeepIdleIncomeBehind(saves, now);
  KeepCountersBehind(saves, now);
  KeepTempleBehind(saves, now);
  KeepRosterBehind(saves, now);
  // The live ones hold copies, which they would write back.
  LiveRoster::KeepTimesBehind(now);
  LiveRangers::KeepTimesBehind(now);
  EventCenter::Broadcast(EventType::StoredTimesKept);
}

bool StoredTimes::KeepBehind(DiscipleData& disciple, double now) {
  bool changed = PullBack(disciple.LuckyTime, now);
  if (disciple.YouLiBackTime > 0) {
    const double travel = ExcelSystem::GetConstFloat(ConstType::YouLiCostTime);
    changed = KeepWithin(disciple.YouLiBackTime, travel, now) || changed;
  }
  // The cards are read one after another: each ends at most its own reading after the one before it.
  double before = now;
  for (ZhenyiLearn& card : disciple.ZhenyiLearns) {
    const double end = card.GetEndTime();
    const double latest = before + card.GetCostTime();
    if (end > latest) {
      card.DeductTime(end - latest);
      changed = true;
    }
    before = std::max(before, card.GetEndTime());
  }
  return changed;
}

bool StoredTimes::KeepBehind(RangerData& ranger, double now) { return PullBack(ranger.TimeTrick, now); }

bool StoredTimes::KeepWithin(double& end, double longest, double now) {
  if (end <= now + longest) return false;
  end = now + longest;
  return true;
}

}  // namespace wuguan
