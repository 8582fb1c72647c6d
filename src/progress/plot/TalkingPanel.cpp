/*
 * Plays one talk of a level on the page widget. OnOpen picks the rows by whether the level has a
 * fight and on which side of it the talk stands, then hands over the lines, the stored page and
 * the callbacks.
 */
#include "progress/plot/TalkingPanel.h"

#include "frame/ui/PanelDock.h"
#include "persistence/SaveSystem.h"
#include "tables/plot/PropertyDialogue.h"

namespace wuguan {

REGISTER_SCREEN(TalkingPanel);

void TalkingPanel::ButtonAddListener() {
  OnClick("Btn_Skip", [this] { page_.Skip(); });
  OnClick("Btn_Leave", [this] { CloseSelf(); });
}

void TalkingPanel::OnOpen() {
  if (!Data().MainPlot) return CloseSelf();
  const PropertyMainPlot& level = *Data().MainPlot;
  const std::string& aroundFight =
      Data().BeforeFight ? level.DialogueBeforeFight() : level.DialogueAfterFight();
  const auto rows =
      PropertyDialogueManager::Load().GetDialogue(level.Fight() ? aroundFight : level.DialogueNoFight());
  // TalkClose is copied into the callback, which therefore does not need the panel's data after
  // CloseSelf.
  const auto ended = [this, talkClose = Data().TalkClose] {
    CloseSelf();
    if (talkClose) talkClose();
  };
  page_.Play(TalkPage::LinesOf(rows), SaveSystem().LoadFuBen().WuGUanEnemySingleLevelPage, ended,
             [](int page) { SaveSystem().SaveFuBenWuGuanEnemyLeverPageUpdate(page); });
}

void TalkingPanel::OnClose() {
  // A talk after the fight takes the fight's panel with it, also when it is left early.
  if (!Data().BeforeFight) PanelDock::ClosePanel("PKPanel");
}

}  // namespace wuguan
