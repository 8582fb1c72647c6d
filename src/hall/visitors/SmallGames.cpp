/*
 * Works out the draws, stakes and payouts of the six games, keeping what must last in the Event
 * record and moving currency and prizes through DataManager. The bar and the wager are objects
 * with a little state of their own, while the other games are static functions that hold nothing
 * between calls. Prizes, Gift and Offers look for a saved draw first and make and store a new one
 * only without it. Spin and Buy test the payment last, so a refusal for another reason costs
 * nothing.
 */
#include "hall/visitors/SmallGames.h"

#include "engine/system/Random.h"
#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "persistence/SaveSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"
#include "tables/visitors/PropertySpecialGuest.h"
#include "tables/visitors/PropertySpecialGuestBonus.h"

namespace wuguan {
namespace {

using Kind = PropertyPropertyType;

// In bar units for each Step, not for each second.
constexpr float kPinSpeed = 7;
constexpr int kRedGain = 20, kYellowGain = 10, kMissLoss = 10;
constexpr int kOffers = 6, kPurchases = 3;

auto BonusesOf(const PropertySpecialGuest& guest) {
  return PropertySpecialGuestBonusManager::Load().GetPro(guest.BonusGroup());
}

// Both tell the player what is short.
bool Owns(Kind kind, int amount) {
  const bool enough = DataManager().PropertyEnough(kind, amount);
  if (!enough) GameToolsSystem::Tip(kind);
  return enough;
}
bool Pay(Kind kind, int amount) { return Owns(kind, amount) && DataManager().DeductProperty(kind, amount); }

}  // namespace

DriveAwayBar::DriveAwayBar(float total, float redLength, float yellowLength)
    : drive(SaveSystem().LoadEvent().EventOneDriveDegree), total_(total) {
  // The centre keeps half a zone away from either end: a bar of 600 with a red zone of 100 allows
  // centres from -250 to 250.
  red = {Random::Range((redLength - total) / 2, (total - redLength) / 2), redLength};
  // One draw over the room on both sides of the red zone, since drawing again and again might never end.
  const float reach = (total - yellowLength) / 2;
  const float gap = (redLength + yellowLength) / 2 + 1;
  const float left = std::max(0.f, reach + red.centre - gap);
  const float right = std::max(0.f, reach - red.centre - gap);
  const float draw = Random::Range(0.f, left + right);
  // With a total of 600, a yellow length of 200 and a red zone of 100 centred on 0, reach is 200,
  // gap is 151 and each side has 49 of room. A draw of 20 gives the centre -180; a draw of 60
  // gives 200 - (60 - 49) = 189, whose left edge at 89 is clear of the red edge at 50.
  yellow = {left > 0 && draw <= left ? draw - reach : reach - (draw - left), yellowLength};
}

void DriveAwayBar::Step() {
  const float end = total_ / 2;
  pin = std::clamp(pin + (rightwards_ ? kPinSpeed : -kPinSpeed), -end, end);
  // The clamp puts the pin exactly on an end, so the exact comparison holds there and turns it
  // back.
  if (std::abs(pin) == end) rightwards_ = pin < 0;
}

int DriveAwayBar::Strike() {
  const int change = red.Holds(pin) ? kRedGain : yellow.Holds(pin) ? kYellowGain : -kMissLoss;
  drive = std::clamp(std::min(drive, EventSave::kFullDriveDegree) + change, 0, EventSave::kFullDriveDegree);
  SaveSystem().EventOne(drive);
  return change;
}

bool DriveAwayBar::Won() const { return drive == EventSave::kFullDriveDegree; }

int DiceWager::TurnsLeft() { return SaveSystem().LoadEvent().EventTwoRemindTime; }

int DiceWager::RaiseAmount() { return ExcelSystem::GetConstInt(ConstType::NormalEventTwoAddMoney); }

// Only checks that the next, higher bet could be covered, and takes nothing: with a step of 100
// and two raises made, 300 must be owned.
void DiceWager::Raise() {
  if (raises_ >= ExcelSystem::GetConstInt(ConstType::NormalEventTwoAddTime)) {
    GameToolsSystem::Tip(ExcelTextType::LackOverWeightTime);
  } else if (Owns(Kind::TongQian, Bet() + RaiseAmount())) {
    ++raises_;
  }
}

std::optional<DiceWager::Roll> DiceWager::Throw() {
  constexpr int kFaces = 6;
  if (Bet() == 0) GameToolsSystem::Tip(ExcelTextType::NoBet);
  if (Bet() == 0 || TurnsLeft() <= 0 || !Owns(Kind::TongQian, Bet())) return std::nullopt;
  // The roll keeps its own copy of the bet, because Bet() falls to 0 once the raises are cleared.
  const Roll roll{Random::Range(1, kFaces + 1), Random::Range(1, kFaces + 1), Bet()};
  raises_ = 0;
  if (roll.Won()) {
    // The stake was not taken beforehand, so a win adds the bet once and a loss deducts it once.
    DataManager().AddProperty(Kind::TongQian, roll.bet);
  } else {
    DataManager().DeductProperty(Kind::TongQian, roll.bet);
  }
  SaveSystem().EventTwo(TurnsLeft() - 1);
  return roll;
}

std::vector<PropertyType> PrizeWheel::Prizes(const PropertySpecialGuest& guest) {
  std::vector<PropertyType> prizes = SaveSystem().LoadEvent().TurnGoods;
  if (!prizes.empty()) return prizes;
  for (const auto* bonus : RandomSystem::GetItemList(BonusesOf(guest), kSectors))
    prizes.push_back(bonus->Stack());
  SaveSystem().EventThree(prizes);
  return prizes;
}

int PrizeWheel::SpinsLeft() { return SaveSystem().LoadEvent().EventThreeRemindTime; }

std::optional<int> PrizeWheel::Spin(const std::vector<PropertyType>& prizes) {
  if (SpinsLeft() <= 0 || prizes.empty() || !Pay(Kind::YuanBao, kPrice)) return std::nullopt;
  SaveSystem().EventThreeRemove();
  // Sectors count from 1 and the list from 0. The smaller of the two sizes keeps a short list from
  // being read past its end.
  const int sector = Random::Range(1, std::min<int>(kSectors, std::ssize(prizes)) + 1);
  DataManager().AddProperty(prizes[sector - 1]);
  return sector;
}

int CoinTapping::Tap() {
  constexpr float kShareOfBestManual = 0.05f;
  // The cast drops the fraction: a price of 1,010 pays 50, and one below 20 pays 0.
  const auto copper = static_cast<int>(kShareOfBestManual * GameQueries::GetMostExpensiveKongfu().Price);
  DataManager().AddProperty(Kind::TongQian, copper);
  return copper;
}

PropertyType AdvertGift::Gift(const PropertySpecialGuest& guest) {
  PropertyType gift = SaveSystem().LoadEvent().Reward;
  if (!gift.IsEmpty()) return gift;
  // If nothing can be drawn the gift stays empty, which the next call takes as not yet drawn.
  if (const auto* bonus = RandomSystem::GetItem(BonusesOf(guest))) gift = bonus->Stack();
  SaveSystem().EventFive(gift);
  return gift;
}

std::vector<PropertySellType> Pedlar::Offers(const PropertySpecialGuest& guest) {
  // The price that an offer is stored with, which is not the one that is asked.
  constexpr int kStoredCost = 10;
  // The optional tells a saved list that is empty from one that was never drawn.
  if (const auto saved = SaveSystem().LoadEvent().Goods) return *saved;
  std::vector<PropertySellType> offers;
  for (const auto* bonus : RandomSystem::GetItemList(BonusesOf(guest), kOffers)) {
    offers.push_back({bonus->PropertyID(), bonus->GetCount(), kStoredCost, Kind::YuanBao});
  }
  SaveSystem().EventSix(offers);
  return offers;
}

int Pedlar::PurchasesLeft() {
  const auto offers = SaveSystem().LoadEvent().Goods;
  // Six offers left allow 3 purchases, four allow 1 and three allow none. Fewer than three give a
  // negative number, which Buy refuses as well.
  return offers ? static_cast<int>(offers->size()) - (kOffers - kPurchases) : 0;
}

bool Pedlar::Buy(const PropertySellType& offer) {
  if (PurchasesLeft() <= 0 || !Pay(Kind::TongQian, kPrice)) return false;
  SaveSystem().EventSixRemove(offer);
  DataManager().AddProperty(offer.PropertyID, offer.Num);
  return true;
}

}  // namespace wuguan
