/*
 * Fills the screen for the one level passed in Data() and turns a press on its button into a
 * purchase or a switch of level. Ownership decides the picture's button, its caption and what a
 * press does. FacilityShop does the buying and BuildSystem the switch, and both paths end by
 * closing this screen together with the menu. The advert offer made on opening lives until OnClose
 * withdraws it.
 */
#include "hall/facilities/BuildingDetailPanel.h"

#include "frame/ui/PanelDock.h"
#include "hall/facilities/BuildSystem.h"
#include "hall/facilities/FacilityShop.h"
#include "hall/facilities/MenuPanel.h"
#include "hall/facilities/PurchaseSheet.h"
#include "tables/facilities/PropertySheShi.h"

namespace wuguan {
namespace {

using Ownership = FacilityShop::State;

// The variants of the effect's text.
enum Effect { kIdleIncome, kSavesTime, kPaidVisits, kReputationOnly };

}  // namespace

REGISTER_SCREEN(BuildingDetailPanel);

void BuildingDetailPanel::ButtonAddListener() {
  OnClick("Btn_Back", [this] { CloseSelf(); });
  OnClick("Btn_Close", [this] { CloseSelf(); });
}

void BuildingDetailPanel::OnOpen() {
  const PropertySheShi* row = Data().Row;
  // Without a row the screen stays unfilled, and neither the buy action nor an advert is set up.
  if (!row) return;
  ShowBuildingDetail(*row);
  Btn_Buy.OnClick([this, row] { BuyOrUse(*row); });
  if (FacilityShop::GetBuildingState(*row) != Ownership::NotOwned) return;
  PurchaseSheet::OfferAdvert(CopperPrice::Of(*row), [row] {
    // BuyAfterAdvert checks ownership again, so if the level has been bought meanwhile it takes no
    // copper and the panels stay as they are.
    if (FacilityShop::BuyAfterAdvert(*row)) HideBuildingDetail();
  });
}

void BuildingDetailPanel::OnClose() { PurchaseSheet::WithdrawOffer(); }

void BuildingDetailPanel::ShowBuildingDetail(const PropertySheShi& row) const {
  const Ownership state = FacilityShop::GetBuildingState(row);
  Image_BuildingSprite.SetSprite(row.GetEptBuildingSprite());
  Text_BuildingName.SetText(row.Name());
  ShowEffect(row);
  PurchaseSheet::ShowTerms(Text_BuildingCondition, CopperPrice::Of(row), state != Ownership::NotOwned);
  // The state's number picks the text variant: 0 not owned, 1 owned, 2 in use. Reordering the
  // State enum would therefore change the caption.
  Text_Buy.Text(static_cast<int>(state));
  // Short of reputation, the button is grey; short of copper only, it still acts, since an advert may help.
  const bool buyable = state == Ownership::NotOwned && CopperPrice::Of(row).Unlocked();
  Btn_Buy.SetLook(buyable ? "red" : state == Ownership::Owned ? "green" : "grey");
}

void BuildingDetailPanel::ShowEffect(const PropertySheShi& row) const {
  const std::string honor = std::to_string(row.GetHonor()) + " ";
  // A zero GuaJiGet leads to the time or reputation texts: with 0 minutes the text is
  // kReputationOnly, with 5 it is kSavesTime. Otherwise a zero XiaoGet gives kIdleIncome, and any
  // other value kPaidVisits.
  if (row.GetGuaJiGet() == 0) {
    const int minutes = row.GetDuaration();
    Text_BuildingEffect.Text(MakeTextArguments(honor, minutes), minutes == 0 ? kReputationOnly : kSavesTime);
  } else {
    Text_BuildingEffect.Text(MakeTextArguments(honor, row.GetGuaJiGet(), row.GetXiaoGet()),
                             row.GetXiaoGet() == 0 ? kIdleIncome : kPaidVisits);
  }
}

void BuildingDetailPanel::BuyOrUse(const PropertySheShi& row) {
  // The state is read again at the press rather than kept from OnOpen.
  switch (FacilityShop::GetBuildingState(row)) {
    case Ownership::InUse: return CloseSelf();
    case Ownership::Owned: BuildSystem::ChangeBuilding(row, false); break;
    case Ownership::NotOwned:
      // A refused purchase leaves both panels open; Buy has already told the player what is
      // lacking.
      if (!FacilityShop::Buy(row)) return;
  }
  HideBuildingDetail();
}

void BuildingDetailPanel::HideBuildingDetail() {
  PanelDock::ClosePanel(TypeName<BuildingDetailPanel>());
  PanelDock::ClosePanel(TypeName<MenuPanel>());
}

}  // namespace wuguan
