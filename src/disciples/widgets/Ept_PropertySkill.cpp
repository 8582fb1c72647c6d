#include "disciples/widgets/Ept_PropertySkill.h"

#include "tables/insight/PropertyZhenYi.h"
#include "tables/skills/PropertySkill.h"
#include "tables/talents/PropertyTalent.h"

namespace wuguan {
namespace {

std::string SealOf(int effect) { return "Skill_" + std::to_string(effect); }

}  // namespace

void Ept_PropertySkill::Init(const PropertyZhenYi& card) const { Show(card.GetSprite(), card.Name()); }

void Ept_PropertySkill::Init(const PropertySkill& skill) const {
  Show(SealOf(skill.GetEffect()), skill.Name());
}

void Ept_PropertySkill::Init(const PropertyTalent& talent) const {
  Show(SealOf(talent.GetEffect()), talent.Name());
}

void Ept_PropertySkill::Show(std::string_view sprite, std::string_view text) const {
  Img_Icon.SetSprite(sprite);
  Text_Name.SetText(text);
}

}  // namespace wuguan
