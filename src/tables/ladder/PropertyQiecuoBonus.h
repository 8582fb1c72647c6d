#pragma once

#include "tables/core/WeightedBonus.h"

namespace wuguan {

// The weighted rewards of the ladder.
class PropertyQiecuoBonus : public WeightedBonus {};

class PropertyQiecuoBonusManager
    : public GroupedTable<PropertyQiecuoBonus, &PropertyQiecuoBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyQiecuoBonusManager, PropertyQiecuoBonus, "qiecuo_bonus");

  // Every row of this group is paid for clearing the whole ladder.
  static constexpr int kFinalGroup = 2001;
};

}  // namespace wuguan
