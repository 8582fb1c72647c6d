#pragma once

namespace wuguan {

class PropertySheShi;

// What a facility level costs, and when it may be bought.
class FacilityShop {
 public:
  enum class State { NotOwned, Owned, InUse };

  static State GetBuildingState(const PropertySheShi& row);
  // The level before it in its slot is owned, or there is none.
  static bool HasLastBuilding(const PropertySheShi& row);

  // Both are false, and take nothing, when the level is owned already. Buy also tells the player what is
  // lacking. The advert's reward takes all copper, and does not ask for the earlier level.
  static bool Buy(const PropertySheShi& row);
  // Buy would go through now.
  static bool CanBuy(const PropertySheShi& row);
  // What the player holds that buying asks for, read once for a look through many levels.
  struct Means {
    int copper = 0;
    int reputation = 0;
  };
  static Means Held();
  static bool CanBuy(const PropertySheShi& row, const Means& held);
  static bool BuyAfterAdvert(const PropertySheShi& row);
};

}  // namespace wuguan
