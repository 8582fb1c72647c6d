#pragma once

#include "tables/Table.h"

namespace wuguan {

// The items: one row for each PropertyPropertyType, in its order.
class PropertyProperty : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Int, ID);  // The item id of every reward, cost and save.
  WUGUAN_COLUMN(StoredText, Description);
  WUGUAN_COLUMN(StoredText, Color);
  WUGUAN_COLUMNS_END;
};

class PropertyPropertyManager : public Table<PropertyProperty> {
  WUGUAN_TABLE(PropertyPropertyManager, PropertyProperty, "property");

  // The row of a kind, by the kind's name. Throws when there is none, which the import rules out.
  const PropertyProperty& GetPropertyProperty(std::string_view kindName) const;

 private:
  void Derive() override;
  void MapFields(AssetFields& fields) override;

  RowIndex cnSearch_;
};

}  // namespace wuguan
