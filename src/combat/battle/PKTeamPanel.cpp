/*
 * Shows both teams before a battle and hands its own data on to the battle's screen. The rivals
 * are drawn on opening, while RefreshMyTeamEmbattle can redraw the player's side at any time, for
 * instance after the formation has changed.
 */
#include "combat/battle/PKTeamPanel.h"

#include "combat/battle/Ept_SinglePKTeam.h"
#include "combat/battle/PKPanel.h"
#include "combat/battle/WuXingKeZhiDesPanel.h"
#include "combat/formation/EmbattlePanel.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(PKTeamPanel);

void PKTeamPanel::OnInit() {
  PopPanel = false;
  RecycleList = {Ept_MyChoice, Ept_EnemyChoice};
}

void PKTeamPanel::ButtonAddListener() {
  OnClick("Btn_Return", [this] { CloseSelf(); });
  OnClick("Btn_Embattle", [] { PanelDock::OpenPanel<EmbattlePanel>(); });
  OnClick("Btn_WuXing", [] { PanelDock::OpenPanel<WuXingKeZhiDesPanel>(); });
  OnClick("Btn_Start", [this] { StartBattle(); });
}

void PKTeamPanel::OnOpen() {
  RefreshMyTeamEmbattle();
  const Fighters rivals = FightersOf(Data().PropertyEnemies);
  Ept_EnemyHall.ShowRivals(rivals, Data().WuGuanEnemy);
  FactoryManager::RecycleAllChild(Ept_EnemyChoice);
  for (const Fighter& rival : rivals)
    FactoryManager::GetTemplateScriptSync<Ept_SinglePKTeam>(Ept_EnemyChoice).Init(rival);
}

void PKTeamPanel::RefreshMyTeamEmbattle() {
  const Formation formation = Formation::InUse();
  FactoryManager::RecycleAllChild(Ept_MyChoice);
  // Each open place gets a card, a blank one if nobody stands there, so gaps in the formation stay
  // visible.
  for (int place = 0; place < formation.OpenPlaces(); ++place) {
    const auto& card = FactoryManager::GetTemplateScriptSync<Ept_SinglePKTeam>(Ept_MyChoice);
    const DiscipleData* disciple = formation.At(place);
    disciple ? card.Init(Fighter(*disciple)) : card.Init();
  }
  Ept_MyHall.ShowMine(formation.Members());
  // The start button and the text about an incomplete team exclude each other: exactly one of them
  // is switched on.
  const bool complete = !formation.FreePlace();
  Btn_Start.SetActive(complete);
  Text_Incomplete.SetActive(!complete);
}

void PKTeamPanel::StartBattle() {
  // The callbacks pass to the battle's screen, and this one runs neither. DailyChallenge keeps its
  // default of false, so a battle started here is decided without the ladder's handicap.
  PanelDock::OpenPanel<PKPanel>({.EnemyTeam = Data().PropertyEnemies,
                                 .WinDo = Data().WinDo,
                                 .LostDo = Data().LostDo,
                                 .WuGuanEnemy = Data().WuGuanEnemy});
  CloseSelf();
}

}  // namespace wuguan
