#pragma once

#include "frame/ui/MainScreen.h"
#include "frame/ui/UIElement.h"
#include "progress/reddots/RedPointTree.h"

namespace wuguan {

// One line of the main screen's to-do list. A tap leads to where the matter is settled.
class Ept_ToDoList : public UIElement {
 public:
  using UIElement::UIElement;
  void Init(const RedPointTree& node) const;
};

// Hands the lit red dots to the main screen as such lines.
class ToDoSource final : public IToDoSource {
 public:
  ToDoSource();
  bool HasToDos() override;
  void MakeToDoEntries(const Node& list, int most) override;

 private:
  Scope scope_;
};

}  // namespace wuguan
