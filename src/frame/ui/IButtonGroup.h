#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

class IButtonGroup;

// A group of buttons of which at most one is selected. A screen keeps one as a member.
class IButtonGroupMark {
 public:
  IButtonGroup* ButtonGroup() const;

 private:
  friend class IButtonGroup;

  Node selected_;
};

// A button that takes the selection from the rest of its group. Overrides draw the two looks.
class IButtonGroup : public UIElement {
 public:
  using UIElement::UIElement;

  // An override calls this first.
  virtual void OnButtonClick();
  // The selection has moved on, or this member has been clicked again.
  virtual void OnButtonClose() {}

  IButtonGroupMark* ButtonGroupMark = nullptr;

 protected:
  void Awake() override;
};

}  // namespace wuguan
