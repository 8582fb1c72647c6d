#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// An amount of money that floats up from where it is put, then returns to its pool.
class Ept_AddMoneyString : public UIElement {
 public:
  using UIElement::UIElement;
  static constexpr double kIdleLife = FactoryManager::kFrequentIdleLife;

  void Init(int value) const;
  void Recycle() const { FactoryManager::Recycle(Self()); }

 private:
  Node Ept_Rise = Find("Ept_Rise");
  MyText Text_AddMoneyString = Find("Text_AddMoneyString");
};

}  // namespace wuguan
