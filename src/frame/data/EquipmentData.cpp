/*
 * Changes the equipment bag by copying the saved list, editing the copy and saving it whole, then
 * refreshes the dots that depend on the piece. RefreshCast feeds the same list from the casting
 * queue: it works out from the clock which casts are over, saves the bag and the shortened queue,
 * and notifies last.
 */
#include "frame/data/EquipmentData.h"

#include "frame/kit/TimerSystem.h"
#include "persistence/SaveSystem.h"
#include "persistence/records/ListEdits.h"
#include "persistence/seams/ForgeDisplay.h"
#include "persistence/seams/RedPoints.h"
#include "tables/equipment/PropertyEquipment.h"

namespace wuguan {
namespace {

void RefreshPieceDots(const PropertyEquipmentType& piece) {
  const auto slot = piece.GetEquipmentType();
  // A piece whose type is unknown, or lies outside this range, has no slot dot; the two forge dots
  // below are refreshed for it all the same.
  if (slot && *slot >= EquipmentType::WuQi && *slot <= EquipmentType::XieZi) {
    RedPoints::Refresh(RedPointTreeType::Disciple,
                       NthDetail(RedPointTreeDetailType::DiscipleEquipment1, static_cast<int>(*slot)));
  }
  RedPoints::Refresh(RedPointTreeType::CastSwordMountain, RedPointTreeDetailType::EquipmentCompound);
  // The bag's room decides whether another piece may be cast.
  RedPoints::Refresh(RedPointTreeType::CastSwordMountain, RedPointTreeDetailType::EquipmentCast);
}

// Each piece starts when the one before it ends.
std::vector<PropertyEquipmentType> TakeFinishedCasts(MineSave& mine) {
  // Say the queue started at 1000 with pieces of 60 and 100 seconds, and it is now 1100. The first
  // is finished and the start moves to 1060; the second has had only 40 seconds and stays.
  std::vector<PropertyEquipmentType> finished;
  while (!mine.CastList.empty()) {
    const PropertyEquipmentType piece{mine.CastList.front()};
    const PropertyEquipment* row = piece.GetEquipment();
    // The walk also ends at a piece without a table row, as there is no duration to measure it by.
    // A piece whose age equals its duration exactly still waits.
    if (!row || TimerSystem::GetTime() - mine.CastStartTime <= row->GetDuration()) break;
    finished.push_back(piece);
    mine.CastList.erase(mine.CastList.begin());
    // The start moves on by the duration, not to the present, so that time spent away counts for
    // the next piece as well. An emptied queue resets it to 0.
    mine.CastStartTime = mine.CastList.empty() ? 0 : mine.CastStartTime + row->GetDuration();
  }
  return finished;
}

}  // namespace

std::vector<PropertyEquipmentType> EquipmentData::GetEquipment() const {
  return SaveSystem().LiveProperty().EquipmentTypes;
}

std::vector<PropertyEquipmentType> EquipmentData::GetEquipment(EquipmentType type) const {
  std::vector<PropertyEquipmentType> distinct;
  for (const PropertyEquipmentType& piece : GetEquipment()) {
    // Equal pieces are dropped after the first, so the result keeps the order of the bag.
    if (piece.GetEquipmentType() == type && !Contains(distinct, piece)) distinct.push_back(piece);
  }
  return distinct;
}

void EquipmentData::AddEquipment(const PropertyEquipmentType& piece) const {
  std::vector<PropertyEquipmentType> bag = GetEquipment();
  bag.push_back(piece);
  SaveSystem().SavePropertyEquipment(std::move(bag));
  ForgeDisplay::RefreshCastTime();
  RefreshPieceDots(piece);
}

bool EquipmentData::RemoveEquipment(const PropertyEquipmentType& piece) const {
  std::vector<PropertyEquipmentType> bag = GetEquipment();
  // One piece goes at a time; other equal ones stay in the bag.
  if (!RemoveFirst(bag, piece)) return false;
  SaveSystem().SavePropertyEquipment(std::move(bag));
  RefreshPieceDots(piece);
  return true;
}

void EquipmentData::RefreshCast() const {
  const SaveSystem saves;
  MineSave mine = saves.LoadMine();
  const std::vector<PropertyEquipmentType> finished = TakeFinishedCasts(mine);
  // This runs whenever a store is made, so the usual case, with nothing finished, must end without
  // writing the save or refreshing dots.
  if (finished.empty()) return;

  std::vector<PropertyEquipmentType> bag = GetEquipment();
  bag.insert(bag.end(), finished.begin(), finished.end());
  saves.SavePropertyEquipment(std::move(bag));
  saves.SaveMine(mine);
  // Only now: a listener may make a store of its own, which must find the queue already advanced.
  ForgeDisplay::RefreshCastTime();
  for (const PropertyEquipmentType& piece : finished) RefreshPieceDots(piece);
}

}  // namespace wuguan
