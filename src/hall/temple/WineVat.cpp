/*
 * Runs a vat as a small state machine in which the optional end time is the state: set while
 * brewing, absent when idle. Starting a brew checks and takes the cost first, then sets length,
 * end and wine before saving them together. Collecting a finished wine clears the end time, so the
 * same brew cannot be granted twice.
 */
#include "hall/temple/WineVat.h"

#include <fmt/format.h>

#include "engine/system/Log.h"
#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/Tools.h"
#include "hall/temple/TempleLevels.h"
#include "persistence/SaveSystem.h"
#include "persistence/StoredTimes.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {

WineVat::WineVat(int number, const std::string& endTime, std::string wineID, const PropertySheShi& row)
    : number_(number), best_(BestTempleLevel(row)), wineID_(std::move(wineID)) {
  const PropertyWine* wine = PropertyWineManager::Load().Find(wineID_);
  // A stored wine that the table does not know leaves the vat idle, even with an end time.
  if (endTime.empty() || !wine) return;
  endTime_ = static_cast<double>(Tools::TimeTransferLong(endTime));
  during_ = wine->GetDuaration() * kSecondsAMinute;
}

void WineVat::SetSheshi(const PropertySheShi& row) {
  // An idle vat has no time to shorten, but its best level still rises and counts for the next
  // brew.
  if (const int gain = RaiseTempleLevel(best_, row)) TimeChange(gain);
}

// Idle also reads as 0, so ask Making() to tell an empty vat from a finished one.
double WineVat::SecondsLeft() const { return endTime_ ? *endTime_ - TimerSystem::GetTime() : 0; }

int WineVat::BrewSeconds(const PropertyWine& wine) const {
  // A wine of 60 minutes in a vat with 10 off takes 3000 seconds.
  return (wine.GetDuaration() - best_->GetDuaration()) * kSecondsAMinute;
}

int WineVat::LackMaterialNum(const PropertyWine& wine) {
  const auto missing = [](const std::string& id) { return !DataManager().PropertyEnough(id, 1); };
  return static_cast<int>(std::ranges::count_if(wine.Materials(), missing));
}

int WineVat::SupplyPrice(const PropertyWine& wine) { return LackMaterialNum(wine) * wine.GetMCostYuanBao(); }

bool WineVat::Brew(const PropertyWine& wine) {
  if (Making()) return false;
  // Everything is checked before anything is taken, so a shortage costs the player nothing.
  if (LackMaterialNum(wine) > 0) {
    GameToolsSystem::Tip(ExcelTextType::LackMaterial);
    return false;
  }
  for (const std::string& material : wine.Materials()) {
    if (!DataManager().DeductProperty(material, 1)) Log::Info("扣除材料失败,ID:{}", material);
  }
  NewWine(wine);
  return true;
}

bool WineVat::SupplyAndBrew(const PropertyWine& wine) {
  if (Making()) return false;
  if (LackMaterialNum(wine) == 0) return Brew(wine);
  // Payment comes first: if it fails, the materials are untouched.
  if (!DataManager().DeductProperty(PropertyPropertyType::YuanBao, SupplyPrice(wine))) {
    GameToolsSystem::Tip(PropertyPropertyType::YuanBao);
    return false;
  }
  // The ingots pay for what is missing only; what the bag holds goes into the vat as well.
  for (const std::string& material : wine.Materials()) {
    // A material that is missing is skipped, as the price covered it. With three of four held, one
    // is paid for and three are deducted.
    if (DataManager().PropertyEnough(material, 1)) DataManager().DeductProperty(material, 1);
  }
  NewWine(wine);
  return true;
}

void WineVat::NewWine(const PropertyWine& wine) {
  during_ = BrewSeconds(wine);
  endTime_ = TimerSystem::GetTime() + during_;
  wineID_ = wine.ID();
  Save();
  TaskCounter::Refresh(TaskType::MakeWine);
}

void WineVat::TimeChange(double seconds) {
  if (!endTime_) return;
  *endTime_ -= seconds;
  Save();
}

void WineVat::KeepBehind(double now) {
  if (endTime_ && StoredTimes::KeepWithin(*endTime_, during_, now)) Save();
}

std::optional<PropertyType> WineVat::MakeWineFinal() {
  if (!Making() || SecondsLeft() > 0) return std::nullopt;
  const PropertyType wine(wineID_, 1);
  DataManager().AddProperty(wine);
  // Cleared before saving, so the vat is stored as idle and a reload does not bring the brew back.
  endTime_.reset();
  Save();
  return wine;
}

void WineVat::Save() const {
  SaveSystem().SaveOthersMakeWine(number_, endTime_ ? fmt::format("{}", *endTime_) : "", wineID_);
}

}  // namespace wuguan
