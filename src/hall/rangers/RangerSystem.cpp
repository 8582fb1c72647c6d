/*
 * Keeps the hired rangers, from loading them out of the save to hiring new ones and ticking them
 * once a second. The first call of Instance fills the roster, and later calls return the same one.
 * A new ranger comes in through AddRanger, which saves the roster before it announces the hiring.
 * Ids are stored encoded, so they are decoded to make a ranger and encoded to find one.
 */
#include "hall/rangers/RangerSystem.h"

#include "engine/system/Seam.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/rangers/NamedRangers.h"
#include "persistence/SaveSystem.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {
namespace {

constexpr float kTickSeconds = 1;

int NumberOf(const std::string& storedId) { return DataEncryptManager::StringToIntDecoder(storedId); }

}  // namespace

RangerSystem& RangerSystem::Instance() {
  // Loaded apart from construction, because a ranger that starts work makes others ask for the roster.
  RangerSystem& roster = Runtime::State<RangerSystem>();
  // The flag is raised before loading starts, so a call from within Load gets the roster as filled
  // so far instead of loading a second time.
  if (!std::exchange(roster.loaded_, true)) roster.Load();
  return roster;
}

void RangerSystem::Load() {
  for (const RangerData& record : SaveSystem().LoadRanger().Rangers()) {
    auto ranger = MakeRanger(NumberOf(record.ID));
    // Records that name no known ranger or repeat an earlier one are dropped; the first of a pair
    // wins.
    if (!ranger || GetRanger(NumberOf(record.ID))) continue;
    ranger->ExInit(record);
    rangers_.push_back(std::move(ranger));
  }
  // Connected after the loop, so whoever asks through the seam finds the loaded roster and not a
  // part of it.
  Seam<ILiveRangers>::Connect(*this, scope_.Life());
  SaveSystem().SaveRanger();
  Routine::Start(scope_.Life(), KeepTime());
}

Routine RangerSystem::KeepTime() {
  for (;;) {
    co_await Wait(kTickSeconds);
    // Walks over a copy of the list, so a hiring during a tick cannot upset the loop.
    for (IRanger* ranger : GetRangerList()) Guarded([ranger] { ranger->Tick(); });
  }
}

IRanger* RangerSystem::GetRanger(int id) const {
  if (rangers_.empty()) return nullptr;
  // Encodes the wanted id once and compares in that form, instead of decoding the id of each
  // ranger.
  const Encoded key = DataEncryptManager::StringEncoder(id);
  for (const auto& ranger : rangers_) {
    if (ranger->Data().ID == key) return ranger.get();
  }
  return nullptr;
}

IRanger* RangerSystem::GetWorking(RangerId id) const {
  IRanger* ranger = GetRanger(id);
  return ranger && ranger->OnWorking() ? ranger : nullptr;
}

bool RangerSystem::Spend(RangerId id) const {
  IRanger* ranger = GetWorking(id);
  // A use is asked for only when the ranger is at work.
  return ranger && ranger->UseSkill(1);
}

std::vector<IRanger*> RangerSystem::GetRangerList() const {
  std::vector<IRanger*> list;
  for (const auto& ranger : rangers_) list.push_back(ranger.get());
  return list;
}

std::vector<std::string> RangerSystem::GetRangerSaveData() const {
  std::vector<std::string> texts;
  for (const auto& ranger : rangers_) texts.push_back(ranger->GetData());
  return texts;
}

std::vector<RangerData> RangerSystem::GetAllRangerDatas() {
  std::vector<RangerData> records;
  for (const auto& ranger : rangers_) records.push_back(ranger->Data());
  return records;
}

bool RangerSystem::Hire(const PropertyXiaKe& row) {
  if (GetRanger(row.GetID())) return false;
  const DataManager owned;
  // Reputation is a threshold and is not spent. Copper is taken last, so a refusal for either
  // reason costs nothing.
  if (owned.GetReputation() < row.GetUnlockHonor()) {
    GameToolsSystem::Tip(ExcelTextType::LackReputation);
    return false;
  }
  if (!owned.DeductProperty(PropertyPropertyType::TongQian, row.GetUnlockCost())) {
    GameToolsSystem::Tip(PropertyPropertyType::TongQian);
    return false;
  }
  AddRanger(row.ID());
  RedPoints::Refresh(RedPointTreeType::MenuPanel, RedPointTreeDetailType::BuyRanger);
  return true;
}

IRanger* RangerSystem::AddRanger(const std::string& id) {
  if (IRanger* hired = GetRanger(NumberOf(id))) return hired;
  auto made = MakeRanger(NumberOf(id));
  if (!made) return nullptr;
  made->ExInit(id);
  // The reference is to the ranger itself, not to its slot in the vector, so it holds when the
  // vector grows.
  IRanger& ranger = *rangers_.emplace_back(std::move(made));
  SaveSystem().SaveRanger();
  TaskCounter::Refresh(TaskType::BuyRanger);
  RedPoints::Refresh(RedPointTreeType::CastSwordMountain, RedPointTreeDetailType::MineGame);
  // Comes last, so listeners already find the ranger in the roster.
  Hired.Emit(ranger);
  return &ranger;
}

void RangerSystem::TakeUpDailyReset(const std::vector<RangerData>& records) {
  for (const RangerData& record : records) {
    // The ranger is set up again in place, which keeps pointers to it valid. Records of rangers
    // not on the roster are passed over.
    if (IRanger* ranger = GetRanger(NumberOf(record.ID))) ranger->ExInit(record);
  }
  SaveSystem().SaveRanger();
  RedPoints::Refresh(RedPointTreeType::Ranger, RedPointTreeDetailType::RangerSalary);
}

void RangerSystem::KeepTimesBehind(double now) {
  bool changed = false;
  // The call stands left of the || so that it runs for each ranger, even after one has reported a
  // change.
  for (const auto& ranger : rangers_) changed = ranger->KeepTimesBehind(now) || changed;
  if (changed) SaveSystem().SaveRanger();
}

}  // namespace wuguan
