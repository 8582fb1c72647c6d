/*
 * Draws a task row from its own copy of the task and lets the state in that copy decide what the
 * button does. ShowTask has to run first, since the texts and the button read the copy.
 */
#include "progress/tasks/TaskEntry.h"

#include "frame/ui/GameToolsSystem.h"
#include "progress/tasks/GoActions.h"
#include "tables/tasks/PropertyTask.h"

namespace wuguan {

void TaskEntry::ShowTask(const Task& task) {
  task_ = task;
  const TaskState state = task.Data.TaskState;
  Self().SetLook(state == TaskState::Fulfil ? "selected" : "");
  Sld_Task.SetShare(task.Data.NowNum, task.Data.TargetNum);
  Text_Get.Text(static_cast<int>(state));
  Btn_Get.SetLook(state == TaskState::Fulfil ? "red" : "green");
  Btn_Get.SetActive(state != TaskState::Got);
  Btn_Get.OnClick([this] { OnButton(); });
  Img_Final.SetActive(state == TaskState::Got);
}

std::string TaskEntry::Target() const {
  const PropertyTask* kind = PropertyTaskManager::Load().Find(task_.Data.TaskID);
  // A task whose kind is not in the table shows its bare number.
  return std::to_string(task_.Data.TargetNum) + (kind ? kind->Unit() : "");
}

std::string TaskEntry::KindText() const {
  const PropertyTask* kind = PropertyTaskManager::Load().Find(task_.Data.TaskID);
  return kind ? kind->Task() : "";
}

void TaskEntry::OnButton() {
  if (task_.Data.TaskState == TaskState::Got) return GameToolsSystem::Tip(ExcelTextType::Rewarded);
  if (task_.Data.TaskState == TaskState::Fulfil) return Claim();
  const GoActions::Action go = GoActions::GetGoAction(task_.Data.TaskType, task_.Data.TastDetailType);
  // The action is fetched first, because closing the screen may take this row and task_ with it;
  // after that only the local go is used.
  CloseScreen();
  if (go) go();
}

}  // namespace wuguan
