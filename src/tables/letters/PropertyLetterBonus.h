#pragma once

#include "tables/core/WeightedBonus.h"

namespace wuguan {

// The weighted rewards of a finished letter.
class PropertyLetterBonus : public WeightedBonus {};

class PropertyLetterBonusManager
    : public GroupedTable<PropertyLetterBonus, &PropertyLetterBonus::BonusGroup> {
  WUGUAN_TABLE(PropertyLetterBonusManager, PropertyLetterBonus, "letter_bonus");
};

}  // namespace wuguan
