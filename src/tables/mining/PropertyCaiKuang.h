#pragma once

#include "tables/Table.h"

namespace wuguan {

// The levels of idle mining, in ascending order.
class PropertyCaiKuang : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Exp);  // The count of CaiKuangJingYan needed.
  WUGUAN_COLUMN(Int, BonusGroup);
  WUGUAN_COLUMN(Int, BonusCount);  // Picks of loot in one roll.
  WUGUAN_COLUMNS_END;
};

class PropertyCaiKuangManager : public Table<PropertyCaiKuang> {
  WUGUAN_TABLE(PropertyCaiKuangManager, PropertyCaiKuang, "caikuang");

  struct Progress {
    const PropertyCaiKuang& Level;
    int Position;
    // The first row at the top level, and below the first threshold.
    const PropertyCaiKuang& NextLevel;
  };
  Progress GetPropertyCaiKuang(int experience) const;

 private:
  void Derive() override;
  void MapFields(AssetFields& fields) override;

  std::vector<std::string> typeSearch_;  // The stored level at every step of experience.
};

}  // namespace wuguan
