/*
 * Works out a piece's type and stats from the equipment and star tables. The three stat getters
 * each hand a pair of column getters, one per table, to a single helper. Both rows are looked up
 * again on each call, so the saved piece holds no derived numbers.
 */
#include "persistence/values/PropertyEquipmentType.h"

#include <cmath>

#include "tables/equipment/PropertyEquipment.h"
#include "tables/equipment/PropertyEquipmentStar.h"

namespace wuguan {
namespace {

int StarScaled(const PropertyEquipmentType& piece, int (PropertyEquipment::*stat)() const,
               int (PropertyEquipmentStar::*percent)() const) {
  const PropertyEquipment* row = piece.GetEquipment();
  if (!row) return 0;
  const int base = (row->*stat)();
  const auto* star = piece.Level > 0 ? PropertyEquipmentStarManager::Load().Find(piece.Level) : nullptr;
  if (!star) return base;
  // The star row holds a percentage to add, and the result is rounded up: 20 on a base of 33 gives
  // 1.2 * 33 = 39.6, so 40.
  return static_cast<int>(
      std::ceil(static_cast<float>((star->*percent)() + 100) / 100.0f * static_cast<float>(base)));
}

}  // namespace

const PropertyEquipment* PropertyEquipmentType::GetEquipment() const {
  return PropertyEquipmentManager::Load().Find(EquipmentID);
}

std::optional<EquipmentType> PropertyEquipmentType::GetEquipmentType() const {
  const PropertyEquipment* row = GetEquipment();
  if (!row) return std::nullopt;
  // The table counts types from 1 and the enum from 0, so type 1 becomes WuQi.
  return static_cast<EquipmentType>(row->GetType() - 1);
}

int PropertyEquipmentType::GetWai() const {
  return StarScaled(*this, &PropertyEquipment::GetWai, &PropertyEquipmentStar::GetWaiBai);
}

int PropertyEquipmentType::GetNei() const {
  return StarScaled(*this, &PropertyEquipment::GetNei, &PropertyEquipmentStar::GetNeiBai);
}

int PropertyEquipmentType::GetQing() const {
  return StarScaled(*this, &PropertyEquipment::GetQing, &PropertyEquipmentStar::GetQingBai);
}

}  // namespace wuguan
