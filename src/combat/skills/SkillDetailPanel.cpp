/*
 * Shows the skill passed in the panel's data, with its short description. Opened without a skill,
 * it leaves its widgets as they are, though the buttons still close it.
 */
#include "combat/skills/SkillDetailPanel.h"

#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/ui/PanelDock.h"
#include "tables/skills/PropertySkill.h"

namespace wuguan {

REGISTER_SCREEN(SkillDetailPanel);

void SkillDetailPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void SkillDetailPanel::OnOpen() {
  const PropertySkill* skill = Data().PropertySkill;
  if (!skill) return;
  Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(*skill);
  Label(Find("Text_Description")).SetText(skill->DescriptionShort());
}

}  // namespace wuguan
