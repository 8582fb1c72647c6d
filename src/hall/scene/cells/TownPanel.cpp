/*
 * Wires the town's landmarks: two move the camera with a time of 0, so it jumps instead of
 * sliding, three open a panel, and the escort office only shows a tip. OnLandmark makes the name
 * board, such as Btn_LetterName, answer like the building.
 */
#include "hall/scene/cells/TownPanel.h"

#include "combat/insight/MysteryMenPanel.h"
#include "combat/ladder/DailyChallengePanel.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/scene/GestureSystem.h"
#include "progress/letters/LetterPanel.h"

namespace wuguan {

void TownPanel::Init() {
  IPanel::Init();
  OnLandmark("Btn_CastSwordMountain", [] { GestureSystem::Instance().PanelMove(kAreaForge, 0); });
  OnLandmark("Btn_MartialClub", [] { GestureSystem::Instance().PanelMove(kAreaMainHall, 0); });
  OnLandmark("Btn_Letter", [] { PanelKit::OpenPanel<LetterPanel>(); });
  OnLandmark("Btn_DailyChallenge", [] { PanelKit::OpenPanel<DailyChallengePanel>(); });
  OnLandmark("Btn_MysteryMen", [] { PanelKit::OpenPanel<MysteryMenPanel>(); });
  OnLandmark("Btn_Escort", [] { GameToolsSystem::Tip(ExcelTextType::EscortBuilding); });
}

}  // namespace wuguan
