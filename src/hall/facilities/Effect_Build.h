#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// The pooled puff of smoke in which something appears or vanishes.
class Effect_Build : public UIElement {
 public:
  using UIElement::UIElement;
  static constexpr double kIdleLife = FactoryManager::kFrequentIdleLife;

  // A puff on the hall's top layer that covers the node.
  static void Over(const Node& covered);

  // Plays a puff `size` units across, and then returns to the pool.
  void Init(float size);
  void Recycle() const { FactoryManager::Recycle(Self()); }
};

}  // namespace wuguan
