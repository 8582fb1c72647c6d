#pragma once

#include "tables/Table.h"

namespace wuguan {

// The kung-fu manuals that guests train with.
class PropertyKungfu : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Int, Star);
  WUGUAN_COLUMN(Int, Cost);
  WUGUAN_COLUMN(Int, UnlockHonor);
  WUGUAN_COLUMN(Int, Get);        // Copper that a guest pays after training.
  WUGUAN_COLUMN(Int, Duaration);  // Seconds of training.
  WUGUAN_COLUMN(Int, CopyTime);
  WUGUAN_COLUMNS_END;

  std::string KongfuSpriteName() const { return "Kungfu_" + std::to_string(GetID()); }
};

class PropertyKungfuManager : public Table<PropertyKungfu> {
  WUGUAN_TABLE(PropertyKungfuManager, PropertyKungfu, "kungfu");
};

}  // namespace wuguan
