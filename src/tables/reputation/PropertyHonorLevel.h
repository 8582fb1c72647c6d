#pragma once

#include "tables/Table.h"

namespace wuguan {

// The hall's reputation levels, in ascending order, with the limits that grow with them.
class PropertyHonorLevel : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Honor);           // Reputation needed.
  WUGUAN_COLUMN(Int, TongQianTime);    // Minutes of income that the treasure bowl holds.
  WUGUAN_COLUMN(Int, CaiKuangTime);    // Minutes of idle mining that are kept.
  WUGUAN_COLUMN(Int, DiZiCountLv1);    // Most trainees.
  WUGUAN_COLUMN(Int, DiZiCountLv2);    // Most disciples.
  WUGUAN_COLUMN(Int, ZhenPosition);    // Line-up slots.
  WUGUAN_COLUMN(Int, TalentPosition);  // Talent slots.
  WUGUAN_COLUMN(Int, JumpBattle);      // 1 when battles may be skipped.
  WUGUAN_COLUMNS_END;
};

class PropertyHonorLevelManager : public Table<PropertyHonorLevel> {
  WUGUAN_TABLE(PropertyHonorLevelManager, PropertyHonorLevel, "honor_level");

  // A reputation below the first threshold counts as the first level.
  const PropertyHonorLevel& GetHonorLevel(int reputation) const;
  // The level after that one; null at the top.
  const PropertyHonorLevel* GetNextHonorLevel(int reputation) const;

  int GetZhenPosition(int reputation) const { return GetHonorLevel(reputation).GetZhenPosition(); }
  int GetTalentPosition(int reputation) const { return GetHonorLevel(reputation).GetTalentPosition(); }
  // The most trainees (type 1) or disciples (type 2).
  int GetDiscipleNum(int type, int reputation) const;

  // The first level with exactly `count` slots, or else the first level of all.
  int GetEmbattleNeedLevel(int count) const;
  int GetTalentPositionNeedLevel(int count) const;
  // The first level that may skip battles, or else the last level.
  int GetJumpBattleLockLevel() const;

  // The first level and each one at which the number of line-up slots changes.
  RowList<PropertyHonorLevel> ZhenLock() const { return RowsAt(zhenLock_); }

 private:
  void Derive() override;
  void MapFields(AssetFields& fields) override;
  int PositionOf(int reputation) const;
  int FirstLevelWith(int (Row::*column)() const, int value, int otherwise) const;

  std::vector<int> zhenLock_;
};

}  // namespace wuguan
