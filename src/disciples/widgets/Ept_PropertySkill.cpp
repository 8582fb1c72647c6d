#include "disciples/widgets/Ept_PropertySkill.h"

#include "tables/insight/PropertyZhenYi.h"
#include "tables/skills/PropertySkill.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {

void Ept_PropertySkill::Init(const PropertyZhenYi& card) const { Show(card.GetSprite(), card.Name()); }

void Ept_PropertySkill::Init(const PropertySkill& skill) const {
  // Each its own seal, so that two skills of one effect still look different.
  Show("SkillSeal_" + std::to_string(skill.GetID()), skill.Name());
}

void Ept_PropertySkill::Init(const PropertyTalent& talent) const {
  Show("TalentSeal_" + std::to_string(talent.GetID()), talent.Name());
}

void Ept_PropertySkill::Show(std::string_view sprite, std::string_view text) const {
  Img_Icon.SetSprite(sprite);
  Text_Name.SetText(text);
}

}  // namespace wuguan
