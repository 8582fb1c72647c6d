/*
 * Declares a panel that keeps no choice of its own: forge_ holds the cards and the chosen
 * material, and the Refresh methods only copy that state to the screen.
 */
#pragma once

#include "combat/equipment/EquipmentForge.h"
#include "frame/ui/PanelKit.h"

namespace wuguan {

// The anvil, where three equal pieces become one a star higher.
class EquipmentCompoundPanel : public Panel<> {
 public:
  static constexpr GameFunction kFunction = GameFunction::ForgeMountain;
  using Panel::Panel;

 private:
  void OnInit() override { RecycleList = {Content}; }
  void ButtonAddListener() override;
  void OnOpen() override;

  Node MaterialSlot(int slot) const;
  void Toggle(int card);
  void FillOrCompound();
  void RefreshEquipment();
  void RefreshChoice();

  Node Content = Find("Content");
  Node Img_NoEquipment = Find("Img_NoEquipment");
  MyText Text_Capacity = Find("Text_Capacity");
  MyText Text_Compound = Find("Btn_Compound/Text_Label");
  // Replaced on opening, so choices do not outlive a visit.
  EquipmentForge forge_;
};

}  // namespace wuguan
