#pragma once

#include "combat/equipment/Ept_Equipment.h"
#include "combat/equipment/Equipment.h"

namespace wuguan {

// The card of an owned piece, in the forge's list and in the bag.
class Ept_EquipmentCompound : public UIElement {
 public:
  using UIElement::UIElement;

  // Without a handler the card takes no taps.
  void Init(const Equipment& piece, Button::Handler onTap = {});
  void Mark(bool chosen, bool locked);

 private:
  Button Btn_Choose = Self();
  Ept_Equipment& piece_ = Find("Ept_Equipment").Bind<Ept_Equipment>();
  Node Img_Wearing = Find("Img_Wearing");
  Node Img_Choice = Find("Img_Choice");
  Node Img_Lock = Find("Img_Lock");
};

}  // namespace wuguan
