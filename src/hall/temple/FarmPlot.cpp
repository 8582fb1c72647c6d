/*
 * Keeps a plot's crop as a single end time, from which ripeness, time left and progress are
 * computed on demand. Planting, hurrying and clock correction all go through one setter that also
 * saves, so memory and save stay in step. Gathering grants the stacks and then replants at once,
 * so a plot is not left empty.
 */
#include "hall/temple/FarmPlot.h"

#include <fmt/format.h>

#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/Tools.h"
#include "hall/temple/TempleLevels.h"
#include "persistence/SaveSystem.h"
#include "persistence/StoredTimes.h"
#include "persistence/seams/RedPoints.h"
#include "tables/RandomSystem.h"
#include "tables/temple/PropertyFieldBonus.h"

namespace wuguan {

FarmPlot::FarmPlot(int number, const std::string& endTime, const PropertySheShi& row)
    : number_(number), row_(&row), best_(BestTempleLevel(row)) {
  if (endTime.empty()) {
    NewFarm();
  } else {
    endTime_ = static_cast<double>(Tools::TimeTransferLong(endTime));
  }
}

void FarmPlot::SetSheshi(const PropertySheShi& row) {
  // The best level counts for time, the given row for looks. Going from 5 to 8 minutes off brings
  // the harvest 180 seconds forward.
  if (const int gain = RaiseTempleLevel(best_, row)) TimeChange(gain);
  row_ = &row;
}

double FarmPlot::SecondsLeft() const { return endTime_ - TimerSystem::GetTime(); }

double FarmPlot::Progress() const {
  // Measured against the full FarmTime: if that is 3600 seconds and the level takes off 10
  // minutes, a new crop starts at 1 - 3000 / 3600, about 0.17.
  return 1 - SecondsLeft() / ExcelSystem::GetConstInt(ConstType::FarmTime);
}

void FarmPlot::TimeChange(double seconds) { SetEndTime(endTime_ - seconds); }

std::vector<PropertyType> FarmPlot::Gather() {
  if (!Ripe()) return {};
  std::vector<PropertyType> harvest;
  for (const PropertyFieldBonus* drawn : RandomSystem::GetProduct(*row_)) {
    harvest.emplace_back(drawn->PropertyID(), 1);
    DataManager().AddProperty(harvest.back());
  }
  // The harvest has just changed the stock, so the vats' dots are refreshed after the grants.
  for (int vat = 0; vat < OthersSave::kVats; ++vat)
    RedPoints::Refresh(RedPointTreeType::PatriarchTemple, NthDetail(RedPointTreeDetailType::MakeWine1, vat));
  NewFarm();
  return harvest;
}

void FarmPlot::KeepBehind(double now) {
  if (double end = endTime_; StoredTimes::KeepWithin(end, Growth(), now)) SetEndTime(end);
}

void FarmPlot::NewFarm() { SetEndTime(TimerSystem::GetTime() + Growth()); }

int FarmPlot::Growth() const {
  return ExcelSystem::GetConstInt(ConstType::FarmTime) - best_->GetDuaration() * kSecondsAMinute;
}

void FarmPlot::SetEndTime(double endTime) {
  endTime_ = endTime;
  SaveSystem().SaveOthersFarmland(number_, fmt::format("{}", endTime_));
}

}  // namespace wuguan
