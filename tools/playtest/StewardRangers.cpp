#include "playtest/Steward.h"

#include "hall/rangers/IRanger.h"
#include "hall/rangers/RangerSystem.h"
#include "playtest/StewardKit.h"
#include "tables/rangers/PropertyXiaKe.h"

namespace wuguan {

using namespace steward;

void Steward::HireRanger() {
  // The menu lists those not hired yet, by the reputation that they ask for.
  std::vector<const PropertyXiaKe*> unhired;
  for (int place = 0; const PropertyXiaKe* ranger = PropertyXiaKeManager::Load().At(place); ++place) {
    if (!RangerSystem::Instance().GetRanger(ranger->GetID())) unhired.push_back(ranger);
  }
  std::ranges::stable_sort(unhired, {}, &PropertyXiaKe::GetUnlockHonor);
  const auto wanted = [&]() -> std::ptrdiff_t {
    if (unhired.empty()) return -1;
    if (StageAsks(TaskType::BuyRanger)) return 0;
    // The dig game needs its digger.
    if (StageAsks(TaskType::MineGame)) {
      const auto digger = std::ranges::find_if(unhired, [](const PropertyXiaKe* ranger) {
        return ranger->GetID() == static_cast<int>(RangerId::HuZhenHai);
      });
      if (digger != unhired.end()) return digger - unhired.begin();
    }
    // Unasked, a ranger is hired with what the facilities on sale leave.
    const PropertyXiaKe& first = *unhired.front();
    const bool spare = first.GetUnlockHonor() <= DataManager().GetReputation() &&
                       first.GetUnlockCost() <= Copper() - Reserve();
    return spare ? 0 : -1;
  }();
  if (wanted < 0 || unhired[wanted]->GetUnlockCost() > Copper()) return;
  const std::string card = fmt::format("Ept_Ranger:{}/Btn_Buy", wanted + 1);
  if (hands_.TapInTurn({"Btn_BuildingMenu", "MenuPanel/Btn_Ranger"}) && hands_.ScrollTo(card))
    hands_.Tap(card);
}

void Steward::PayRangers() {
  for (const IRanger* ranger : DataManager().GetRangers()) {
    if (ranger->Data().PaidSalary || ranger->GetSalary(false) > Copper()) continue;
    // Rangers wait for their day's pay in the tiger hall, and do nothing until they have it.
    ReturnToMainHall();
    const std::string walker = fmt::format("Ranger{}/Btn_Click", ranger->GetPropertyXiaKe().GetID());
    if (hands_.TapInTurn({"UIMainPanel/Btn_Down", walker})) hands_.Tap("RangerDetailPanel/Btn_Pay");
  }
}

void Steward::TalkToRanger() {
  if (DataManager().GetRangers().empty() || !FollowTask(TaskType::RangerTalk)) return;
  hands_.TapInTurn({"Btn_Pay", "Btn_Conversation"});
  play_.Wait(kSecondsToRead);
  hands_.Tap("Btn_One");
}

void Steward::GiveRangerAGift() {
  if (!FollowTask(TaskType::RangerGift)) return;
  hands_.TapInTurn({"Btn_Pay", "Btn_Gift"});
  for (const char* gift : {"Ept_Gift1/Button", "Ept_Gift2/Button", "Ept_Gift3/Button", "Ept_Gift4/Button"})
    hands_.Tap(gift);
}

}  // namespace wuguan
