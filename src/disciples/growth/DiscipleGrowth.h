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

 private:
  Disciple& disciple_;
};

}  // namespace wuguan
