#pragma once

#include "frame/kit/MoveScrollRect.h"
#include "frame/ui/UIPanel.h"
#include "progress/tasks/ReputationBar.h"

namespace wuguan {

// The hall's stage: its tasks, its reward and the reputation that they earn.
class WuGuanTaskPanel : public Panel<> {
 public:
  using Panel::Panel;

  // With `init`, the list starts at its top. Past the last stage the screen closes.
  void Refresh(bool init);
  void FlyReputation(Vec2 from) const;

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override { Refresh(true); }
  void OnClose() override;
  void TakeStageReward();

  ReputationBar& reputation_ = Find("ReputationBar").Bind<ReputationBar>();
  MoveScrollRect& tasks_ = Find("Tasks").Bind<MoveScrollRect>();
  Node Trans_Fly = Find("Trans_Fly");
};

}  // namespace wuguan
