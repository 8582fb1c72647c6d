#pragma once

#include "frame/kit/MoveScrollRect.h"
#include "frame/ui/IPanelBuildings.h"
#include "progress/pass/ZhanLing.h"

namespace wuguan {

// A page of the battle pass with the tasks of a day or a week, and the chests that their points open.
class ZhanLingTaskPage : public IPanelBuildings {
 public:
  ZhanLingTaskPage(Node node, IPanelBuildingsMark* group, Node tab, ZhanLing::Period period)
      : IPanelBuildings(std::move(node), group, std::move(tab)), period_(period) {}

  void RefreshData();

 private:
  void OnOpen() override { RefreshData(); }
  void RefreshTreasure() const;

  ZhanLing::Period period_;
  MoveScrollRect& tasks_ = Find("Tasks").Bind<MoveScrollRect>();
};

}  // namespace wuguan
