#include "hall/facilities/FacilityShop.h"

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/facilities/BuildSystem.h"
#include "hall/facilities/CopperPrice.h"
#include "tables/ExcelSystem.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

FacilityShop::State FacilityShop::GetBuildingState(const PropertySheShi& row) {
  const DataManager data;
  if (!data.HasBuilding(row.GetSaveID())) return State::NotOwned;
  return data.HasUseBuilding(row.GetSaveID()) ? State::InUse : State::Owned;
}

bool FacilityShop::HasLastBuilding(const PropertySheShi& row) {
  const PropertySheShi* last =
      ExcelSystem::GetSheShiInformation(DataEncryptManager::StringEncoder(row.GetID() - 1));
  return !last || last->GetPosition() != row.GetPosition() || GetBuildingState(*last) != State::NotOwned;
}

bool FacilityShop::Buy(const PropertySheShi& row) {
  if (GetBuildingState(row) != State::NotOwned) return false;
  if (!HasLastBuilding(row)) {
    GameToolsSystem::Tip(ExcelTextType::TurnBuy);
    return false;
  }
  if (!CopperPrice::Of(row).Pay()) return false;
  BuildSystem::BuyBuilding(row);
  return true;
}

bool FacilityShop::CanBuy(const PropertySheShi& row) { return CanBuy(row, Held()); }

FacilityShop::Means FacilityShop::Held() {
  const DataManager data;
  return {data.GetPropertyNum(PropertyPropertyType::TongQian), data.GetReputation()};
}

bool FacilityShop::CanBuy(const PropertySheShi& row, const Means& held) {
  const CopperPrice price = CopperPrice::Of(row);
  // The price is told from the row and what is held; the save is looked through only for a level that the
  // player could pay for, and the facility before it, which costs the most, last.
  return price.UnlockedAt(held.reputation) && price.AffordableWith(held.copper) &&
         GetBuildingState(row) == State::NotOwned && HasLastBuilding(row);
}

bool FacilityShop::BuyAfterAdvert(const PropertySheShi& row) {
  if (GetBuildingState(row) != State::NotOwned) return false;
  CopperPrice::TakeAllCopper();
  BuildSystem::BuyBuilding(row);
  return true;
}

}  // namespace wuguan
