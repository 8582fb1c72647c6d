/*
 * Keeps the hall master's record: the hall's name, the talent school, the learnt talents and which
 * of them fill the slots. The constructor loads the record and brings it within limits, and every
 * change goes through a method that ends in SaveData, which stores the whole of it and refreshes
 * the red points. Slots hold positions in the list of learnt talents rather than ids, so the two
 * must change together. Remaining talent points are not stored but computed from reputation and
 * levels.
 */
#include "disciples/master/ZhangMenSystem.h"

#include "engine/system/Log.h"
#include "frame/data/DataManager.h"
#include "frame/kit/UITextManager.h"
#include "frame/ui/Tools.h"
#include "persistence/SaveSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/RedPoints.h"
#include "persistence/seams/TaskCounter.h"
#include "persistence/store/RecordJson.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/skills/PropertySkillTalentLevel.h"
#include "tables/talents/PropertyTalent.h"
#include "tables/talents/PropertyTalentSchool.h"
#include "tables/talents/PropertyTalentTotalLevel.h"

namespace wuguan {
namespace {

using Record = ZhangMenSystem::ZhangMenData;
constexpr int kPointsPerReputationLevel = 20;

Record NewRecord() {
  return {.WuGuanName = Tools::GetExcelText(ExcelTextType::LunvaleWuGuan),
          .WuGuanTitle = "天下第一",
          .TalentType = DataEncryptManager::StringEncoder(1),
          .UsingTalents = std::vector<int>(ZhangMenSystem::kSlots, ZhangMenSystem::kEmptySlot)};
}

// A save may have been edited, or written when the tables were longer.
Record WithinLimits(Record record) {
  for (Skill& talent : record.UnlockTalents) {
    // A stored 9 becomes 5 and a stored 0 becomes 1, as an entry in the list counts as learnt.
    talent.Level = std::clamp(talent.Level, 1, ZhangMenSystem::kTopTalentLevel);
  }
  // Brings the list to exactly kSlots, dropping extra entries or adding empty ones, so that a slot
  // index can be used without a further check.
  record.UsingTalents.resize(ZhangMenSystem::kSlots, ZhangMenSystem::kEmptySlot);
  for (int& position : record.UsingTalents) {
    // With three talents learnt, only positions 0 to 2 are kept. GetTalents and
    // GetUsingTalentsNotNull index the list without checking and depend on this.
    if (!HasIndex(record.UnlockTalents, position)) position = ZhangMenSystem::kEmptySlot;
  }
  const int total = std::min(DataEncryptManager::StringToIntDecoder(record.TalentLevel),
                             PropertyTalentTotalLevelManager::Load().Count());
  // A total level of 0 or less is stored as an empty value, the same form that ResetTalent leaves.
  record.TalentLevel = total > 0 ? DataEncryptManager::StringEncoder(total) : Encoded();
  return record;
}

}  // namespace

// A stored name equal to any Simplified or Traditional variant of the standard one counts as
// unchanged, and the first of Variants() is shown for it. Any other name is shown as stored. The
// record itself is not altered.
std::string ZhangMenSystem::ShownWuGuanName() const {
  const UIText& standard =
      UITextManager::Get().ExcelText.at(static_cast<std::size_t>(ExcelTextType::LunvaleWuGuan));
  const std::string& name = zhangMenData_.WuGuanName;
  const auto among = [&name](const std::vector<std::string>& variants) {
    return std::ranges::find(variants, name) != variants.end();
  };
  const bool isStandard = among(standard.SimplifiedChineses) || among(standard.TraditionalChineses);
  return isStandard ? standard.Variants().at(0) : name;
}

ZhangMenSystem::ZhangMenSystem() {
  const std::string json = SaveSystem().LoadZhangMenData();
  // No save yet: the new record is written at once.
  if (json.empty()) {
    zhangMenData_ = NewRecord();
    SaveData();
  } else if (auto stored = TryFromJson<Record>(json)) {
    // The corrections stay in memory until the next change stores them.
    zhangMenData_ = WithinLimits(std::move(*stored));
  } else {
    // The file is left as it is until the player changes something.
    Log::Info("The hall master's record cannot be read; a new one stands in for it");
    zhangMenData_ = NewRecord();
  }
}

void ZhangMenSystem::SaveData() const {
  // Stored before the red points are refreshed, so that a check which loads the record finds the
  // new state.
  SaveSystem().SaveZhangMenData(ToJson(zhangMenData_));
  for (int slot = 0; slot < kSlots; ++slot) {
    RedPoints::Refresh(RedPointTreeType::ZhangMen, NthDetail(RedPointTreeDetailType::ZhangMenTalent1, slot));
  }
  RedPoints::Refresh(RedPointTreeType::ZhangMen, RedPointTreeDetailType::ZhangMenTalentPoint);
}

const PropertyTalentSchool* ZhangMenSystem::GetTalentType() const {
  return PropertyTalentSchoolManager::Load().Find(zhangMenData_.TalentType);
}

// One entry for each slot, null where it is empty, so that an index here is a slot index.
// GetUsingTalentsNotNull drops the empty ones and loses that match.
std::vector<const PropertyTalent*> ZhangMenSystem::GetTalents() const {
  std::vector<const PropertyTalent*> rows;
  for (const int position : zhangMenData_.UsingTalents) {
    rows.push_back(position == kEmptySlot ? nullptr : zhangMenData_.UnlockTalents[position].GetTalent());
  }
  return rows;
}

std::vector<Skill> ZhangMenSystem::GetUsingTalentsNotNull() const {
  std::vector<Skill> talents;
  for (const int position : zhangMenData_.UsingTalents) {
    if (position != kEmptySlot) talents.push_back(zhangMenData_.UnlockTalents[position]);
  }
  return talents;
}

// Gives a copy, which does not follow later raises. The id is compared as stored, without
// decoding.
std::optional<Skill> ZhangMenSystem::GetLearnt(std::string_view talentId) const {
  const auto learnt = std::ranges::find(zhangMenData_.UnlockTalents, talentId, &Skill::SkillID);
  return learnt == zhangMenData_.UnlockTalents.end() ? std::nullopt : std::optional(*learnt);
}

bool ZhangMenSystem::IsUsing(std::string_view talentId) const {
  return std::ranges::count(GetUsingTalentsNotNull(), talentId, &Skill::SkillID) > 0;
}

// Comparing the counts is enough because Equip never puts one talent into two slots: two in use
// out of three learnt leaves one idle.
bool ZhangMenSystem::HasIdleTalent() const {
  return GetUsingTalentsNotNull().size() < zhangMenData_.UnlockTalents.size();
}

int ZhangMenSystem::TotalLevel() const {
  return DataEncryptManager::StringToIntDecoder(zhangMenData_.TalentLevel);
}

// Reputation level 4 grants 20 * 3 = 60 points, and level 1 grants none. If the total level
// accounts for 10 and the talents for 15, 35 remain. Nothing holds the result at 0, so it can fall
// below if more is spent than granted.
int ZhangMenSystem::GetRemindedTalentPoint() const {
  const int level = PropertyHonorLevelManager::Load().GetHonorLevel(DataManager().GetReputation()).GetID();
  int points = kPointsPerReputationLevel * (level - 1);
  if (const auto* total = PropertyTalentTotalLevelManager::Load().Find(zhangMenData_.TalentLevel)) {
    points -= total->GetPoint();
  }
  for (const Skill& learnt : zhangMenData_.UnlockTalents) {
    // A learnt talent whose row is gone from the table costs nothing.
    if (const PropertyTalent* talent = learnt.GetTalent()) {
      points -=
          PropertySkillTalentLevelManager::Load().GetSingleTalentAllCost(talent->LevelUpType(), learnt.Level);
    }
  }
  return points;
}

void ZhangMenSystem::ChangeName(std::string name) {
  zhangMenData_.WuGuanName = std::move(name);
  zhangMenData_.FreeChangeName = true;
  SaveData();
}

// Changes the school alone. The talents of the old one stay until ResetTalent, which ChooseSchool
// calls next.
void ZhangMenSystem::ChangeTalentType(Encoded id) {
  zhangMenData_.TalentType = std::move(id);
  SaveData();
}

bool ZhangMenSystem::FreeChangeTalentType() {
  // The exchange sets the flag and reports its former value at once; if it was already set, there
  // is nothing to store.
  if (std::exchange(zhangMenData_.FreeChangeTalentType, true)) return false;
  SaveData();
  return true;
}

// Has no cap of its own; RaiseTotalLevel checks the cap and the points beforehand.
void ZhangMenSystem::UpdateTalentLevel() {
  zhangMenData_.TalentLevel = DataEncryptManager::StringEncoder(TotalLevel() + 1);
  SaveData();
}

void ZhangMenSystem::UpdateTalentSkillLevel(const Encoded& id) {
  if (!GetLearnt(id)) {
    // A new talent enters at 0 and the loop below lifts it to 1. It is added at the end, so the
    // positions held by the slots stay valid.
    zhangMenData_.UnlockTalents.push_back({id, 0});
    TaskCounter::Refresh(TaskType::TalentGet);
  }
  for (Skill& learnt : zhangMenData_.UnlockTalents) {
    if (learnt.SkillID == id) ++learnt.Level;
  }
  SaveData();
}

void ZhangMenSystem::UpdateUsingTalent(int slotIndex, const Skill& skill) {
  if (!HasIndex(zhangMenData_.UsingTalents, slotIndex)) return;
  const auto& learnt = zhangMenData_.UnlockTalents;
  const auto entry = std::ranges::find(learnt, skill);
  // The slot receives the talent's position, so the third in the list is stored as 2. A skill that
  // is not in the list empties the slot.
  zhangMenData_.UsingTalents[slotIndex] =
      entry == learnt.end() ? kEmptySlot : static_cast<int>(entry - learnt.begin());
  SaveData();
}

// The slots must be emptied along with the list, or their positions would point past its end. The
// points return by themselves, since no levels are left to count against them. The name, the
// school and the used free changes remain.
void ZhangMenSystem::ResetTalent() {
  zhangMenData_.UnlockTalents.clear();
  zhangMenData_.UsingTalents.assign(kSlots, kEmptySlot);
  zhangMenData_.TalentLevel.clear();
  SaveData();
}

}  // namespace wuguan
