#pragma once

#include "frame/ui/UIElement.h"
#include "hall/drops/DropSystem.h"

namespace wuguan {

// A guest's payment, which is tossed on the floor and lies there until it is tapped.
class Btn_Money : public UIElement {
 public:
  using UIElement::UIElement;
  static constexpr double kIdleLife = FactoryManager::kFrequentIdleLife;

  // `landed` runs when it has come to rest and can be tapped.
  void Init(Encoded value, MoneyType type, std::function<void()> landed);
  // Whether it is so near a cell's right edge that it must be tossed to the left.
  bool NeedRotate() const;
  void TakeMoney() const;
  // To the copper of the money bar, and then back to the pool.
  void Fly() const;
  void Recycle() const;

  Encoded Value;
  const Button Picture = Find("Btn_Pile");

 private:
  const Image Img_Money = Find("Img_Money");
  MoneyType moneyType_ = MoneyType::MCE1;
  // Its template gives it a fixed width, the same for every toss.
  const float width_ = Self().Size().x;
};

}  // namespace wuguan
