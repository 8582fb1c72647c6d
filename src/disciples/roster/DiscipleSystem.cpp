/*
 * Holds the roster: loads the saved disciples, adds and removes them, and finds them by ID or by a
 * worn piece. everyone_ owns the objects, disciples_ lists those on the roster, and outsideHall_
 * those still to be brought into the hall. Loaded disciples wait there for EnterHall, while a new
 * recruit enters straight from AddDisciple. Removal takes a disciple off the lists but keeps the
 * object, so references to it stay valid.
 */
#include "disciples/roster/DiscipleSystem.h"

#include "disciples/roster/ITravelCycle.h"
#include "engine/system/Seam.h"
#include "frame/data/DataManager.h"
#include "persistence/SaveSystem.h"
#include "persistence/StoredTimes.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/RedPoints.h"
#include "tables/ExcelSystem.h"
#include "tables/equipment/PropertyEquipment.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/skills/PropertyWuXing.h"

namespace wuguan {
namespace {

void Enter(Disciple& disciple) {
  disciple.DoAfterInGame(true);
  RedPoints::AddMultPoint(disciple.ID(), RedPointTreeType::Disciple, RedPointTreeMultType::Dsiciple);
}

// Only three letters may wait, so one that nobody can answer would take a place for good.
void DropLettersAndTask(const DiscipleData& leaver) {
  const SaveSystem saves;
  for (const LetterType& letter : saves.LoadDisciple().Letters) {
    if (letter.DiscipleID == leaver.ID) saves.SaveDiscipleRemoveLetter(letter);
  }
  for (const Task& task : saves.LoadTask().Tasks) {
    // The task's number is compared as text, because the record holds it as a string.
    if (std::to_string(task.Data.TaskSearchID) == leaver.YouLiTaskID) saves.SaveTaskRemoveTask(task);
  }
}

}  // namespace

DiscipleSystem::DiscipleSystem() {
  for (DiscipleData& record : SaveSystem().LoadDisciple().DiscipleDatas) AddDiscipleBase(std::move(record));
  // Loaded disciples are built outside the scene, so none travels before EnterHall.
  outsideHall_ = disciples_;
  LiveRoster::Connect(*this, scope_.Life());
}

DiscipleSystem& DiscipleSystem::Instance() { return Runtime::State<DiscipleSystem>(); }

void DiscipleSystem::EnterHall() {
  // The exchange empties the list before the loop, so a second call enters nobody twice.
  for (Disciple* disciple : std::exchange(outsideHall_, {})) Enter(*disciple);
}

std::vector<DiscipleData> DiscipleSystem::GetAllDiscipleDatas() {
  std::vector<DiscipleData> records;
  for (const Disciple* disciple : disciples_) records.push_back(disciple->GetData());
  return records;
}

// A match fills `piece` with a copy and returns the wearer. Without one `piece` is emptied, so no
// earlier value is left in it.
Disciple* DiscipleSystem::GetDiscipleEquipment(std::string_view equipmentId, PropertyEquipmentType& piece) {
  for (Disciple* disciple : Instance().disciples_) {
    for (const auto& [kind, worn] : disciple->GetEquipment()) {
      if (worn.EquipmentID != equipmentId) continue;
      piece = worn;
      return disciple;
    }
  }
  piece = {};
  return nullptr;
}

EquipmentType DiscipleSystem::GetEquipmentType(const PropertyEquipment& row) {
  // The table counts types from 1 and the enum from 0, so type 3 becomes the value 2.
  return static_cast<EquipmentType>(row.GetType() - 1);
}

int DiscipleSystem::Seats() {
  constexpr int kDiscipleSeats = 2;
  return PropertyHonorLevelManager::Load().GetDiscipleNum(kDiscipleSeats, DataManager().GetReputation());
}

// The disciple joins the list before the roster is saved, and enters the hall after that.
Disciple& DiscipleSystem::AddDisciple(DiscipleData record) {
  Disciple& disciple = AddDiscipleBase(std::move(record));
  SaveSystem().SaveDiscipleData();
  Enter(disciple);
  return disciple;
}

// The objects are held by pointer, so their addresses stay the same when either vector grows. They
// are built as not in the scene; Enter brings them in.
Disciple& DiscipleSystem::AddDiscipleBase(DiscipleData record) {
  everyone_.push_back(std::make_unique<Disciple>(std::move(record), false));
  return *disciples_.emplace_back(everyone_.back().get());
}

// A disciple who is not on the roster is ignored, so a second call does nothing. The equipment
// goes back to the bag first, while the wearer is still listed. Both lists are cleared before the
// save, and outsideHall_ must be among them, or EnterHall would bring the leaver back into the
// hall.
void DiscipleSystem::RemoveDisciple(Disciple& disciple) {
  if (!Contains(disciples_, &disciple)) return;
  disciple.RemoveAllEquipment();
  std::erase(disciples_, &disciple);
  std::erase(outsideHall_, &disciple);
  RedPoints::RemoveMultPoint(disciple.ID(), RedPointTreeType::Disciple, RedPointTreeMultType::Dsiciple);
  if (auto* travels = Seam<ITravelCycle>::Get()) travels->Forget(disciple);
  SaveSystem().SaveDiscipleData();
  SaveSystem().SaveDiscipleRemoveEmbattleDisciple(disciple.ID());
  DropLettersAndTask(disciple.GetData());
}

// Pays once, since a disciple already removed gives nullopt. Reading the element after the removal
// works because everyone_ still owns the object. A disciple whose element is not in the table
// leaves without fragments.
std::optional<PropertyType> DiscipleSystem::Dismiss(Disciple& disciple) {
  if (!Contains(disciples_, &disciple)) return std::nullopt;
  RemoveDisciple(disciple);
  const PropertyWuXing* element = disciple.GetWuXing();
  if (!element) return std::nullopt;
  const PropertyType fragments = PartingFragments(*element);
  DataManager().AddProperty(fragments);
  return fragments;
}

// The element decides the kind of fragment but not the amount. The reveal panel uses this too, so
// a dismissal and a conversion without a seat pay alike.
PropertyType DiscipleSystem::PartingFragments(const PropertyWuXing& element) {
  return {element.StarUpPropertyID(), ExcelSystem::GetConstInt(ConstType::DiscipleTransSuiPianNum)};
}

Disciple* DiscipleSystem::FindDisciple(std::string_view id) {
  const auto found = std::ranges::find(disciples_, id, &Disciple::ID);
  return found == disciples_.end() ? nullptr : *found;
}

// Points into the live record, so later changes to the disciple show through it.
const DiscipleData* DiscipleSystem::FindDiscipleData(std::string_view id) {
  const Disciple* disciple = FindDisciple(id);
  return disciple ? &disciple->GetData() : nullptr;
}

void DiscipleSystem::TakeUpDailyReset(const std::vector<DiscipleData>& records) {
  for (const DiscipleData& record : records) {
    // A record without a disciple on the roster is skipped.
    if (Disciple* disciple = FindDisciple(record.ID)) disciple->TakeUpDailyReset(record);
  }
}

void DiscipleSystem::KeepTimesBehind(double now) {
  for (Disciple* disciple : disciples_) disciple->KeepTimesBehind(now);
}

}  // namespace wuguan
