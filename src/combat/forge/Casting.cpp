/*
 * Keeps the casting queue in the saved MineSave and works out progress from the clock, so nothing
 * has to run while a piece is in the furnace. Cast pays for a piece and queues it; Queue delivers
 * what is due and returns the rest; Current and SecondsLeft only read.
 */
#include "combat/forge/Casting.h"

#include "frame/data/DataManager.h"
#include "frame/kit/TimerSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentFrom.h"

namespace wuguan {
namespace {

double DurationOf(const std::string& equipmentId) {
  const PropertyEquipment* row = PropertyEquipmentManager::Load().Find(equipmentId);
  return row ? row->GetDuration() : 0;
}

}  // namespace

std::vector<PropertyType> Casting::Recipe(const std::string& equipmentId) {
  std::vector<PropertyType> stacks;
  for (const auto* line : PropertyEquipmentFromManager::Load().GetEquipmentFromType(equipmentId)) {
    stacks.push_back(line->Stack());
  }
  return stacks;
}

std::optional<ExcelTextType> Casting::Refusal(const std::string& equipmentId) {
  const DataManager owned;
  // Fetched before the save is loaded, because GetEquipment also delivers due pieces and thereby
  // shortens CastList.
  const auto inBag = std::ssize(owned.GetEquipment());
  const MineSave mine = SaveSystem().LoadMine();
  // Queued pieces will need room too: 7 in the bag and 3 queued fill a capacity of 10.
  if (inBag + std::ssize(mine.CastList) >= mine.CompoundCapacity) return ExcelTextType::LackBackpackCapacity;
  if (!owned.PropertyEnough(Recipe(equipmentId))) return ExcelTextType::LackMaterial;
  return std::nullopt;
}

std::optional<ExcelTextType> Casting::Cast(const std::string& equipmentId) {
  if (const auto refusal = Refusal(equipmentId)) return refusal;
  if (!DataManager().DeductProperty(Recipe(equipmentId))) return ExcelTextType::LackMaterial;
  SaveSystem().MineCastEquipment(equipmentId);
  TaskCounter::Refresh(TaskType::CastEquipment);
  return std::nullopt;
}

void Casting::Cancel(int position, const std::string& equipmentId) {
  // Materials come back only after a removal that succeeded; a failed one pays nothing.
  if (!SaveSystem().MineCastRemoveEquipment(position, equipmentId)) return;
  for (const PropertyType& stack : Recipe(equipmentId)) DataManager().AddMine(stack.PropertyID, stack.Num);
}

std::vector<std::string> Casting::Queue() {
  // Called for its delivery; the list is not needed.
  DataManager().GetEquipment();
  return SaveSystem().LoadMine().CastList;
}

std::optional<Casting::Progress> Casting::Current() {
  const MineSave mine = SaveSystem().LoadMine();
  if (mine.CastList.empty()) return std::nullopt;
  return Progress{TimerSystem::GetTime() - mine.CastStartTime, DurationOf(mine.CastList.front())};
}

double Casting::SecondsLeft() {
  const MineSave mine = SaveSystem().LoadMine();
  double end = mine.CastStartTime;
  // With a start of 1000, durations of 60 and 90 and the time at 1030, the end is 1150 and 120
  // seconds remain.
  for (const std::string& id : mine.CastList) end += DurationOf(id);
  return mine.CastList.empty() ? 0 : std::max(0.0, end - TimerSystem::GetTime());
}

}  // namespace wuguan
