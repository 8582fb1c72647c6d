/*
 * Shows the ladder buffs on offer as cards, of which the player marks one and then confirms it.
 * Closing without confirming takes nothing, so the same offer is there at the next opening.
 */
#include "combat/ladder/DailyChallengeBuffPanel.h"

#include "combat/ladder/DailyLadder.h"
#include "combat/ladder/Ept_DailyChallengeBuff.h"
#include "frame/ui/GameToolsSystem.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(DailyChallengeBuffPanel);

void DailyChallengeBuffPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
  OnClick("Btn_Choice", [this] { Confirm(); });
}

void DailyChallengeBuffPanel::OnOpen() {
  const RowList<PropertyQiecuoBuff> offer = DailyLadder::Offer();
  chosen_ = nullptr;
  std::size_t i = 0;
  for (const Node& card : Trans_Offers.Children()) {
    card.SetActive(i < offer.size());
    if (i == offer.size()) continue;
    const PropertyQiecuoBuff* buff = offer[i++];
    // The handler runs after the loop has ended, so it holds its own copies of the row pointer and
    // the card. It goes over all the cards, which clears an earlier mark.
    card.Bind<Ept_DailyChallengeBuff>().Init(*buff, 1, [this, buff, card] {
      chosen_ = buff;
      for (const auto* other : Trans_Offers.GetInChildren<Ept_DailyChallengeBuff>())
        other->SetChosen(other->Self() == card);
    });
  }
}

void DailyChallengeBuffPanel::Confirm() {
  if (!chosen_) return GameToolsSystem::Tip(ExcelTextType::LackChoice);
  DailyLadder::TakeBuff(*chosen_);
  CloseSelf();
}

}  // namespace wuguan
