/*
 * Shows the day's ladder and starts its fights. Refresh draws everything from DailyLadder, which
 * reads the save, so the panel keeps no progress of its own. A press on the challenge button
 * passes the refusals first, then a buff still to be chosen, and only then opens the battle. The
 * battle reports back through one of two callbacks, which book the result before they redraw the
 * panel.
 */
#include "combat/ladder/DailyChallengePanel.h"

#include "combat/battle/FighterLook.h"
#include "combat/battle/PKPanel.h"
#include "combat/formation/EmbattlePanel.h"
#include "combat/ladder/DailyChallengeBuffDetailPanel.h"
#include "combat/ladder/DailyChallengeBuffPanel.h"
#include "combat/ladder/DailyChallengeRewardPanel.h"
#include "combat/ladder/DailyLadder.h"
#include "combat/ladder/Ept_DailyChallengeEnemy.h"
#include "frame/data/GameQueries.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/rewards/RewardDetailPanel.h"
#include "online/shops/LimitBuyPanel.h"

namespace wuguan {
namespace {

// The callbacks run after other panels have done their work, so they look this panel up again
// instead of holding a pointer to it.
void RefreshIfOpen() {
  if (const auto* panel = PanelDock::GetOpenPanel<DailyChallengePanel>()) panel->Refresh();
}

}  // namespace

REGISTER_SCREEN(DailyChallengePanel);

std::optional<ExcelTextType> DailyChallengePanel::Refusal() {
  if (!GameQueries::EmbattleFullDisciple()) return ExcelTextType::LackEmbattleDisciple;
  return std::nullopt;
}

void DailyChallengePanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  OnClick("Btn_Challenge", [this] { Challenge(); });
  OnClick("Btn_Embattle", [] { PanelDock::OpenPanel<EmbattlePanel>(); });
  OnClick("Btn_Reward", [] { PanelDock::OpenPanel<DailyChallengeRewardPanel>(); });
  OnClick("Btn_Buff", [] { PanelDock::OpenPanel<DailyChallengeBuffDetailPanel>(); });
  OnClick("Btn_AddChallenge", [] {
    PanelDock::OpenPanel<LimitBuyPanel>({{}, PropertyPropertyType::QieCuoLing, RefreshIfOpen});
  });
}

void DailyChallengePanel::Refresh() const {
  const int level = DailyLadder::Level();
  const auto& levels = PropertyQiecuoLevelManager::Load();
  // Levels count from 1 and rows from 0: at level 5 the next row is At(4), and 4 levels are won.
  // Null means that no level is left.
  const PropertyQiecuoLevel* next = levels.At(level - 1);
  Text_RemainedChallengeTime.Format(DailyLadder::Tokens());
  Text_Progress.Format(level - 1, levels.Count());
  // Once the last level is won, the day's ladder is done and the button rests.
  Text_Challenge.Text(!next ? 2 : DailyLadder::BuffDue() ? 1 : 0);
  Button(Find("Btn_Challenge")).SetInteractable(next);
  Fig_Rival.SetActive(next);
  if (next) {
    Fig_Rival.SetFigure(DailyLadder::LookOf(*next).Body());
    Fig_Rival.KeepPlaying("idle");
  }

  const RowList<PropertyQiecuoLevel> page = DailyLadder::Page();
  Text_Cleared.SetActive(page.empty());
  std::size_t i = 0;
  for (const Node& card : Ept_DailyChallengeEnemies.Children()) {
    card.SetActive(i < page.size());
    if (i < page.size()) card.Bind<Ept_DailyChallengeEnemy>().Init(*page[i++], level);
  }
}

void DailyChallengePanel::Challenge() {
  if (const auto refusal = DailyLadder::ChallengeRefusal()) return GameToolsSystem::Tip(*refusal);
  // A buff that is due comes before the fight. If the player closes the choice without taking one,
  // it is still due, and the next press opens it again.
  if (DailyLadder::BuffDue()) return PanelDock::OpenPanel<DailyChallengeBuffPanel>()->OnClosed(RefreshIfOpen);

  // The level is captured as the battle starts, because Win moves the saved level on and the
  // reward title must still name the one fought.
  const auto win = [level = DailyLadder::Level()] {
    RewardDetailPanel::Present(DailyLadder::Win(level), FixedText("RewardDetailPanel.FromLadder", level));
    RefreshIfOpen();
  };
  const auto lose = [] {
    DailyLadder::Lose();
    RefreshIfOpen();
  };
  PanelDock::OpenPanel<PKPanel>(
      {.EnemyTeam = DailyLadder::Challenge(), .WinDo = win, .LostDo = lose, .DailyChallenge = true});
}

}  // namespace wuguan
