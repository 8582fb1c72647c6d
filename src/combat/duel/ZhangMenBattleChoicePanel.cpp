/*
 * Shows both halls side by side before a duel and either closes or hands over to the duel panel.
 * Opening reads the enemy from the panel's data, and without one the rival banner gets an empty
 * team.
 */
#include "combat/duel/ZhangMenBattleChoicePanel.h"

#include "combat/battle/MyHall.h"
#include "combat/battle/PKPanelData.h"
#include "combat/duel/ZhangMenBattlePanel.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(ZhangMenBattleChoicePanel);

void ZhangMenBattleChoicePanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Return", [this] { CloseSelf(); });
  OnClick("Btn_Battle", [this] { Accept(); });
}

void ZhangMenBattleChoicePanel::OnOpen() {
  GameToolsSystem::SkeletonInbetweening(Find("Fig_Title"));
  const PropertyWuGuanEnemy* hall = Data().WuGuanEnemy;
  Find("Ept_MyHall").Bind<HallBanner>().ShowMine(MyHall::Team());
  Find("Ept_EnemyHall").Bind<HallBanner>().ShowRivals(hall ? FightersOf(TeamOf(*hall)) : Fighters(), hall);
}

void ZhangMenBattleChoicePanel::Accept() {
  if (!GameToolsSystem::EmbattleFullDisciple())
    return GameToolsSystem::Tip(ExcelTextType::LackEmbattleDisciple);
  // The same data goes on unchanged, so the callbacks given to this screen are the ones the duel
  // will report to.
  PanelDock::OpenPanel<ZhangMenBattlePanel>(Data());
  CloseSelf();
}

}  // namespace wuguan
