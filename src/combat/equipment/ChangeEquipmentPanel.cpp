/*
 * Shows the piece worn in one slot above the candidates for it, and swaps on a tap. Each change
 * goes to the disciple's equipment first; Rebuild then reads the outfit again and remakes the
 * cards, so the panel keeps no list of its own.
 */
#include "combat/equipment/ChangeEquipmentPanel.h"

#include "combat/DiscipleDetail.h"
#include "combat/equipment/Ept_Weapon.h"
#include "combat/equipment/Wardrobe.h"
#include "disciples/roster/Disciple.h"
#include "frame/ui/PanelDock.h"

namespace wuguan {

REGISTER_SCREEN(ChangeEquipmentPanel);

void ChangeEquipmentPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void ChangeEquipmentPanel::OnOpen() {
  MyText(Find("Text_Title")).Text(static_cast<int>(Data().EquipmentType));
  Text_NoEquipment.Text(Data().EquipmentType == EquipmentType::ShenQi ? 1 : 0);
  if (Data().Disciple) Rebuild();
}

void ChangeEquipmentPanel::Rebuild() {
  Disciple& disciple = *Data().Disciple;
  const Wardrobe wardrobe(disciple);
  // The tap handler holds its own copy of the piece, because the candidates are gone once Rebuild
  // returns.
  const auto show = [&](Ept_Weapon& card, const Equipment& piece) {
    card.Init(disciple, piece, [this, piece] { Change(piece); });
  };

  auto& top = Find("Ept_MyWear").Bind<Ept_Weapon>();
  const PropertyEquipmentType worn = disciple.GetEquipment(Data().EquipmentType);
  worn.Empty() ? top.Init() : show(top, {worn, &disciple});

  FactoryManager::RecycleAllChild(Content);
  const std::vector<Equipment> candidates = wardrobe.Candidates(Data().EquipmentType);
  for (const Equipment& piece : candidates)
    show(FactoryManager::GetTemplateScriptSync<Ept_Weapon>(Content), piece);
  Find("Img_NoEquipment").SetActive(candidates.empty());
}

void ChangeEquipmentPanel::Change(Equipment piece) {
  // A tap on the disciple's own piece takes it off; a piece from the bag or on someone else is put
  // on.
  piece.Wearer == Data().Disciple ? piece.MoveToBag() : Wardrobe(*Data().Disciple).Wear(piece);
  Rebuild();
  DiscipleDetail::RefreshStats();
}

}  // namespace wuguan
