#pragma once

#include "tables/Table.h"

namespace wuguan {

class PropertyEquipmentPackage;

// The pieces of equipment.
class PropertyEquipment : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(ItemId, ID);
  WUGUAN_COLUMN(Int, Type);  // 1 weapon, 2 clothes, 3 shoes, 4 artefact.
  WUGUAN_COLUMN(Int, PinZhi);
  WUGUAN_COLUMN(ItemId, HeCostID);  // Another piece linked to this one, or empty.
  WUGUAN_COLUMN(Int, Wai);
  WUGUAN_COLUMN(Int, Nei);
  WUGUAN_COLUMN(Int, Qing);
  WUGUAN_COLUMN(Int, Lucky);
  WUGUAN_COLUMN(Int, Honor);
  WUGUAN_COLUMN(Int, Duration);    // Seconds of casting.
  WUGUAN_COLUMN(Derived, SuitID);  // The stored id of its suit, or empty.
  WUGUAN_COLUMNS_END;
};

class PropertyEquipmentManager : public Table<PropertyEquipment> {
  WUGUAN_TABLE(PropertyEquipmentManager, PropertyEquipment, "equipment");

  using Table::Split;
  // The second half of the import, once the suits are known.
  void Split(const std::vector<PropertyEquipmentPackage>& packages);
  // Stored HeCostID and stored ID of every piece that has a link.
  const TextPairs& GetCompound() const { return compoundType_; }

 private:
  void MapFields(AssetFields& fields) override;

  TextPairs compoundType_;
};

}  // namespace wuguan
