/*
 * Holds the rules of a chase as separate steps: Begin checks and takes the token, Draw rolls the
 * result, TakeDroppedMoney pays and End brings the guest and the tip. Draw itself pays nothing, so
 * the caller must act on its outcome.
 */
#include "hall/chase/Chase.h"

#include "frame/data/DataManager.h"
#include "frame/ui/GameToolsSystem.h"
#include "hall/drops/DropSystem.h"
#include "hall/guests/PeopleSystem.h"
#include "hall/guests/Trans_OutDoorArea.h"
#include "tables/ExcelSystem.h"
#include "tables/RandomSystem.h"

namespace wuguan {
namespace {

constexpr int kTooMuchGarbage = 10;

bool Passes(ConstType percent) { return RandomSystem::RandomRange(ExcelSystem::GetConstFloat(percent)); }

}  // namespace

Chase::Start Chase::Begin() {
  if (Trans_OutDoorArea::Instance().LineOverLoad()) return Start::Refused;
  // Nine pieces still let a chase begin; the tenth stops it.
  if (DropSystem::Instance().GetGarbagePointNum() >= kTooMuchGarbage) {
    GameToolsSystem::Tip(ExcelTextType::OverGarbage);
    return Start::Refused;
  }
  // The token is taken last, so a refusal above costs nothing.
  if (DataManager().DeductProperty(PropertyPropertyType::XingXiaLing, 1)) return Start::Begun;
  GameToolsSystem::Tip(ExcelTextType::LackRangerPower);
  return Start::NoToken;
}

Chase::Outcome Chase::Draw() {
  const bool caught = Passes(ConstType::ChaseSuccessPro);
  // Money is rolled for only after a catch: chances of 60% and 50% would drop it in 30% of chases.
  return {caught, caught && Passes(ConstType::ChaseSuccessMoneyPro)};
}

int Chase::TakeDroppedMoney() {
  // The reward follows the dearest kongfu's price, and the amount is returned so that the caller
  // can show it.
  const int amount = GameToolsSystem::GetMostExpensiveKongfu().Price;
  DataManager().AddProperty(PropertyPropertyType::TongQian, amount);
  return amount;
}

void Chase::End(bool caught) {
  if (caught) PeopleSystem::Instance().MakePeople(PeopleType::NormalGuest);
  GameToolsSystem::Tip(caught ? ExcelTextType::ChaseSuccess : ExcelTextType::ChaseFail, caught);
}

}  // namespace wuguan
