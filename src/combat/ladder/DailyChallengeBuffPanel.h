#pragma once

#include "frame/ui/UIPanel.h"

namespace wuguan {

class PropertyQiecuoBuff;

// The choice between two buffs that every third level of the ladder earns.
class DailyChallengeBuffPanel : public Panel<> {
 public:
  using Panel::Panel;

 private:
  void ButtonAddListener() override;
  void OnOpen() override;
  void Confirm();

  const PropertyQiecuoBuff* chosen_ = nullptr;
  Node Trans_Offers = Find("Trans_Offers");
};

}  // namespace wuguan
