/*
 * Lists the suits that the wardrobe offers a disciple, each with a handler that puts it on.
 */
#include "combat/equipment/ChangeSuitPanel.h"

#include "combat/DiscipleDetail.h"
#include "combat/equipment/Ept_Suit.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(ChangeSuitPanel);

void ChangeSuitPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void ChangeSuitPanel::OnOpen() {
  FactoryManager::RecycleAllChild(Content);
  if (!Data().Disciple) return;
  const Wardrobe wardrobe(*Data().Disciple);
  for (const SuitChoice& suit : wardrobe.Suits()) {
    // Wardrobe and suit are captured by copy, since both locals end before a tap can come.
    FactoryManager::GetTemplateScriptSync<Ept_Suit>(Content).Init(suit, [this, wardrobe, suit] {
      // If the suit is not put on, the panel stays open.
      if (!wardrobe.Wear(suit)) return;
      CloseSelf();
      DiscipleDetail::RefreshStats();
    });
  }
}

}  // namespace wuguan
