#pragma once

#include "tables/Table.h"

namespace wuguan {

// The careers that a disciple can take up.
class PropertyDiziCareer : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Float, WaiGrowth);
  WUGUAN_COLUMN(Float, NeiGrowth);
  WUGUAN_COLUMN(Float, QingGrowth);
  WUGUAN_COLUMNS_END;
};

class PropertyDiziCareerManager : public Table<PropertyDiziCareer> {
  WUGUAN_TABLE(PropertyDiziCareerManager, PropertyDiziCareer, "dizi_career");
};

}  // namespace wuguan
