/*
 * Decides whether the hall master's actions are allowed, charges for them and then has
 * ZhangMenSystem change and store the record. Renaming, changing school and resetting cost ingots
 * through Pay; raising levels costs talent points, checked by HasPoints. The Can methods repeat
 * the conditions of the Raise methods without a toast, so a rule changed in one must be changed in
 * the other.
 */
#include "disciples/master/ZhangMenRules.h"

#include <algorithm>

#include "frame/data/DataManager.h"
#include "frame/kit/AudioManager.h"
#include "frame/kit/NameText.h"
#include "frame/ui/GameToolsSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/skills/PropertySkillTalentLevel.h"
#include "tables/talents/PropertyTalent.h"
#include "tables/talents/PropertyTalentSchool.h"
#include "tables/talents/PropertyTalentTotalLevel.h"

namespace wuguan {

namespace {

constexpr int kSchoolChangeCost = 100;

// A cost of 0 goes through without touching the player's ingots.
bool Pay(int ingots) {
  if (ingots == 0 || DataManager().DeductProperty(PropertyPropertyType::YuanBao, ingots)) return true;
  GameToolsSystem::Tip(PropertyPropertyType::YuanBao);
  return false;
}

// Returns false in every case, so that a caller can toast and leave in one statement.
bool Refuse(ExcelTextType reason, const TextArguments& arguments = {}) {
  GameToolsSystem::Tip(reason, false, arguments);
  return false;
}

}  // namespace

int ZhangMenRules::RenameCost() const {
  // The flag reads the other way round: ChangeName sets it to true, so true means that the free
  // change has been used.
  return master_.GetZhangMenData().FreeChangeName ? ExcelSystem::GetConstInt(ConstType::WuGuanChangeNameCost)
                                                  : 0;
}

int ZhangMenRules::SchoolCost() const {
  // Free while no school is found, and once more while the flag is unset. ChooseSchool sets the
  // flag on that second kind of change, and the next one costs 100.
  return master_.GetTalentType() && master_.GetZhangMenData().FreeChangeTalentType ? kSchoolChangeCost : 0;
}

int ZhangMenRules::ResetCost() { return ExcelSystem::GetConstInt(ConstType::ResetTalentCost); }

int ZhangMenRules::OpenSlots() {
  return PropertyHonorLevelManager::Load().GetTalentPosition(DataManager().GetReputation());
}

int ZhangMenRules::LevelOf(const PropertyTalent& talent) const {
  return master_.GetLearnt(talent.ID()).value_or(Skill()).Level;
}

const PropertySkillTalentLevel* ZhangMenRules::LevelRow(const PropertyTalent& talent, int level) {
  // Raising asks for the level after the present one, so a talent at 5 asks for 6 and gets null.
  // That null is how RaiseTalent and CanRaiseTalent notice the top.
  if (level < 1 || level > ZhangMenSystem::kTopTalentLevel) return nullptr;
  return PropertySkillTalentLevelManager::Load().GetSkillTalentLevel(talent.LevelUpType(), level);
}

bool ZhangMenRules::Rename(const std::string& name) const {
  if (name.empty()) return Refuse(ExcelTextType::EmptyMCName);
  if (!NameText::Showable(name)) return Refuse(ExcelTextType::UnshowableName);
  // Paid only after the name has passed both checks, so a rejected name costs nothing.
  if (!Pay(RenameCost())) return false;
  master_.ChangeName(name);
  return true;
}

bool ZhangMenRules::ChooseSchool(const PropertyTalentSchool& school) const {
  if (!Pay(SchoolCost())) return false;
  // The order matters. The price is read before the flag is set, and the flag is set only if there
  // was a school already; done after ChangeTalentType, a first choice would use up the free
  // change.
  if (master_.GetTalentType()) master_.FreeChangeTalentType();
  master_.ChangeTalentType(school.ID());
  // The learnt talents belong to the school just left, so they and the slots are emptied.
  master_.ResetTalent();
  return true;
}

bool ZhangMenRules::RaiseTotalLevel() const {
  const auto& levels = PropertyTalentTotalLevelManager::Load();
  if (TopTotalLevel()) return Refuse(ExcelTextType::OverLevel);
  // Nothing is subtracted after this check. ZhangMenSystem works out the remaining points from the
  // levels, so the raise itself spends them.
  if (!HasPoints(levels.GetNeedPoint(master_.GetZhangMenData().TalentLevel))) return false;
  master_.UpdateTalentLevel();
  AudioManager::Instance().PlayEffect("Music_Upgrade");
  return true;
}

bool ZhangMenRules::RaiseTalent(const PropertyTalent& talent) const {
  // The talent's own level is the total level it requires: one of level 3 is refused at total
  // level 2.
  if (master_.TotalLevel() < talent.GetLevel()) return Refuse(ExcelTextType::LackTalentLevel);
  const auto* next = LevelRow(talent, LevelOf(talent) + 1);
  if (!next) return Refuse(ExcelTextType::OverTalentSkillLevel);
  if (!HasPoints(next->GetLevelUpCostTalent())) return false;
  master_.UpdateTalentSkillLevel(talent.ID());
  AudioManager::Instance().PlayEffect("Music_Upgrade");
  return true;
}

bool ZhangMenRules::Equip(int slotIndex, const PropertyTalent& talent) const {
  const auto learnt = master_.GetLearnt(talent.ID());
  // With three slots open, indexes 0 to 2 pass and 3 does not. These refusals are silent, and
  // whatever the slot held before is replaced.
  if (!learnt || master_.IsUsing(talent.ID()) || slotIndex >= OpenSlots()) return false;
  master_.UpdateUsingTalent(slotIndex, *learnt);
  return true;
}

bool ZhangMenRules::Reset() const {
  if (!Pay(ResetCost())) return false;
  master_.ResetTalent();
  return true;
}

bool ZhangMenRules::TopTotalLevel() const {
  return master_.TotalLevel() >= PropertyTalentTotalLevelManager::Load().Count();
}

bool ZhangMenRules::CanRaiseTotalLevel() const {
  // The top is tested first, so no price is looked up for a level beyond the table.
  return !TopTotalLevel() && master_.ReductTalentPoint(PropertyTalentTotalLevelManager::Load().GetNeedPoint(
                                 master_.GetZhangMenData().TalentLevel));
}

bool ZhangMenRules::CanRaiseTalent(const PropertyTalent& talent) const {
  const auto* next = LevelRow(talent, LevelOf(talent) + 1);
  return master_.TotalLevel() >= talent.GetLevel() && next &&
         master_.ReductTalentPoint(next->GetLevelUpCostTalent());
}

bool ZhangMenRules::CanSpendPoints() const {
  // The total level is tried first because it needs no school; the talents are searched only if it
  // cannot be raised, and the search ends at the first that can.
  if (CanRaiseTotalLevel()) return true;
  const PropertyTalentSchool* school = master_.GetTalentType();
  if (!school) return false;
  for (const auto& [tier, talents] : PropertyTalentManager::Load().GetTalents(school->ID())) {
    if (std::ranges::any_of(talents,
                            [this](const PropertyTalent* talent) { return CanRaiseTalent(*talent); }))
      return true;
  }
  return false;
}

bool ZhangMenRules::HasPoints(int cost) const {
  return master_.ReductTalentPoint(cost) || Refuse(ExcelTextType::LackTalentPoint, MakeTextArguments(cost));
}

}  // namespace wuguan
