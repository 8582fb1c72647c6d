/*
 * Extends the common task entry with a story text and a reputation reward, and overrides how a
 * task is claimed and which screen is closed.
 */
#pragma once

#include "progress/tasks/TaskEntry.h"

namespace wuguan {

// One task of the hall's stage.
class Ept_WuGuanTask : public TaskEntry {
 public:
  using TaskEntry::TaskEntry;
  void Init(const Task& task);

 private:
  void Claim() override;
  void CloseScreen() const override;

  MyText Text_Task = Find("Text_Task");
  Label Text_Story = Find("Text_Story");
  MyText Text_PropertyNum = Find("Text_PropertyNum");
  Node Img_Reputation = Find("Img_Reputation");
};

}  // namespace wuguan
