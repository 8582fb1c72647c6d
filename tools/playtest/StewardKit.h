#pragma once

// What the steward's chores share: its pace, and the few things it reads before it taps.

#include <algorithm>
#include <string_view>
#include <vector>

#include "frame/data/DataManager.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/facilities/FacilityShop.h"
#include "persistence/SaveSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan::steward {

inline constexpr double kHour = 3600;
inline constexpr double kSecondsToRead = 3;
inline constexpr double kSecondsToSpin = 8;
inline constexpr int kMostTaps = 60;

inline double Now() { return Runtime::Current().Clock().Utc(); }
inline int Copper() { return DataManager().GetPropertyNum(PropertyPropertyType::TongQian); }
inline int Ingots() { return DataManager().GetPropertyNum(PropertyPropertyType::YuanBao); }
inline std::vector<Task> StageTasks() { return *SaveSystem().LoadTask().WuGuanTask; }
inline bool IsOpen(const Task& task) { return task.Data.NowNum < task.Data.TargetNum; }

inline bool StageAsks(TaskType type) {
  return std::ranges::any_of(StageTasks(),
                             [type](const Task& task) { return task.Data.TaskType == type && IsOpen(task); });
}

template <class Row>
bool CanBuy(const Row& row) {
  return CopperPrice::Of(row).Unlocked() && row.GetCost() <= Copper();
}

// A facility level, and where the build menu shows it. Slots and levels count from 1.
struct Offer {
  int cost;
  std::string_view tab;
  int slot, level;
};

// Those on sale now, and only those that can be paid for when `affordable`.
template <class Table>
void AddOffers(std::string_view tab, std::vector<Offer>& offers, bool affordable = true) {
  int slot = 0;
  for (const auto& chain : Table::Load().GetAllType()) {
    ++slot;
    const auto next = std::ranges::find_if(chain, [](const PropertySheShi* row) {
      return FacilityShop::GetBuildingState(*row) == FacilityShop::State::NotOwned;
    });
    if (next == chain.end() || !CopperPrice::Of(**next).Unlocked() || (affordable && !CanBuy(**next)))
      continue;
    offers.push_back({(*next)->GetCost(), tab, slot, static_cast<int>(next - chain.begin()) + 1});
  }
}

}  // namespace wuguan::steward
