#pragma once

#include "tables/Table.h"

namespace wuguan {

// The buffs offered on the ladder. Each raises one stat by a percentage, or the starting score.
class PropertyQiecuoBuff : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Int, Percent);
  WUGUAN_COLUMN(Int, WaiBai);
  WUGUAN_COLUMN(Int, NeiBai);
  WUGUAN_COLUMN(Int, QingBai);
  WUGUAN_COLUMN(Int, Score);
  WUGUAN_COLUMN(Text, Description);
  WUGUAN_COLUMNS_END;

  struct Buff {
    int Type = 0;  // 0 Wai, 1 Nei, 2 Qing, 3 score.
    int Value = 0;
  };
  Buff GetBuff() const {
    int type = 0;
    for (const int column : {kWaiBai, kNeiBai, kQingBai, kScore}) {
      if (!IsBlank(Cell(column))) return {type, IntCell(column)};
      ++type;
    }
    return {};
  }
};

class PropertyQiecuoBuffManager : public Table<PropertyQiecuoBuff> {
  WUGUAN_TABLE(PropertyQiecuoBuffManager, PropertyQiecuoBuff, "qiecuo_buff");
};

}  // namespace wuguan
