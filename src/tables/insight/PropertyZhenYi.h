#pragma once

#include "tables/Table.h"

namespace wuguan {

// The insight cards that disciples read for stat points.
class PropertyZhenYi : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(ItemId, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Digits, Wai);  // Empty where the card raises another stat.
  WUGUAN_COLUMN(Digits, Nei);
  WUGUAN_COLUMN(Digits, Qing);
  WUGUAN_COLUMN(Int, Time);  // Minutes of reading.
  WUGUAN_COLUMN(Digits, PinZhi);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMNS_END;

  enum class ZhenYiEffect { Wai, Nei, Qing, Null };
  struct ZhenYi {
    PropertyZhenYi::ZhenYiEffect ZhenYiEffect = PropertyZhenYi::ZhenYiEffect::Null;
    std::string Value;  // In plain digits.
  };

  // One entry for each stat that the card raises.
  std::vector<ZhenYi> GetEffect() const;
  std::string GetSprite() const { return "Property_" + std::to_string(GetID()); }
};

class PropertyZhenYiManager : public Table<PropertyZhenYi> {
  WUGUAN_TABLE(PropertyZhenYiManager, PropertyZhenYi, "zhenyi");
};

}  // namespace wuguan
