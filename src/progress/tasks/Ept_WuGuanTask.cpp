/*
 * Fills a task's entry from its saved progress and its table row, and on a successful claim
 * refreshes the open task screen and sends the reputation token flying.
 */
#include "progress/tasks/Ept_WuGuanTask.h"

#include "frame/ui/PanelDock.h"
#include "progress/tasks/HallStage.h"
#include "progress/tasks/WuGuanTaskPanel.h"
#include "tables/tasks/PropertyGuideTask.h"

namespace wuguan {

void Ept_WuGuanTask::Init(const Task& task) {
  ShowTask(task);
  Text_Task.Format(KindText(), task.Data.NowNum, Target());
  const auto* row = PropertyGuideTaskManager::Load().Find(task.Data.ExcelID);
  Text_Story.SetText(row ? row->Description() : "");
  Text_PropertyNum.Format(row ? row->GetHonor() : 0);
}

void Ept_WuGuanTask::Claim() {
  // Read before the claim and the refresh, so the flight starts where the picture stood when
  // tapped.
  const Vec2 from = Img_Reputation.WorldPosition();
  if (!HallStage::Claim(task_)) return;
  if (auto* screen = PanelDock::GetOpenPanel<WuGuanTaskPanel>()) {
    screen->Refresh(false);
    screen->FlyReputation(from);
  }
}

void Ept_WuGuanTask::CloseScreen() const { PanelDock::ClosePanel("WuGuanTaskPanel"); }

}  // namespace wuguan
