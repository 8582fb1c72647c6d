/*
 * Draws buffs as seals. The sprite is named by the number of the effect, so renumbering the
 * effects would pick other sprites.
 */
#include "combat/battle/Ept_Buff.h"

namespace wuguan {

void Ept_Buff::Init(const PropertySkillType& buff) const {
  Img_Buff.SetSprite("Skill_" + std::to_string(static_cast<int>(buff.Effect)));
  Text_Times.Format(buff.Times);
}

void Ept_Buff::AddAll(const BySide<Node>& strips, Side owner, const std::vector<PropertySkillType>& buffs) {
  for (const PropertySkillType& buff : buffs)
    FactoryManager::GetTemplateScriptSync<Ept_Buff>(strips[buff.Weakens() ? Other(owner) : owner]).Init(buff);
}

}  // namespace wuguan
