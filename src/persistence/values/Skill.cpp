/*
 * Resolves a saved id against the skill or talent table, and a spin's stored digits against the
 * cells on offer.
 */
#include "persistence/values/Skill.h"

#include "engine/system/Text.h"
#include "persistence/records/ListEdits.h"
#include "tables/skills/PropertySkill.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {

const PropertySkill* Skill::GetSkill() const { return PropertySkillManager::Load().Find(SkillID); }

const PropertyTalent* Skill::GetTalent() const { return PropertyTalentManager::Load().Find(SkillID); }

std::optional<int> SkillRandom::GetPosition() const {
  const auto position = ParseNumber<int>(Position);
  // With three ids on offer, "2" gives 2 and "3" gives nothing.
  return position && HasIndex(SkillRandoms, *position) ? position : std::nullopt;
}

}  // namespace wuguan
