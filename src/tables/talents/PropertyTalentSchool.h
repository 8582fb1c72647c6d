#pragma once

#include "tables/Table.h"

namespace wuguan {

// The schools among which the hall master chooses.
class PropertyTalentSchool : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMNS_END;
};

class PropertyTalentSchoolManager : public Table<PropertyTalentSchool> {
  WUGUAN_TABLE(PropertyTalentSchoolManager, PropertyTalentSchool, "talent_school");
};

}  // namespace wuguan
