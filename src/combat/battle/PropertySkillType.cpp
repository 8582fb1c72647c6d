/*
 * Turns a skill's or a talent's table row and a level into the form that a battle uses. Both
 * constructors share one template, which works because the two row types have the same getters.
 */
#include "combat/battle/PropertySkillType.h"

#include "tables/skills/PropertySkill.h"
#include "tables/skills/PropertySkillTalentLevel.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {
namespace {

// Decodes the cells once, since a battle tries every skill dozens of times.
template <class Row>
PropertySkillType Decode(int level, const Row& row, PropertySkillType::Codes codes) {
  PropertySkillType skill;
  skill.Name = row.Name();
  skill.Moment = SkillMoment(row.GetTrigerTime());
  skill.Effect = SkillEffect(row.GetEffect());
  skill.Times = row.GetTurn();
  const auto* curve = PropertySkillTalentLevelManager::Load().GetSkillTalentLevel(row.LevelUpType(), level);
  // Without a curve for this level the skill keeps its name, moment, effect and times, but
  // Condition stays at its zero value, Never.
  if (!curve) return skill;

  // Brings both numberings to the same enum: a skill's 1 and a talent's 101 both become OwnPlace.
  skill.Condition = SkillCondition(row.GetTriger() - static_cast<int>(codes));
  skill.ConditionParam = row.GetTrigerParam();
  skill.Percent = curve->GetPercent();
  skill.Params = curve->GetEffectParam();
  return skill;
}

}  // namespace

PropertySkillType::PropertySkillType(int level, const PropertySkill& row, Codes codes)
    : PropertySkillType(Decode(level, row, codes)) {}

PropertySkillType::PropertySkillType(int level, const PropertyTalent& row)
    : PropertySkillType(Decode(level, row, Codes::OfTalents)) {}

}  // namespace wuguan
