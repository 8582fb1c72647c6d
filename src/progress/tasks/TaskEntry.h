#pragma once

#include "frame/ui/UIElement.h"
#include "persistence/values/Task.h"

namespace wuguan {

// What every row of a task list has: a bar, and a button that claims the task or leads to where it is done.
class TaskEntry : public UIElement {
 public:
  using UIElement::UIElement;

 protected:
  void ShowTask(const Task& task);
  // The target with its unit, such as "3次".
  std::string Target() const;
  std::string KindText() const;
  virtual void Claim() = 0;
  virtual void CloseScreen() const = 0;

  Task task_;

 private:
  void OnButton();

  Button Btn_Get = Find("Btn_Get");
  MyText Text_Get = Find("Text_Get");
  Node Img_Final = Find("Img_Final");
  Slider Sld_Task = Find("Sld_Task");
};

}  // namespace wuguan
