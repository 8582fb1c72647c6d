/*
 * Declares the rows of the "world" table, whose manager adds no lookup of its own to those that
 * Table provides.
 */
#pragma once

#include "tables/Table.h"

namespace wuguan {

// The regions to which disciples travel.
class PropertyWorld : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(StoredText, Name);
  WUGUAN_COLUMN(StoredText, Description);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;
};

class PropertyWorldManager : public Table<PropertyWorld> {
  WUGUAN_TABLE(PropertyWorldManager, PropertyWorld, "world");
};

}  // namespace wuguan
