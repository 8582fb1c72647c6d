#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class PropertyZhenYi;

// An owned kind of insight card, in the list from which the next reading is picked.
class Ept_ZhenyiChoice : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(const PropertyZhenYi& card, int owned, Button::Handler onTap);
};

}  // namespace wuguan
