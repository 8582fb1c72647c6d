#include "disciples/master/ZhangMenRules.h"
#include "disciples/master/ZhangMenSystem.h"
#include "playtest/Steward.h"
#include "playtest/StewardKit.h"
#include "tables/skills/PropertySkillTalentLevel.h"
#include "tables/talents/PropertyTalent.h"
#include "tables/talents/PropertyTalentSchool.h"
#include "tables/talents/PropertyTalentTotalLevel.h"

namespace wuguan {

using namespace steward;

namespace {

// One step on the talent tree, taken in the slot's tree screen.
struct TalentStep {
  enum class Kind { None, RaiseTotal, Learn, Raise, Equip } kind = Kind::None;
  int slot = 0;  // from 0
  const PropertyTalent* talent = nullptr;
  bool wear = true;
};

int NextCost(const ZhangMenRules& rules, const PropertyTalent& talent) {
  const PropertySkillTalentLevel* next = ZhangMenRules::LevelRow(talent, rules.LevelOf(talent) + 1);
  return next ? next->GetLevelUpCostTalent() : std::numeric_limits<int>::max();
}

// A player opens the tiers first, fills the open slots, and puts what is left into the talents worn.
TalentStep NextTalentStep() {
  ZhangMenSystem master;
  const ZhangMenRules rules(master);
  const PropertyTalentSchool* school = master.GetTalentType();
  if (!school) return {};
  const int points = master.GetRemindedTalentPoint();
  const auto& totals = PropertyTalentTotalLevelManager::Load();
  const int total = master.TotalLevel();
  if (total < totals.Count() && totals.GetNeedPoint(master.GetZhangMenData().TalentLevel) <= points)
    return {TalentStep::Kind::RaiseTotal};

  const std::vector<const PropertyTalent*> worn = master.GetTalents();
  int empty = -1;
  for (int slot = 0; slot < ZhangMenRules::OpenSlots() && slot < std::ssize(worn); ++slot) {
    if (!worn[slot]) {
      empty = slot;
      break;
    }
  }
  const auto tiers = PropertyTalentManager::Load().GetTalents(school->ID());
  if (empty >= 0) {
    // The highest tier open is the strongest.
    for (auto tier = tiers.rbegin(); tier != tiers.rend(); ++tier) {
      if (tier->first > total) continue;
      for (const PropertyTalent* talent : tier->second) {
        if (master.IsUsing(talent->ID())) continue;
        if (rules.LevelOf(*talent) > 0) return {TalentStep::Kind::Equip, empty, talent};
        if (NextCost(rules, *talent) <= points) return {TalentStep::Kind::Learn, empty, talent};
      }
    }
  }
  // The stage may ask for a new talent while every slot is full.
  if (StageAsks(TaskType::TalentGet)) {
    for (const auto& [tier, talents] : tiers) {
      if (tier > total) break;
      for (const PropertyTalent* talent : talents) {
        if (rules.LevelOf(*talent) == 0 && NextCost(rules, *talent) <= points)
          return {TalentStep::Kind::Learn, 0, talent, false};
      }
    }
  }
  const PropertyTalent* cheapest = nullptr;
  for (const PropertyTalent* talent : worn) {
    if (talent && (!cheapest || NextCost(rules, *talent) < NextCost(rules, *cheapest))) cheapest = talent;
  }
  if (cheapest && NextCost(rules, *cheapest) <= points) return {TalentStep::Kind::Raise, 0, cheapest};
  return {};
}

}  // namespace

void Steward::LearnTalents() {
  using Kind = TalentStep::Kind;
  for (int step = 0; step < kMostTaps; ++step) {
    const TalentStep next = NextTalentStep();
    if (next.kind == Kind::None) return;
    ReturnToMainHall();
    const std::string slot = fmt::format("Ept_ZhangMenTalent{}", next.slot + 1);
    if (!hands_.TapInTurn({"UIMainPanel/Btn_ZhangMen", slot})) return;
    if (next.kind == Kind::RaiseTotal) {
      if (!hands_.Tap("ZhangMenTalentPanel/Btn_Update")) return;
      continue;
    }
    if (!hands_.TapCard("ZhangMenTalentPanel/TalentList", "Ept_Talent", next.talent->Name())) return;
    if (next.kind != Kind::Equip && !hands_.Tap("ZhangMenTalentUpdatePanel/Btn_Update")) return;
    // A talent just learnt is worn in the slot whose tree it was learnt from.
    if (next.kind != Kind::Raise && next.wear && !hands_.Tap("ZhangMenTalentUpdatePanel/Btn_Using")) return;
  }
}

}  // namespace wuguan
