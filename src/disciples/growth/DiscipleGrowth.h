#pragma once

#include "tables/core/PropertyType.h"

namespace wuguan {

class Disciple;

// The prices and caps of a disciple's levels and realms. A refusal is toasted, and changes nothing.
class DiscipleGrowth {
 public:
  explicit DiscipleGrowth(Disciple& disciple) : disciple_(disciple) {}

  int LevelCost() const;
  // In fragments of the disciple's element; empty at the top realm.
  PropertyType RealmCost() const;
  // Whether the cap is still ahead.
  bool CheckLevelCap() const;
  bool CheckRealmCap() const;
  bool BuyLevel() const;
  bool BuyRealm() const;

  // Whether a press would raise the disciple now, without a word to the player.
  static bool CanBuyLevel(const Disciple& disciple);
  static bool CanBuyRealm(const Disciple& disciple);

 private:
  Disciple& disciple_;
};

}  // namespace wuguan
