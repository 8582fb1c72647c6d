#pragma once

#include <array>

#include "tables/Table.h"

namespace wuguan {

// The skills on the roulette of each of a disciple's three skill slots.
class PropertyJingJieSkill : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, JingJie);  // The realm that opens the slot: 1, 5 or 10.
  WUGUAN_COLUMN(Int, SkillID);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMNS_END;
};

class PropertyJingJieSkillManager : public Table<PropertyJingJieSkill> {
  WUGUAN_TABLE(PropertyJingJieSkillManager, PropertyJingJieSkill, "jingjie_skill");

  static constexpr std::array<int, 3> kSlotRealms = {1, 5, 10};

  // The pools of the first, second and third slot.
  RowList<PropertyJingJieSkill> JingJie1() const { return RowsAt(pools_[0]); }
  RowList<PropertyJingJieSkill> JingJie3() const { return RowsAt(pools_[1]); }
  RowList<PropertyJingJieSkill> JingJie5() const { return RowsAt(pools_[2]); }

  struct RandomData {
    std::vector<std::string> Weights;
    int Total = 0;
  };
  static RandomData GetRandomData(const RowList<PropertyJingJieSkill>& rows);

 private:
  void Derive() override;
  void MapFields(AssetFields& fields) override;

  std::array<std::vector<int>, kSlotRealms.size()> pools_;
};

}  // namespace wuguan
