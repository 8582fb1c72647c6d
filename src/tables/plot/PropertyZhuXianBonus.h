#pragma once

#include "tables/core/WeightedBonus.h"

namespace wuguan {

// The rewards of the plot levels.
class PropertyZhuXianBonus : public WeightedBonus {};

class PropertyZhuXianBonusManager
    : public GroupedTable<PropertyZhuXianBonus, &PropertyZhuXianBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyZhuXianBonusManager, PropertyZhuXianBonus, "zhuxian_bonus");

  // Only the first row of a group pays.
  const PropertyZhuXianBonus* GetPropertyZhuXianBonus(std::string_view id) const {
    const RowList<Row> rows = Group(id);
    return rows.empty() ? nullptr : rows.front();
  }
};

}  // namespace wuguan
