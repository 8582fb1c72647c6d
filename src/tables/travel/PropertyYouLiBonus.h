/*
 * Groups weighted reward rows by BonusGroup; the row type adds nothing to WeightedBonus, and the
 * one lookup takes the group as text.
 */
#pragma once

#include "tables/core/WeightedBonus.h"

namespace wuguan {

// The weighted rewards of travels.
class PropertyYouLiBonus : public WeightedBonus {};

class PropertyYouLiBonusManager : public GroupedTable<PropertyYouLiBonus, &PropertyYouLiBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyYouLiBonusManager, PropertyYouLiBonus, "youli_bonus");

  RowList<PropertyYouLiBonus> GetPropertyYouLiBonusType(std::string_view group) const { return Group(group); }
};

}  // namespace wuguan
