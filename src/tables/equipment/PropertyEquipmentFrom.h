#pragma once

#include "tables/GroupedTable.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

// The casting recipes: one row for each material of a piece.
class PropertyEquipmentFrom : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(ItemId, EquipmentID);
  WUGUAN_COLUMN(ItemId, PropertyID);
  WUGUAN_COLUMN(Int, PropertyCount);
  WUGUAN_COLUMNS_END;

  PropertyType Stack() const { return {PropertyID(), GetPropertyCount()}; }
};

class PropertyEquipmentFromManager
    : public GroupedTable<PropertyEquipmentFrom, &PropertyEquipmentFrom::EquipmentID> {
  WUGUAN_TABLE(PropertyEquipmentFromManager, PropertyEquipmentFrom, "equipment_form");

  RowList<PropertyEquipmentFrom> GetEquipmentFromType(std::string_view id) const { return Group(id); }
  // The stored ids of the pieces that can be cast.
  const std::vector<std::string>& GetEquipmentList() const { return GroupKeys(); }
};

}  // namespace wuguan
