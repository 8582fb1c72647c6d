/*
 * Lists the insight cards that the player owns and puts the chosen one in a disciple's reading
 * queue.
 */
#include "combat/insight/AddZhenyiLearnPanel.h"

#include "combat/DiscipleDetail.h"
#include "combat/insight/Ept_ZhenyiChoice.h"
#include "combat/insight/ZhenyiQueue.h"
#include "frame/data/DataManager.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(AddZhenyiLearnPanel);

void AddZhenyiLearnPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void AddZhenyiLearnPanel::OnOpen() {
  FactoryManager::RecycleAllChild(Content);
  for (const PropertyType& stack : DataManager().GetZhenyis()) {
    const PropertyZhenYi* card = PropertyZhenYiManager::Load().Find(stack.PropertyID);
    // A stack whose id is not in the table gets no entry and does not count for the empty sign
    // below.
    if (!card) continue;
    FactoryManager::GetTemplateScriptSync<Ept_ZhenyiChoice>(Content).Init(
        *card, stack.Num, [this, card] { Choose(card->ID()); });
  }
  Find("Img_NoCard").SetActive(Content.ChildCount() == 0);
}

void AddZhenyiLearnPanel::Choose(const std::string& cardId) {
  // Without a disciple, or if the queue refuses the card, the panel stays open and nothing is
  // refreshed.
  if (!Data().Disciple || !ZhenyiQueue(*Data().Disciple).Add(cardId)) return;
  CloseSelf();
  DiscipleDetail::RefreshInsight();
}

}  // namespace wuguan
