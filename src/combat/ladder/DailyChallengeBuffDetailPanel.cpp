/*
 * Shows one card for each kind of ladder buff held, with its count, or a note when there are none.
 * DailyLadder reads the counts from the save at each opening, so nothing is remembered between
 * openings.
 */
#include "combat/ladder/DailyChallengeBuffDetailPanel.h"

#include "combat/ladder/DailyLadder.h"
#include "combat/ladder/Ept_DailyChallengeBuff.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(DailyChallengeBuffDetailPanel);

void DailyChallengeBuffDetailPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void DailyChallengeBuffDetailPanel::OnOpen() {
  const std::map<int, int> held = DailyLadder::HeldBuffs();
  Text_Empty.SetActive(held.empty());
  for (const auto& [id, count] : held) {
    if (const PropertyQiecuoBuff* row = PropertyQiecuoBuffManager::Load().Find(id))
      FactoryManager::GetTemplateScriptSync<Ept_DailyChallengeBuff>(Trans_Buffs).Init(*row, count);
  }
}

}  // namespace wuguan
