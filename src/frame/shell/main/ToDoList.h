#pragma once

#include "frame/ui/UIElement.h"

namespace wuguan {

// The list of waiting matters that slides in from the left edge of the main screen.
class ToDoList : public UIElement {
 public:
  using UIElement::UIElement;

  // Redraws the list while it shows, and hides it when nothing is left.
  void Refresh();

 private:
  void Awake() override;

  bool Hidden() const;
  void SlideIn();
  void SlideOut();
  // False, leaving the list empty, when nothing waits.
  bool MakeToDoList() const;

  Node Img_Direction = Find("Img_Direction");
  Node Trans_ToDoList = Find("Trans_ToDoList");
  Tween slide_;
};

}  // namespace wuguan
