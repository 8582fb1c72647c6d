/*
 * Fills the table of element bonuses from the element rows as the panel is set up; after that the
 * panel just opens and closes.
 */
#include "combat/formation/EmbattleBattleEffectDesPanel.h"

#include "combat/battle/FighterLook.h"
#include "frame/ui/PanelDock.h"
#include "tables/skills/PropertyWuXing.h"

namespace wuguan {

REGISTER_SCREEN(EmbattleBattleEffectDesPanel);

void EmbattleBattleEffectDesPanel::OnInit() {
  const auto& elements = PropertyWuXingManager::Load();
  for (const Node& line : Find("Trans_Effects").Children()) {
    // The nth line shows the nth row, so the order of the children matters. A line with no row, or
    // whose element counters none that the table knows, is hidden.
    const PropertyWuXing* element = elements.At(line.SiblingIndex());
    const PropertyWuXing* countered = element ? elements.Find(element->KeZhi()) : nullptr;
    line.SetActive(countered);
    if (!countered) continue;
    Image(line.Find("Img_Wuxing")).SetSprite(FighterLook::ElementIcon(element->GetID()));
    MyText(line.Find("Text_Name")).Format(element->Name());
    MyText(line.Find("Text_Condition")).Format(element->Name());
    MyText(line.Find("Text_Effect"))
        .Format(countered->Name(), element->GetEffect3(), element->GetEffect4(), element->GetEffect5());
  }
}

void EmbattleBattleEffectDesPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

}  // namespace wuguan
