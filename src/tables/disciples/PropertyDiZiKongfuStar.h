#pragma once

#include "tables/Item.h"

namespace wuguan {

// The gains of an aptitude star. It has no table.
class PropertyDiZiKongfuStar : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, PinZhi);
  WUGUAN_COLUMN(Int, Star);
  WUGUAN_COLUMN(Int, Wai);
  WUGUAN_COLUMN(Int, Nei);
  WUGUAN_COLUMN(Int, Qing);
  WUGUAN_COLUMN(Int, Lucky);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;
};

}  // namespace wuguan
