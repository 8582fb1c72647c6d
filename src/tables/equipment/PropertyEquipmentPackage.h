#pragma once

#include "tables/Table.h"

namespace wuguan {

// The suits: three pieces that raise the stats by a percentage when worn together.
class PropertyEquipmentPackage : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(ItemId, WuID);   // The weapon.
  WUGUAN_COLUMN(ItemId, YiID);   // The clothes.
  WUGUAN_COLUMN(ItemId, XieID);  // The shoes.
  WUGUAN_COLUMN(Digits, Wai);
  WUGUAN_COLUMN(Digits, Nei);
  WUGUAN_COLUMN(Digits, Qing);
  WUGUAN_COLUMN(Int, Lucky);
  WUGUAN_COLUMN(Digits, WaiBai);
  WUGUAN_COLUMN(Digits, NeiBai);
  WUGUAN_COLUMN(Digits, QingBai);
  WUGUAN_COLUMNS_END;

  enum class SuitEffect { Null, Wai, Nei, Qing, WaiBai, NeiBai, QingBai };
  struct Suit {
    PropertyEquipmentPackage::SuitEffect SuitEffect = PropertyEquipmentPackage::SuitEffect::Null;
    int Value = 0;  // A percentage; 0 for an empty cell.
  };

  std::vector<Suit> GetSuit() const {
    return {{SuitEffect::WaiBai, GetWaiBai()},
            {SuitEffect::NeiBai, GetNeiBai()},
            {SuitEffect::QingBai, GetQingBai()}};
  }
};

class PropertyEquipmentPackageManager : public Table<PropertyEquipmentPackage> {
  WUGUAN_TABLE(PropertyEquipmentPackageManager, PropertyEquipmentPackage, "equipment_package");
};

}  // namespace wuguan
