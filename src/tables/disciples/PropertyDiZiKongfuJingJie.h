#pragma once

#include "tables/Table.h"

namespace wuguan {

// The realms, from 1 up. Their stat bonuses are totals, not steps.
class PropertyDiZiKongfuJingJie : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Digits, ID);
  WUGUAN_COLUMN(Int, LevelUpCount);  // Fragments needed to reach this realm.
  WUGUAN_COLUMN(Int, Wai);
  WUGUAN_COLUMN(Int, Nei);
  WUGUAN_COLUMN(Int, Qing);
  WUGUAN_COLUMN(Int, Lucky);
  WUGUAN_COLUMNS_END;

  int GetMaterialNum() const { return GetLevelUpCount(); }
};

class PropertyDiZiKongfuJingJieManager : public Table<PropertyDiZiKongfuJingJie> {
  WUGUAN_TABLE(PropertyDiZiKongfuJingJieManager, PropertyDiZiKongfuJingJie, "dizi_jingjie");
};

}  // namespace wuguan
