#include "playtest/Steward.h"

#include "hall/manuals/ManualShop.h"
#include "hall/visitors/SmallGames.h"
#include "playtest/StewardKit.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"

namespace wuguan {

using namespace steward;

namespace {

constexpr int kPressesForAGuest = 3;
constexpr double kSecondsToChase = 4;

}  // namespace

void Steward::ServeGuests() {
  for (int press = 0; press < kPressesForAGuest; ++press) {
    // At the limit the button offers an advert.
    if (SaveSystem().LoadOthers().NormalGuestNum < OthersSave::kNormalGuestLimit)
      hands_.Tap("Btn_AttractGuest");
  }
  hands_.TapEvery("Btn_LearnKongfu");
  const int before = Copper();
  hands_.TapEvery("Btn_Pile");
  if (!secondsToFirstCoins_ && Copper() > before) secondsToFirstCoins_ = Now() - arrived_;
  hands_.TapEvery("Btn_Litter");
}

void Steward::BuyManual() {
  // The tutorial wants a machine first.
  if (DataManager().GetBuildingStr().empty()) return;
  // Guests train with the last three bought, so they are bought in the order of the list, cheapest first.
  const auto& manuals = PropertyKungfuManager::Load();
  for (int place = 0; const PropertyKungfu* manual = manuals.At(place); ++place) {
    if (ManualShop::Owned(*manual)) continue;
    if (!CanBuy(*manual)) return;
    hands_.BackToHall();
    if (!hands_.TapInTurn({"Btn_BuildingMenu", "MenuPanel/Btn_Kongfu"}) ||
        !hands_.TapCard("BuyKongfuPanel", "Ept_KongfuSell", manual->Name()) ||
        !hands_.Tap("KongfuDetailPanel/Btn_Buy") || !ManualShop::Owned(*manual))
      return;
  }
}

void Steward::BuyFacility() {
  std::vector<Offer> offers;
  AddOffers<PropertySheShiWuGuanManager>("Btn_MartialClubPanel", offers);
  AddOffers<PropertySheShiSuSheManager>("Btn_TigerHallPanel", offers);
  AddOffers<PropertySheShiZuShiCiManager>("Btn_PatriarchTemplePanel", offers);
  AddOffers<PropertySheShiCangJingGeManager>("Btn_ScriptureLibraryPanel", offers);
  // The copper is saved up while the stage asks for a ranger.
  if (offers.empty() || StageAsks(TaskType::BuyRanger)) return;
  const Offer offer = std::ranges::min(offers, {}, &Offer::cost);
  if (!hands_.TapInTurn({"Btn_BuildingMenu", offer.tab})) return;
  const std::string row = fmt::format("Ept_Building:{}", offer.slot);
  if (!hands_.ScrollTo(row + "/Btn_Building")) return;
  // A folded row begins with the level in use.
  const bool folded = offer.level > 1 && play_.Find(row + "/Btn_More");
  const std::string level = fmt::format("{}/Btn_Building:{}", row, folded ? 2 : offer.level);
  play_.Until(level);
  hands_.TapInTurn({level, "BuildingDetailPanel/Btn_Buy"});
}

void Steward::EmptyBowl() {
  if (DataManager().GetJubaopengMoney().Money == 0) return;
  hands_.TapInTurn({"Btn_TreasureBowl", "JubaopengPanel/Btn_Get"});
}

void Steward::ReceiveSpecialGuest() {
  // Each guest stays until his game is played out, and the next comes only after him; the pedlar and the
  // guest who offers an advert leave when they are closed.
  if (!hands_.Tap("Ept_EventSpecialGuest")) return;
  for (int tap = 0; tap < kMostTaps; ++tap) {
    const bool spin = PrizeWheel::SpinsLeft() > 0 &&
                      DataManager().GetPropertyNum(PropertyPropertyType::YuanBao) >= PrizeWheel::kPrice;
    const bool buy = Pedlar::PurchasesLeft() > 0 && Copper() - Reserve() >= Pedlar::kPrice;
    // The smallest stake, out of the copper that the facilities leave; a tie goes to the hall.
    const bool wager = DiceWager::TurnsLeft() > 0 && Copper() - Reserve() >= DiceWager::RaiseAmount();
    if (wager && hands_.TapInTurn({"InteractiveGame2Panel/Btn_AddMoney", "InteractiveGame2Panel/Btn_Do"})) {
      play_.Wait(kSecondsToRead);
    } else if (spin && hands_.Tap("InteractiveGame3Panel/Btn_Draw")) {
      play_.Wait(kSecondsToSpin);
    } else if (!hands_.Tap("InteractiveGame1Panel/Btn_Do") &&
               !hands_.Tap("InteractiveGame4Panel/Btn_click") &&
               !(buy && hands_.Tap("InteractiveGame6Panel/Btn_Buy"))) {
      break;
    }
    hands_.Tap("RewardDetailPanel/Btn_Take");
  }
}

void Steward::Chase() {
  if (DataManager().GetPropertyNum(PropertyPropertyType::XingXiaLing) == 0 ||
      !hands_.Tap("UIMainPanel/Btn_Chivalric"))
    return;
  for (int chase = 0;
       chase < kMostTaps && DataManager().GetPropertyNum(PropertyPropertyType::XingXiaLing) > 0; ++chase) {
    if (!hands_.Tap("ChivalricPanel/ChaseEvent")) break;
    play_.Wait(kSecondsToChase);
  }
  play_.Wait(kSecondsToChase);
}

}  // namespace wuguan
