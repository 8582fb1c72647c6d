#pragma once

#include "combat/insight/DrawLifeExperiencePanel.h"
#include "frame/ui/PanelKit.h"

namespace wuguan {

class Ept_AoYiSellGoodsShelf;

// The stranger's book stall in the town: twelve insight cards on its shelves, and the draw behind them.
class MysteryMenPanel : public Panel<> {
 public:
  static constexpr GameFunction kFunction = GameFunction::InsightShop;
  using Panel::Panel;

  // The tokens owned, and the draw's prices.
  void Refresh();
  void RefreshCost();

 private:
  void OnInit() override;
  void ButtonAddListener() override;
  void OnOpen() override;

  void AddLifeExperienceSell();
  void LifeExperienceBarTextChange();
  Ept_AoYiSellGoodsShelf& GetEmptyPosition();

  Node Shelves = Find("Shelves");
  DrawLifeExperiencePanel& draw_ = Find("DrawLifeExperiencePanel").Bind<DrawLifeExperiencePanel>();
};

}  // namespace wuguan
