#pragma once

#include "tables/Table.h"

namespace wuguan {

// The aptitude grades, from worst to best.
class PropertyDiZiKongfuPinZhi : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Code, Name);
  WUGUAN_COLUMN(Float, WaiGrowth);
  WUGUAN_COLUMN(Float, NeiGrowth);
  WUGUAN_COLUMN(Float, QingGrowth);
  WUGUAN_COLUMN(Int, Percent);  // Weight in the aptitude test.
  WUGUAN_COLUMNS_END;
};

class PropertyDiZiKongfuPinZhiManager : public Table<PropertyDiZiKongfuPinZhi> {
  WUGUAN_TABLE(PropertyDiZiKongfuPinZhiManager, PropertyDiZiKongfuPinZhi, "dizi_kungfu_pinzhi");
};

}  // namespace wuguan
