/*
 * Shows the reward for clearing the ladder and lets the player claim it. DailyLadder decides
 * whether the claim is due and pays it; the panel only shows the outcome.
 */
#include "combat/ladder/DailyChallengeRewardPanel.h"

#include "combat/ladder/DailyLadder.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"
#include "frame/ui/rewards/Ept_PropertyGot.h"
#include "frame/ui/rewards/RewardDetailPanel.h"

namespace wuguan {

REGISTER_SCREEN(DailyChallengeRewardPanel);

void DailyChallengeRewardPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  OnClick("Btn_Reward", [this] { Claim(); });
}

void DailyChallengeRewardPanel::OnOpen() {
  for (const PropertyType& stack : DailyLadder::FinalReward())
    FactoryManager::GetTemplateScriptSync<Ept_PropertyGot>(Ept_Reward).Init(stack);
  const bool claimed = DailyLadder::FinalRewardClaimed();
  // The button stays pressable when grey, and a press then gets the refusal as a toast.
  Btn_Reward.SetLook(claimed ? "grey" : "red");
  Text_Reward.Text(claimed ? 1 : 0);
  Text_Hint.Format(PropertyQiecuoLevelManager::Load().Count());
}

void DailyChallengeRewardPanel::Claim() {
  if (const auto refusal = DailyLadder::ClaimFinalReward()) return GameToolsSystem::Tip(*refusal);
  // FinalReward reads a whole bonus group with no random draw, so this second call lists what was
  // just paid.
  RewardDetailPanel::Present(DailyLadder::FinalReward());
  CloseSelf();
}

}  // namespace wuguan
