/*
 * Shows a learnt skill beside its next level and sells the raising or forgetting of it. The
 * buttons hand the purchase to a SkillTraining built from the panel's data at each press. A raise
 * redraws the panel, forgetting closes it, and OnClose has the skills in DiscipleDetail drawn
 * again.
 */
#include "combat/skills/SkillUpdatePanel.h"

#include "combat/DiscipleDetail.h"
#include "disciples/widgets/Ept_PropertySkill.h"
#include "frame/kit/AudioManager.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/widgets/TextAdapt.h"
#include "tables/core/PropertyPropertyType.h"
#include "tables/skills/PropertySkill.h"
#include "tables/skills/PropertySkillTalentLevel.h"

namespace wuguan {

namespace {

void ShowLevel(const Node& block, const PropertySkillTalentLevel* level) {
  block.SetActive(level != nullptr);
  if (!level) return;
  MyText(block.Find("Text_Level")).Format(level->GetLevel());
  MyText(block.Find("Text_Effect")).Format(level->GetPercent(), level->GetEffectParam());
}

}  // namespace

REGISTER_SCREEN(SkillUpdatePanel);

void SkillUpdatePanel::ButtonAddListener() {
  OnClick("Btn_Upgrade", [this] {
    if (!Data().Disciple || !Training().Upgrade()) return;
    Refresh();
    AudioManager::Instance().PlayEffect("Music_Upgrade");
  });
  OnClick("Btn_Forget", [this] {
    // The slot is empty after this and Refresh would dereference a null skill, so the panel closes
    // instead of redrawing.
    if (Data().Disciple && Training().Forget()) CloseSelf();
  });
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void SkillUpdatePanel::OnOpen() {
  if (Data().Disciple && Training().Learnt()) Refresh();
}

void SkillUpdatePanel::OnClose() { DiscipleDetail::RefreshSkills(); }

// Needs a learnt skill. OnOpen checks for one, and an Upgrade that succeeded proves there is one.
void SkillUpdatePanel::Refresh() {
  const SkillTraining training = Training();
  Find("Ept_PropertySkill").Bind<Ept_PropertySkill>().Init(*training.Learnt());
  Label(Find("Text_Description")).SetText(training.Learnt()->DescriptionShort());

  // Null at the top level: the next block, the upgrade controls and their price then give way to
  // Text_Top.
  const PropertySkillTalentLevel* next = training.NextLevel();
  ShowLevel(Find("NowLevel"), training.CurrentLevel());
  ShowLevel(Find("NextLevel"), next);
  Find("Text_Top").SetActive(!next);
  Find("Upgrade").SetActive(next != nullptr);
  if (next) {
    Find("Text_UpgradeCost")
        .Bind<TextAdapt>()
        .Show(PropertyPropertyType::WuXueDian, next->GetLevelUpCostSkill(), true);
  }
  Find("Text_ForgetCost")
      .Bind<TextAdapt>()
      .Show(PropertyPropertyType::MengPoTang, SkillTraining::kForgetPrice, true);
}

}  // namespace wuguan
