// The rangers' page of the build menu.
#pragma once

#include "frame/kit/MoveScrollRect.h"
#include "frame/ui/IPanelMenus.h"

namespace wuguan {

class RangerPanel : public IPanelMenus {
 public:
  using IPanelMenus::IPanelMenus;

  // Those who can still be hired come first, by the reputation that they ask.
  void Order();

 private:
  void OnOpen() override;
  void OnClose() override { open_.Renew(); }

  MoveScrollRect& BuyRangerfuPanel = Find("BuyRangerfuPanel").Bind<MoveScrollRect>();
  Scope open_;
};

}  // namespace wuguan
