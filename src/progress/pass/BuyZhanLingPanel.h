#pragma once

#include "frame/kit/MoveScrollRect.h"
#include "frame/ui/IPanelBuildings.h"

namespace wuguan {

// The page of the pass's levels, where the paid track is bought.
class BuyZhanLingPanel : public IPanelBuildings {
 public:
  using IPanelBuildings::IPanelBuildings;
  void RefreshData();

 private:
  void OnOpen() override;

  MoveScrollRect& levels_ = Find("Levels").Bind<MoveScrollRect>();
};

}  // namespace wuguan
