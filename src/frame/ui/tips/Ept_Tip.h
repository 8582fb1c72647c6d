#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

inline constexpr Color kGoodNewsColor{0, 1, 0, 1};
inline constexpr Color kBadNewsColor{1, 0, 0, 1};

// One toast: it rises, rests a moment and returns to its pool.
class Ept_Tip : public UIElement {
 public:
  using UIElement::UIElement;

  void Init(std::string_view tip, bool isGreen) { Init(tip, isGreen, Rise()); }
  void Init(std::string_view tip, bool isGreen, float rise);
  // The size that it takes with those words.
  Vec2 Measure(std::string_view tip) const;
  static float Rise();

 protected:
  void Show(float moveValue);

 private:
  MyText Text_Tip = Find("Text_Tip");
};

// The toast of a new trainee, whose words and colour are its template's.
class Ept_DiscipleTip : public Ept_Tip {
 public:
  using Ept_Tip::Ept_Tip;

  void Init();
};

}  // namespace wuguan
