#include "persistence/StoredTimes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/system/Log.h"
#include "engine/system/Text.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/SaveSystem.h"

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

}  // namespace

void StoredTimes::KeepBehind(const SaveSystem& saves, double now) {
  KeepResetsBehind(saves, now);
  KeepIdleIncomeBehind(saves, now);
  KeepCountersBehind(saves, now);
}

}  // namespace wuguan
