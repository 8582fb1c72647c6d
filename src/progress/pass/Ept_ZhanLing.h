#pragma once

#include "frame/ui/UIElement.h"
#include "tables/core/PropertyType.h"
#include "tables/shop/PropertyZhanLingLevel.h"

namespace wuguan {

// One reward of a pass level, under a lock while its track is not the player's.
class Ept_ZhanLingReward : public UIElement {
 public:
  using UIElement::UIElement;
  void Init(const PropertyType& stack, bool unlocked) const;
};

// One entry of the pass's list: a level with its rewards, or the offer to buy the next level.
class Ept_ZhanLing : public UIElement {
 public:
  enum class State { Get, ContinueGet, Got };
  struct Entry {
    const PropertyZhanLingLevel* Row = nullptr;
    bool FreeClaimed = false;
    bool PaidClaimed = false;
    bool PassBought = false;
    bool Marker = false;
  };

  using UIElement::UIElement;
  void Init(const Entry& entry) const;

 private:
  void ShowOffer(const PropertyZhanLingLevel& next) const;
  void ShowLevel(const Entry& entry) const;
};

}  // namespace wuguan
