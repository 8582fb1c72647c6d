#pragma once

#include "combat/battle/FighterHead.h"

namespace wuguan {

class PropertyWuGuanEnemy;

// One side's master, the name of its hall and its power, at the top of a fight's screen.
class HallBanner : public UIElement {
 public:
  using UIElement::UIElement;

  void ShowMine(const Fighters& team) const;
  // Opponents that come from no hall and have not named themselves are led by the first of them.
  void ShowRivals(const Fighters& team, const PropertyWuGuanEnemy* hall, std::string_view name = {},
                  std::string_view head = {}) const;
  void SetGrey(bool grey) const { Ept_Master.SetGrey(grey); }

 private:
  void Show(std::string_view head, std::string_view name, const Fighters& team) const;

  FighterHead& Ept_Master = Find("Ept_Master").Bind<FighterHead>();
  Label Text_HallName = Find("Text_HallName");
  MyText Text_Power = Find("Text_Power");
};

}  // namespace wuguan
