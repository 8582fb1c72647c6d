/*
 * Draws a skill slot as locked, open or filled, and opens the panel that suits its state on a tap.
 * The click is hooked up once and reads the state when tapped, so calling Init again is enough to
 * change what a tap does. A locked slot ignores taps.
 */
#include "combat/skills/Ept_Skill.h"

#include "combat/skills/SkillGetPanel.h"
#include "combat/skills/SkillUpdatePanel.h"
#include "disciples/roster/Disciple.h"
#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

void Ept_Skill::Awake() {
  Button(Self()).OnClick([this] {
    if (state_ == State::Has)
      PanelDock::OpenPanel<SkillUpdatePanel>({.Disciple = disciple_, .Index = Number()});
    if (state_ == State::Plus)
      PanelDock::OpenPanel<SkillGetPanel>({.Index = Number(), .Disciple = disciple_});
  });
}

void Ept_Skill::Init(const PropertySkill* skill, Disciple& disciple) {
  Show(skill ? State::Has : State::Plus, disciple);
  if (!skill) return;
  Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(*skill);
  // Slot numbers start at 1 and the disciple's skill list at 0.
  MyText(Find("Text_SkillLevel")).Format(disciple.GetData().Skills.at(Number() - 1).Level);
}

void Ept_Skill::Init(Disciple& disciple) { Show(State::Lock, disciple); }

void Ept_Skill::Show(State state, Disciple& disciple) {
  state_ = state;
  // Not owned: the disciple must outlive the slot's use of it, as a tap passes the pointer on.
  disciple_ = &disciple;
  Find("Learnt").SetActive(state == State::Has);
  Find("Vacant").SetActive(state != State::Has);
  Find("Img_Plus").SetActive(state == State::Plus);
  Find("Img_Lock").SetActive(state == State::Lock);
  MyText(Find("Text_Slot")).Format(Number());
}

}  // namespace wuguan
