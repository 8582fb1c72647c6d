/*
 * Works out what the ore shed holds and pays it out. Current takes a snapshot, and Collect accepts
 * it later as long as the save still has the same start time, then resets the shed.
 */
#include "combat/forge/IdleMining.h"

#include <climits>

#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/ForgeDisplay.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {

IdleMining::Haul IdleMining::Current() {
  constexpr int kMinute = 60;
  const MineSave mine = SaveSystem().LoadMine();
  const auto& level = PropertyHonorLevelManager::Load().GetHonorLevel(DataManager().GetReputation());
  const double limit = level.GetCaiKuangTime() * kMinute;
  Haul haul{
      .stacks = mine.HangUpMines,
      .seconds = static_cast<int>(std::clamp(TimerSystem::GetTime() - mine.HangUpStartTime, 0.0, limit)),
      .startTime = mine.HangUpStartTime};
  // Pays one experience for a full minute, so 150 seconds give 2. The stack is added even at 0,
  // which is why HasOre asks for more than one.
  haul.stacks.emplace_back(PropertyPropertyType::CaiKuangJingYan, haul.seconds / kMinute);
  return haul;
}

std::vector<PropertyType> IdleMining::Collect(const Haul& haul, int factor) {
  if (!haul.HasOre() || haul.startTime != SaveSystem().LoadMine().HangUpStartTime) return {};
  std::vector<PropertyType> stacks = haul.stacks;
  // Clamping before multiplying prevents overflow: with factor 2 a count stops at 1073741823 and
  // pays 2147483646. The factor must be at least 1.
  for (PropertyType& stack : stacks) stack.Num = std::clamp(stack.Num, 0, INT_MAX / factor) * factor;
  DataManager().AddMine(stacks);
  SaveSystem().ResetHangUpMine();
  ForgeDisplay::RefreshHangUpTime();
  TaskCounter::Refresh(TaskType::HangUpMine);
  return stacks;
}

}  // namespace wuguan
