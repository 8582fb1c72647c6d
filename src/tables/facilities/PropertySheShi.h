#pragma once

#include "tables/GroupedTable.h"

namespace wuguan {

// One level of a facility, in any of the four scene areas.
class PropertySheShi : public Item {
  WUGUAN_COLUMNS_BEGIN;
  WUGUAN_COLUMN(Int, ID);  // The first digit is the area.
  WUGUAN_COLUMN(Text, Name);
  WUGUAN_COLUMN(Int, Position);  // The slot within the area.
  WUGUAN_COLUMN(Int, Sequence);  // The picture variant.
  WUGUAN_COLUMN(Int, Level);
  WUGUAN_COLUMN(Int, Honor);  // Reputation gained when first bought.
  WUGUAN_COLUMN(Int, Cost);
  WUGUAN_COLUMN(Int, UnlockHonor);
  WUGUAN_COLUMN(Int, GuaJiGet);     // Idle income.
  WUGUAN_COLUMN(Int, Duaration);    // Minutes taken off growing or brewing.
  WUGUAN_COLUMN(Int, XiaoPercent);  // Chance that a guest uses it.
  WUGUAN_COLUMN(Int, XiaoDuration);
  WUGUAN_COLUMN(Int, XiaoGet);     // Copper that a guest pays for a use.
  WUGUAN_COLUMN(Int, BonusGroup);  // A plot's group of PropertyFieldBonus.
  WUGUAN_COLUMN(Int, BonusCount);
  WUGUAN_COLUMNS_END;

  static constexpr int kWuGuan = 1;
  static constexpr int kCangJingGe = 2;
  static constexpr int kSuShe = 3;
  static constexpr int kZuShiCi = 4;

  // The key of the facility in the building save.
  const std::string& GetSaveID() const { return ID(); }
  // The area, or 0 when the id does not start with a digit.
  int GetIndex() const { return AreaOf(ID()); }
  static int AreaOf(std::string_view storedId);

  // The picture in the hall scene.
  std::string GetSprite() const;
  // The picture in the build menu and the detail screen.
  std::string GetEptBuildingSprite() const;
  // The picture of a temple plot on which nothing grows.
  std::string GetEmptySprite() const;
};

// The facility levels of one area.
template <class RowType>
class FacilityTable : public GroupedTable<RowType, &PropertySheShi::Position> {
 public:
  // The chain of levels of each slot, in the order in which the slots first appear.
  std::vector<RowList<PropertySheShi>> GetAllType() const {
    std::vector<RowList<PropertySheShi>> slots;
    for (const std::string& slot : this->GroupKeys()) {
      const RowList<RowType> levels = this->Group(slot);
      slots.emplace_back(levels.begin(), levels.end());
    }
    return slots;
  }
};

}  // namespace wuguan
