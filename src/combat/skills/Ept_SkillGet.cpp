/*
 * Shows one skill in a roulette cell and opens its details on a tap. An id without a row hides the
 * widget and leaves the pointer null, which makes the cell ignore taps.
 */
#include "combat/skills/Ept_SkillGet.h"

#include "combat/skills/SkillDetailPanel.h"
#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/ui/PanelDock.h"
#include "tables/skills/PropertySkill.h"

namespace wuguan {

void Ept_SkillGet::Awake() {
  Button(Self()).OnClick([this] {
    if (skill_) PanelDock::OpenPanel<SkillDetailPanel>({skill_});
  });
}

void Ept_SkillGet::Init(std::string_view skillId) {
  skill_ = PropertySkillManager::Load().Find(skillId);
  const Node widget = Find("Ept_PropertySkill");
  widget.SetActive(skill_ != nullptr);
  if (skill_) widget.Bind<Ept_PropertySkill>().Init(*skill_);
}

}  // namespace wuguan
