// The record of the forge mountain: the dig game, idle mining and the casting queue.
#pragma once

#include <string>
#include <vector>

#include "persistence/store/SavedField.h"
#include "persistence/values/MineGameGridType.h"
#include "tables/core/PropertyType.h"

namespace wuguan {

struct MineSave {
  static constexpr const char* kFile = "Mine";
  static constexpr int kSecondsPerRoll = 600;
  static constexpr double kEarliestCastStart = 100;

  WUGUAN_FIELD_OR_NULL(std::vector<wuguan::MineGameGridType>, MineGameGridType);  // the dig field, row by row
  WUGUAN_FIELD(MineGameTipType, Tip);
  WUGUAN_FIELD(std::vector<PropertyType>, HangUpMines);  // the haul, one stack for each item
  WUGUAN_FIELD(double, HangUpStartTime);
  WUGUAN_FIELD(int, HangUpAddTime);                  // rolls credited since then
  WUGUAN_FIELD(double, CastStartTime);               // of the queue's head; 0 while nothing is cast
  WUGUAN_FIELD(std::vector<std::string>, CastList);  // stored equipment ids, head first
  WUGUAN_FIELD(int, CompoundCapacity, 30);           // of the equipment bag
};

class SaveSystemMine {
 public:
  MineSave GetDefaulMine() const { return {}; }
  // Idle mining has no clock of its own: every load credits and stores the rolls that time has earned.
  MineSave LoadMine() const;
  void SaveMine(const MineSave& save) const;
  // Starts a new, empty haul.
  void ResetHangUpMine() const;

  // Lays out a new field, which has no hint yet.
  void MineGameGrid(const std::vector<MineGameGridType>& gameGridTypes) const;
  // Replaces one cell; a position outside the field changes nothing.
  void MineGameGrid(int position, const MineGameGridType& cell) const;
  MineGameTipType MineGameGetTip() const;

  void MineCastEquipment(const std::string& id) const;
  // Deletes the waiting piece at that position of CastList. False, so that nothing is refunded, for the piece
  // being cast (position 0) and when the queue has moved on and `id` is no longer there.
  bool MineCastRemoveEquipment(int position, const std::string& id) const;
};

}  // namespace wuguan
