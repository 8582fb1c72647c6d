/*
 * Keeps the sheet's columns in a base class, so that the artefact itself can answer ID() with a
 * prefixed id while the column stays reachable. The derived class also gathers the separate effect
 * and part columns into lists, and an effect carries its texts undecoded.
 */
#pragma once

#include "tables/Table.h"

namespace wuguan {

class GodCraftColumns : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMN(Int, Lucky);
  WUGUAN_COLUMN(Int, WaiBai);
  WUGUAN_COLUMN(Int, NeiBai);
  WUGUAN_COLUMN(Int, QingBai);
  WUGUAN_COLUMN(Int, LuckyGrowth);
  WUGUAN_COLUMN(Int, WaiBaiGrowth);
  WUGUAN_COLUMN(Int, NeiBaiGrowth);
  WUGUAN_COLUMN(Int, QingBaiGrowth);
  WUGUAN_COLUMN(ItemId, PartID1);
  WUGUAN_COLUMN(ItemId, PartID2);
  WUGUAN_COLUMN(ItemId, PartID3);
  WUGUAN_COLUMN(ItemId, PartID4);
  WUGUAN_COLUMN(Int, Wai);
  WUGUAN_COLUMN(Int, Nei);
  WUGUAN_COLUMN(Int, Qing);
  WUGUAN_COLUMNS_END;
};

// The artefacts, each put together from four parts. No feature offers them.
class PropertyGodCraft : public GodCraftColumns {
 public:
  enum class ShenQiEffect { Lucky, WaiBai, NeiBai, QingBai };
  struct ShenQi {
    int GetValue() const;
    int GetValueGrowth() const;

    // The member shares its name with the enum, so the type needs the class name in front.
    PropertyGodCraft::ShenQiEffect ShenQiEffect = PropertyGodCraft::ShenQiEffect::Lucky;
    std::string Value;
    std::string ValueGrowth;
  };

  // Hides the column's ID() without overriding it: a call through GodCraftColumns gives the id
  // with no prefix.
  std::string ID() const { return "shenqi" + GodCraftColumns::ID(); }
  // One entry for each effect that the artefact has.
  std::vector<ShenQi> GetEffect() const;
  // Has four entries in column order, even where a part cell is empty.
  std::vector<std::string> GetPart() const { return {PartID1(), PartID2(), PartID3(), PartID4()}; }
};

class PropertyGodCraftManager : public Table<PropertyGodCraft> {
  WUGUAN_TABLE(PropertyGodCraftManager, PropertyGodCraft, "god_pet");
};

}  // namespace wuguan
