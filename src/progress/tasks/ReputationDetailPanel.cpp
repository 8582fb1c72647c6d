/*
 * Fills the screen from a single level row: the reputation bar draws itself and returns the row it
 * used, and the texts show that same row, so the bar and the grants cannot disagree.
 */
#include "progress/tasks/ReputationDetailPanel.h"

#include "frame/ui/PanelDock.h"
#include "progress/tasks/ReputationBar.h"

namespace wuguan {

REGISTER_SCREEN(ReputationDetailPanel);

void ReputationDetailPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void ReputationDetailPanel::OnOpen() {
  const PropertyHonorLevel& level = Find("ReputationBar").Bind<ReputationBar>().Show();
  MyText(Find("Text_TongQianTime")).Format(level.GetTongQianTime());
  MyText(Find("Text_CaiKuangTime")).Format(level.GetCaiKuangTime());
  MyText(Find("Text_DiZiCountLv1")).Format(level.GetDiZiCountLv1());
  MyText(Find("Text_DiZiCountLv2")).Format(level.GetDiZiCountLv2());
  MyText(Find("Text_ZhenPosition")).Format(level.GetZhenPosition());
  MyText(Find("Text_TalentPosition")).Format(level.GetTalentPosition());
  // A value of 1 passes 0, and every other value passes 1.
  MyText(Find("Text_JumpBattle")).Text(level.GetJumpBattle() == 1 ? 0 : 1);
}

}  // namespace wuguan
