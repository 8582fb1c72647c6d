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
    MyText(Find("Text_Level")).Format(level.GetID());
    ShowShare(Find("Text_Reputation"), Find("Sld_Reputation"), reputation, next ? next->GetHonor() : 0);
    return level;
  }

  // A bar of `owned` over `goal`. Without a goal the top is reached: the bar is full, and says so rather
  // than show a number past its end.
  static void ShowShare(const Node& text, const Node& bar, int owned, int goal) {
    if (goal <= 0) {
      Label(text).SetText(FixedText("Common.Full"));
      Slider(bar).SetShare(1, 1);
      return;
    }
    MyText(text).Format(owned, goal);
    Slider(bar).SetShare(owned, goal);
  }
};

}  // namespace wuguan
