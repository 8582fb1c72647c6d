#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// Litter that a strolling guest has left. Clearing it away earns a little copper.
class Btn_Garbage : public UIElement {
 public:
  using UIElement::UIElement;
  static constexpr double kIdleLife = FactoryManager::kFrequentIdleLife;

  // `landed` runs when it has appeared and can be tapped.
  void Init(std::function<void()> landed) const;
  void GarbageClick() const;
  void Recycle() const;

 private:
  const Button Btn_Litter = Find("Btn_Litter");
  const Image Img_Garbage = Find("Img_Garbage");
};

}  // namespace wuguan
