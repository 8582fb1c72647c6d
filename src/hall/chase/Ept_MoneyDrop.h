#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// The coins that a caught thief drops on the road. They have been paid already.
class Ept_MoneyDrop : public UIElement {
 public:
  using UIElement::UIElement;

  // Bounces, lies for a moment, turns into its amount and returns to the pool.
  void Init(int amount) const;
};

}  // namespace wuguan
