#pragma once

#include "frame/ui/rewards/Ept_PropertyGot.h"

namespace wuguan {

class PropertyEquipmentFrom;

// An item cell that shows a cost as what is owned of it over what is needed, in red when that is less.
class Ept_Good : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyType& cost) const;
  void Init(const PropertyEquipmentFrom& recipeLine) const;

  const Button Btn_Good = Find("Btn_Good");
  Ept_PropertyGot& Cell = Find("Ept_PropertyGot").Bind<Ept_PropertyGot>();
};

}  // namespace wuguan
