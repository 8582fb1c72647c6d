#pragma once

#include "combat/equipment/Ept_Equipment.h"
#include "combat/equipment/Equipment.h"

namespace wuguan {

// A line of the slot picker: a piece, what it adds, and the button that puts it on or takes it off.
class Ept_Weapon : public UIElement {
 public:
  enum class State { MyWear, OtherWear, NoWear };
  using UIElement::UIElement;

  // The placeholder of an empty slot.
  void Init();
  void Init(const Disciple& dressed, const Equipment& piece, Button::Handler onTap);

 private:
  void EquipmentEffectInit(const PropertyEquipmentType& piece);

  Node Filled = Find("Filled");
  Node Empty = Find("Empty");
  Ept_Equipment& piece_ = Find("Ept_Equipment").Bind<Ept_Equipment>();
  MyText Text_Effect = Find("Text_Effect");
  MyText Text_Suit = Find("Text_Suit");
  MyText Text_SuitEffect = Find("Text_SuitEffect");
  MyText Text_Wearer = Find("Text_Wearer");
  Button Btn_Wear = Find("Btn_Wear");
};

}  // namespace wuguan
