#pragma once

#include "tables/Table.h"

namespace wuguan {

// The rangers who can be hired.
class PropertyXiaKe : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, StartType);      // 0 not for hire, 1 works by the clock, others on demand.
  WUGUAN_COLUMN(Int, CD);             // Rest at intimacy level 1.
  WUGUAN_COLUMN(Int, Duaration);      // Work at intimacy level 1.
  WUGUAN_COLUMN(Int, NextCD);         // Rest removed by each further level.
  WUGUAN_COLUMN(Int, NextDuaration);  // Work added by each further level.
  WUGUAN_COLUMN(Int, UnlockHonor);
  WUGUAN_COLUMN(Int, UnlockCost);
  WUGUAN_COLUMN(Int, DayCost);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMN(Text, Skill);
  WUGUAN_COLUMN(Text, Dialog);  // Said when hired.
  WUGUAN_COLUMNS_END;
};

class PropertyXiaKeManager : public Table<PropertyXiaKe> {
  WUGUAN_TABLE(PropertyXiaKeManager, PropertyXiaKe, "xiake");
};

}  // namespace wuguan
