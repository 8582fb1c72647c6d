#pragma once

#include "tables/core/WeightedBonus.h"

namespace wuguan {

// The weighted loot of idle mining.
class PropertyCaiKuangBonus : public WeightedBonus {};

class PropertyCaiKuangBonusManager
    : public GroupedTable<PropertyCaiKuangBonus, &PropertyCaiKuangBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyCaiKuangBonusManager, PropertyCaiKuangBonus, "caikuang_bonus");
};

}  // namespace wuguan
