/*
 * Declares the slot picker and the data it opens with, on which both the title and the cards
 * depend.
 */
#pragma once

#include "combat/equipment/Equipment.h"
#include "frame/ui/UIPanel.h"

namespace wuguan {

struct ChangeEquipmentPanelData {
  // A plain pointer, not owned; when null, no cards are built. The wuguan:: prefix is needed
  // because the member bears its type's name.
  wuguan::Disciple* Disciple = nullptr;
  wuguan::EquipmentType EquipmentType = wuguan::EquipmentType::WuQi;
};

// Chooses what a disciple wears in one slot.
class ChangeEquipmentPanel : public Panel<ChangeEquipmentPanelData> {
 public:
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Content}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  void Rebuild();
  void Change(Equipment piece);

  Node Content = Find("Content");
  MyText Text_NoEquipment = Find("Text_NoEquipment");
};

}  // namespace wuguan
