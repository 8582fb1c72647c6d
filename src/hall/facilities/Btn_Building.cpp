/*
 * Fills one card of the build menu from its table row. The state of the facility decides which of
 * the marks and whether the price is shown, so Init has to run again for a change of state to
 * appear.
 */
#include "hall/facilities/Btn_Building.h"

#include "frame/ui/PanelDock.h"
#include "hall/facilities/BuildingDetailPanel.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/facilities/FacilityShop.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {

void Btn_Building::Init(const PropertySheShi& row) {
  using State = FacilityShop::State;
  row_ = &row;
  const State state = FacilityShop::GetBuildingState(row);
  Img_Building.SetSprite(row.GetEptBuildingSprite());
  Text_Level.Format(row.GetLevel());
  Img_Using.SetActive(state == State::InUse);
  Img_Unlock.SetActive(state == State::Owned);
  // The lock marks a level that is neither owned nor unlocked yet; its price is shown all the
  // same.
  Img_Lock.SetActive(state == State::NotOwned && !CopperPrice::Of(row).Unlocked());
  Text_Price.Self().SetActive(state == State::NotOwned);
  Text_Price.Show(PropertyPropertyType::TongQian, row.GetCost(), true);
  // The card and its tap keep referring to the row itself, which must therefore outlive both.
  Button(Self()).OnClick([&row] { PanelDock::OpenPanel<BuildingDetailPanel>({.Row = &row}); });
}

}  // namespace wuguan
