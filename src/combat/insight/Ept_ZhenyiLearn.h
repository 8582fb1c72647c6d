#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class Disciple;

// One of the ten slots of a disciple's reading queue.
class Ept_ZhenyiLearn : public UIElement {
 public:
  using UIElement::UIElement;

  // `onChange` runs after the slot's card has been taken back.
  void Init(Disciple& disciple, int slot, std::function<void()> onChange);
};

}  // namespace wuguan
