#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// The sign of a ranger's help, which rises over a guest and then returns to its pool.
class Ept_NormalGuestBuff : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(int icon) const {
    Image(Self()).SetSprite("NormalGuestBuff_" + std::to_string(icon));
    Self().MoveYTo(kRise, kSeconds).OnComplete([this] { FactoryManager::Recycle(Self()); });
  }

 private:
  static constexpr float kRise = 70;
  static constexpr float kSeconds = 1;
};

}  // namespace wuguan
