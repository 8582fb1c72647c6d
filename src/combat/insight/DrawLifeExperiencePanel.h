#pragma once

#include "engine/tween/Routine.h"
#include "frame/ui/UIElement.h"
#include "tables/RowList.h"

namespace wuguan {

class PropertyZhenYi;

// The stall's draw: cards fly out of a book chest, one or ten. They are owned before the first one shows.
class DrawLifeExperiencePanel : public UIElement {
 public:
  using UIElement::UIElement;

  void ShowOrHidePanel(bool shown);
  void TextRefresh();
  // False when the ingots are short.
  bool DrawOnce();
  bool DrawTenTimes();
  // The ten-draw's sounds as a routine: the draw itself plays them from a timed task.
  Routine PlayDrawSounds();

 private:
  void Awake() override;

  // Deals the cards onto the children of `group`, and lists them after `seconds`.
  void Reveal(const RowList<PropertyZhenYi>& cards, const Node& group, float seconds);
  Tween FlyOut(const Node& place, const PropertyZhenYi& card) const;
  void ShowRewards(const RowList<PropertyZhenYi>& cards);
  void EnableDraws(bool enabled);

  Node DrawOne = Find("DrawOne");
  Node DrawTen = Find("DrawTen");
  Node Img_Chest = Find("Img_Chest");
  Node RewardPanel = Find("RewardPanel");
  Node Rewards = Find("Rewards");
  Tween reveal_;
};

}  // namespace wuguan
