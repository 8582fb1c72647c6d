/*
 * Takes the player through one level of the main plot as a chain of callbacks. The messenger's
 * screen shows the level and its reward; the open button closes it and calls Begin. A level with a
 * fight runs through opening talk, fight and closing talk, and one without goes from its talk
 * straight to the reward. Where the chain is entered depends on the saved progress behind
 * MainPlot.
 */
#include "progress/plot/DialogueMessengerPanel.h"

#include "combat/battle/PKTeamPanel.h"
#include "combat/duel/ZhangMenBattleChoicePanel.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "progress/plot/MainPlot.h"
#include "progress/plot/TalkingPanel.h"
#include "progress/tasks/RewardCells.h"
#include "tables/enemies/PropertyWuGuanEnemy.h"

namespace wuguan {
namespace {

void OpenClosingTalk(const PropertyMainPlot& level) {
  PanelDock::OpenPanel<TalkingPanel>({&level, MainPlot::MoveOn, false});
}

void OpenFight(const PropertyMainPlot& level) {
  const auto* rival = PropertyWuGuanEnemyManager::Load().Find(level.WuGuanEnemyID());
  if (!rival) return;
  // The row is held by reference until the fight ends, so it has to outlive the panels in between.
  const auto win = [&level] {
    // The win is saved and paid before the closing talk opens, so leaving that talk cannot lose
    // it.
    const std::vector<PropertyType> reward = MainPlot::Succeed(level);
    OpenClosingTalk(level);
    RewardDetailPanel::Present(reward);
  };
  if (level.GetLevelType() == PropertyMainPlot::kDuel) {
    PanelDock::OpenPanel<ZhangMenBattleChoicePanel>({win, MainPlot::Lose, rival});
  } else {
    PanelDock::OpenPanel<PKTeamPanel>({TeamOf(*rival), win, MainPlot::Lose, rival});
  }
}

void Begin(const PropertyMainPlot& level) {
  // A fight already won was paid at that time, so the level resumes at its closing talk.
  if (level.Fight() && MainPlot::Won()) return OpenClosingTalk(level);
  const auto afterTalk = [&level] {
    if (level.Fight()) return OpenFight(level);
    RewardDetailPanel::Present(MainPlot::Succeed(level));
  };
  PanelDock::OpenPanel<TalkingPanel>({&level, afterTalk, true});
}

}  // namespace

REGISTER_SCREEN(DialogueMessengerPanel);

void DialogueMessengerPanel::OpenCurrent() {
  const PropertyMainPlot* level = MainPlot::CurrentLevel();
  if (!level) return GameToolsSystem::Tip(FixedText("DialogueMessengerPanel.Ended"), true);
  PanelKit::OpenPanel<DialogueMessengerPanel>({level});
}

void DialogueMessengerPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Open", [this] {
    CloseSelf();
    Begin(*Data().PropertyMainPlot);
  });
}

void DialogueMessengerPanel::OnOpen() {
  const PropertyMainPlot* level = Data().PropertyMainPlot;
  if (!level) return CloseSelf();
  MyText(Find("Text_Chapter")).Format(level->GetVolume(), level->GetID());
  Label(Find("Text_Dialogue")).SetText(level->DialogueMessenger());
  // After a won fight the list is empty, since Succeed has paid the reward.
  ShowRewardCells(Find("Ept_Reward"),
                  MainPlot::Won() ? std::vector<PropertyType>() : MainPlot::Reward(*level));
  GameToolsSystem::SkeletonInbetweening(Find("SpineAnim"));
}

}  // namespace wuguan
