#pragma once

#include "tables/Table.h"

namespace wuguan {

// The tuning constants, each under the name of a ConstType.
class PropertyConst : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Code, ConstKey);
  WUGUAN_COLUMN(Code, ConstValue);
  WUGUAN_COLUMNS_END;
};

class PropertyConstManager : public Table<PropertyConst> {
  WUGUAN_TABLE(PropertyConstManager, PropertyConst, "");
};

}  // namespace wuguan
