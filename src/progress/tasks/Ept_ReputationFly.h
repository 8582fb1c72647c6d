#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// A token of reputation that flies from a claimed task to the level's badge, then returns to its pool.
class Ept_ReputationFly : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(Vec2 from, Vec2 to) const {
    Self().SetWorldPosition(from);
    Self().MoveToWorld(to, kSeconds).OnComplete([self = Self()] { FactoryManager::Recycle(self); });
  }

 private:
  static constexpr float kSeconds = 0.5f;
};

}  // namespace wuguan
