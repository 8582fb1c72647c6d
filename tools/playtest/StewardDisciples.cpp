/*
 * Plays the chores that concern disciples, their skills and their insight cards by tapping the
 * game's own buttons. The methods read the game's data to decide whether a chore is worth
 * starting, then work through the panels by control name, and most give up quietly as soon as a
 * tap fails. Training runs as one chain for the disciples in the formation: breakthrough, then
 * equipment, then each skill slot. Since a tap leaves the view on some panel, steps that open a
 * disciple's page within a loop go back to the main hall first.
 */
#include "playtest/Steward.h"

#include "combat/equipment/Wardrobe.h"
#include "combat/formation/Formation.h"
#include "combat/insight/ZhenyiQueue.h"
#include "combat/insight/ZhenyiShop.h"
#include "combat/skills/SkillRoulette.h"
#include "combat/skills/SkillTraining.h"
#include "disciples/recruiting/Recruiting.h"
#include "disciples/roster/Disciple.h"
#include "frame/data/GameQueries.h"
#include "playtest/StewardKit.h"
#include "tables/insight/PropertyZhenYiShop.h"
#include "tables/skills/PropertySkillTalentLevel.h"

namespace wuguan {

using namespace steward;

namespace {

constexpr int kIngotsKept = 500;

}  // namespace

void Steward::Recruit() {
  // Both conditions are settled before the first tap, so the recruiting panels are not opened for
  // a test that could not be finished.
  if (Recruiting::Trainees() < Recruiting::TraineesNeeded() || !Recruiting::HasFreeSeat()) return;
  if (!hands_.TapInTurn({"Btn_StoriesAndThings", "Btn_DiscipleTrans", "Btn_DiscipleTest"})) return;
  for (const std::string_view step : {"DiscipleUpdateTipPanel/Btn_Test", "DiscipleTestPanel/Btn_Confirm",
                                      "Ept_Profession", "DiscipleCharacterPanel/Btn_Confirm"}) {
    play_.Until(step);
    hands_.Tap(step);
  }
}

void Steward::LevelDisciples() {
  const std::vector<Disciple*> disciples = DataManager().GetDisciple();
  if (disciples.empty()) return;
  const Formation formation = Formation::InUse();
  // False sorts before true, so members of the formation come first and the lowest level decides
  // among them: a fielded disciple at level 9 gives (false, 9) and beats a benched one at level 2,
  // (true, 2). The check for an empty roster above keeps the iterator valid.
  const auto neediest = std::ranges::min_element(disciples, {}, [&formation](const Disciple* disciple) {
    return std::pair(!formation.Holds(disciple->ID()), disciple->Level());
  });
  if (!OpenDisciple(**neediest) || !hands_.Tap("Btn_Upgrade")) return;
  const auto experience = [] { return DataManager().GetPropertyNum(PropertyPropertyType::DiZiJingYan); };
  // Goes on until a tap no longer spends experience. With 100 falling to 60 and then 20, a third
  // tap that leaves 20 ends the loop. Starting from -1 lets the first pass run even at zero
  // experience.
  for (int before = -1; before != experience();) {
    before = experience();
    hands_.Tap("Btn_Update");
  }
}

void Steward::TrainDisciples() {
  const Formation formation = Formation::InUse();
  for (Disciple* disciple : DataManager().GetDisciple()) {
    if (!formation.Holds(disciple->ID())) continue;
    // Comes before the skills because the slot count below is read from the realm, so a slot
    // opened by a breakthrough is trained in the same round.
    BreakThrough(*disciple);
    Dress(*disciple);
    for (int slot = 0; slot < GameQueries::GetSkillPositionNum(disciple->Realm()); ++slot)
      TrainSkill(*disciple, slot);
  }
}

void Steward::BreakThrough(const Disciple& disciple) {
  ReturnToMainHall();
  if (OpenDisciple(disciple) && play_.Find("Btn_Break/Img_RedPoint"))
    hands_.TapInTurn({"Btn_Break", "JingJieUpdatePanel/Btn_Update"});
}

void Steward::Dress(Disciple& disciple) {
  constexpr std::pair<std::string_view, EquipmentType> kSlots[] = {{"Btn_Weapon", EquipmentType::WuQi},
                                                                   {"Btn_Clothe", EquipmentType::YiFu},
                                                                   {"Btn_Shoe", EquipmentType::XieZi}};
  for (const auto& [button, slot] : kSlots) {
    // The list offers the strongest first, the other disciples' pieces among them.
    const std::vector<Equipment> candidates = Wardrobe(disciple).Candidates(slot);
    // Given that order, the first piece without a wearer is the strongest free one, and nobody is
    // stripped to dress another.
    const auto spare = std::ranges::find_if(candidates, [](const Equipment& piece) { return !piece.Wearer; });
    const PropertyEquipmentType worn = disciple.GetEquipment(slot);
    // A spare must be strictly stronger: against a worn piece of power 40, another 40 is passed
    // over and 41 is put on. An empty slot takes any spare.
    if (spare == candidates.end() || (!worn.Empty() && Wardrobe::Power(spare->Type) <= Wardrobe::Power(worn)))
      continue;
    ReturnToMainHall();
    // The position counts from 1 over the whole list, worn pieces included: if the first two have
    // wearers and the third is free, the button is Btn_Wear:3.
    const std::string wear =
        fmt::format("ChangeEquipmentPanel/Content/Btn_Wear:{}", spare - candidates.begin() + 1);
    if (OpenDisciple(disciple) && hands_.Tap(button) && hands_.ScrollTo(wear)) hands_.Tap(wear);
  }
}

void Steward::TrainSkill(Disciple& disciple, int slot) {
  const int points = DataManager().GetPropertyNum(PropertyPropertyType::WuXueDian);
  const SkillTraining training(disciple, slot);
  const PropertySkillTalentLevel* next = training.Learnt() ? training.NextLevel() : nullptr;
  // A learnt skill stops here at its last level or when the next costs more than the points held;
  // an unlearnt one is measured against the roulette's price. A cost equal to the points passes.
  if (training.Learnt() ? !next || next->GetLevelUpCostSkill() > points : SkillRoulette::Price() > points)
    return;
  ReturnToMainHall();
  if (!OpenDisciple(disciple) || !hands_.Tap(fmt::format("Ept_Skill{}", slot + 1))) return;
  if (training.Learnt()) {
    hands_.Tap("SkillUpdatePanel/Btn_Upgrade");
    return;
  }
  if (!hands_.Tap("SkillGetPanel/Btn_Learn")) return;
  play_.Wait(kSecondsToSpin);
  hands_.Tap("SkillGetPanel/Btn_Confirm");
}

void Steward::LearnSkill() {
  if (!StageAsks(TaskType::DiscipleLearnSkill)) return;
  // With every open slot filled, a skill is forgotten to make room for a new one.
  const Disciple* furthest = std::ranges::max(DataManager().GetDisciple(), {}, &Disciple::Realm);
  if (!OpenDisciple(*furthest) || !hands_.Tap("Ept_Skill1")) return;
  // This tap succeeds only when the first slot offers a skill to forget. The page is then opened
  // anew to reach the learning panel; with nothing to forget, the code goes straight on to
  // learning.
  if (hands_.Tap("SkillUpdatePanel/Btn_Forget")) {
    hands_.BackToHall();
    if (!OpenDisciple(*furthest) || !hands_.Tap("Ept_Skill1")) return;
  }
  if (!hands_.Tap("SkillGetPanel/Btn_Learn")) return;
  play_.Wait(kSecondsToSpin);
  hands_.Tap("SkillGetPanel/Btn_Confirm");
}

void Steward::BuyInsight() {
  if (FollowTask(TaskType::BuyZhenYi)) hands_.TapInTurn({"MysteryMenPanel/Btn_Buy", "Btn_Exchange"});
  // Runs whether or not the task could be followed, so that the next step starts from the hall.
  hands_.BackToHall();
  if (FollowTask(TaskType::DrawZhenYi) && hands_.Tap("Btn_DrawOnce")) play_.Wait(kSecondsToSpin);
  hands_.BackToHall();
  // The ingots earned in play go on draws, less what a bigger bag may cost.
  if (Ingots() >= ZhenyiShop::kTenPrice + kIngotsKept) {
    ReturnToMainHall();
    if (hands_.TapInTurn(
            {"Btn_InsideDoor", "TownPanel/Btn_MysteryMen", "MysteryMenPanel/Btn_Draw", "Btn_DrawTen"}))
      play_.Wait(kSecondsToSpin);
    hands_.BackToHall();
  }
  // Cards are where the copper goes that the facilities leave.
  const auto offers = ZhenyiShop::Offers();
  // Gives the index of the dearest offer that leaves the reserve untouched, or -1. With 300 to
  // spare and prices of 200, 500, 300 and 300 it gives 2, the first of the equals, and the button
  // below becomes Btn_Buy:3.
  const auto dearest = [&offers] {
    int best = -1;
    for (int place = 0; place < std::min<int>(std::ssize(offers), ZhenyiShop::kOffers); ++place) {
      const PropertyZhenYiShop* offer = offers[place];
      // The stall is priced in copper.
      if (offer->GetCost() > Copper() - Reserve()) continue;
      if (best < 0 || offer->GetCost() > offers[best]->GetCost()) best = place;
    }
    return best;
  };
  const int place = dearest();
  if (place < 0 || !hands_.TapInTurn({"Btn_InsideDoor", "TownPanel/Btn_MysteryMen"})) return;
  const std::string card = fmt::format("MysteryMenPanel/Shelves/Btn_Buy:{}", place + 1);
  if (hands_.ScrollTo(card)) hands_.TapInTurn({card, "ZhenYiExchangePanel/Btn_Exchange"});
}

void Steward::ReadInsight() {
  const Formation formation = Formation::InUse();
  for (Disciple* disciple : DataManager().GetDisciple()) {
    if (!formation.Holds(disciple->ID())) continue;
    const ZhenyiQueue queue(*disciple);
    for (int slot = 0; slot < ZhenyiQueue::OpenSlots(); ++slot) {
      const ZhenyiLearnType state = queue.StateOf(slot);
      // Read afresh for each slot, since filling an earlier one can change what is left.
      const bool owned = !DataManager().GetZhenyis().empty();
      // Only a finished slot, or one waiting for a card while some card is owned, is worth
      // opening.
      if (state != ZhenyiLearnType::Finish && !(state == ZhenyiLearnType::Add && owned)) continue;
      ReturnToMainHall();
      // A failed tap gives up this disciple's remaining slots, and the next disciple still gets a
      // turn.
      if (!OpenDisciple(*disciple) ||
          !hands_.TapInTurn({"Btn_ZhenYis", fmt::format("ZhenyiPanel/Btn_Slot:{}", slot + 1)}))
        break;
      // The read button serves a finished slot; where it cannot be tapped, the tap falls to
      // choosing a card.
      if (!hands_.Tap("ZhenyiLearnPanel/Btn_Read")) hands_.Tap("AddZhenyiLearnPanel/Ept_ZhenyiChoice");
    }
  }
}

}  // namespace wuguan
