/*
 * Raises or forgets the skill in one slot, taking the price before the record changes. Each call
 * reads the slot again through Learnt and LevelAhead, so no level is remembered from before an
 * upgrade. Payment is the last condition checked, so an empty slot or a skill at the top costs
 * nothing.
 */
#include "combat/skills/SkillTraining.h"

#include "disciples/roster/Disciple.h"
#include "frame/data/DataManager.h"
#include "tables/skills/PropertySkill.h"
#include "tables/skills/PropertySkillTalentLevel.h"

namespace wuguan {

const PropertySkill* SkillTraining::Learnt() const { return disciple_.GetData().Skills.at(slot_).GetSkill(); }

const PropertySkillTalentLevel* SkillTraining::CurrentLevel() const { return LevelAhead(0); }

const PropertySkillTalentLevel* SkillTraining::NextLevel() const { return LevelAhead(1); }

bool SkillTraining::Upgrade() const {
  const PropertySkillTalentLevel* next = NextLevel();
  if (!next || !DataManager().DeductProperty(PropertyPropertyType::WuXueDian, next->GetLevelUpCostSkill())) {
    return false;
  }
  disciple_.UpdateSkill(slot_);
  return true;
}

bool SkillTraining::Forget() const {
  if (!Learnt() || !DataManager().DeductProperty(PropertyPropertyType::MengPoTang, kForgetPrice))
    return false;
  disciple_.ForgetSkill(slot_);
  return true;
}

const PropertySkillTalentLevel* SkillTraining::LevelAhead(int steps) const {
  const PropertySkill* skill = Learnt();
  const int level = disciple_.GetData().Skills.at(slot_).Level + steps;
  // From level 4 one step gives 5, which is still looked up; from level 5 it gives 6, and the
  // answer is null.
  if (!skill || level > kTopLevel) return nullptr;
  return PropertySkillTalentLevelManager::Load().GetSkillTalentLevel(skill->LevelUpType(), level);
}

}  // namespace wuguan
