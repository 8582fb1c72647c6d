#pragma once

#include "frame/data/DataManager.h"
#include "frame/ui/UIElement.h"
#include "tables/reputation/PropertyHonorLevel.h"

namespace wuguan {

// The hall's reputation level, and how far it is to the next.
class ReputationBar : public UIElement {
 public:
  using UIElement::UIElement;

  // Returns the level shown.
  const PropertyHonorLevel& Show() const {
    const int reputation = DataManager().GetReputation();
    const auto& levels = PropertyHonorLevelManager::Load();
    const PropertyHonorLevel& level = levels.GetHonorLevel(reputation);
    const PropertyHonorLevel* next = levels.GetNextHonorLevel(reputation);
    const int goal = (next ? *next : level).GetHonor();
    MyText(Find("Text_Level")).Format(level.GetID());
    MyText(Find("Text_Reputation")).Format(reputation, goal);
    Slider(Find("Sld_Reputation")).SetShare(reputation, goal);
    return level;
  }
};

}  // namespace wuguan
