/*
 * Forwards to the connected ranger service, looked up on every call, and gives empty lists without
 * one.
 */
#include "persistence/seams/LiveRangers.h"

#include "engine/system/Seam.h"

namespace wuguan {

std::vector<IRanger*> LiveRangers::GetRangers() {
  if (auto* service = Seam<ILiveRangers>::Get()) return service->GetRangers();
  return {};
}

std::vector<RangerData> LiveRangers::GetAllRangerDatas() {
  if (auto* service = Seam<ILiveRangers>::Get()) return service->GetAllRangerDatas();
  // Empty also when unconnected, so a caller that would store the list must check the seam first.
  return {};
}

void LiveRangers::TakeUpDailyReset(const std::vector<RangerData>& records) {
  if (auto* service = Seam<ILiveRangers>::Get()) service->TakeUpDailyReset(records);
}

void LiveRangers::KeepTimesBehind(double now) {
  if (auto* service = Seam<ILiveRangers>::Get()) service->KeepTimesBehind(now);
}

}  // namespace wuguan
