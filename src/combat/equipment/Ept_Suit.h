#pragma once

#include "combat/equipment/Wardrobe.h"
#include "frame/ui/UIElement.h"

namespace wuguan {

// A line of the suit picker: the three parts, who has them, and what they add together.
class Ept_Suit : public UIElement {
 public:
  using UIElement::UIElement;

  static std::string EffectText(const PropertyEquipmentPackage& suit);

  void Init(const SuitChoice& choice, Button::Handler onWear);

 private:
  Label Text_Suit = Find("Text_Suit");
  Label Text_SuitEffect = Find("Text_SuitEffect");
  Node Parts = Find("Parts");
  Button Btn_Wear = Find("Btn_Wear");
};

}  // namespace wuguan
