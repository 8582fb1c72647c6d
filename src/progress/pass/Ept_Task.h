#pragma once

#include "progress/tasks/TaskEntry.h"

namespace wuguan {

// One daily or weekly task of the battle pass.
class Ept_Task : public TaskEntry {
 public:
  using TaskEntry::TaskEntry;
  void Init(const Task& task);

 private:
  void Claim() override;
  void CloseScreen() const override;

  MyText Text_Target = Find("Text_Target");
  Label Text_Kind = Find("Text_Kind");
  Node Ept_Reward = Find("Ept_Reward");
};

}  // namespace wuguan
