/*
 * Compares each red dot's state with what the game's rules say at this moment. AuditDots walks the
 * trees under each root and passes over dots still waiting for evaluation. A lit dot goes to
 * ActionBehind, which finds the probe for its button in the Actions table or falls back on the
 * dot's refresh condition; a dark dot is held to that condition directly. Where state and answer
 * differ, a DotOffence is recorded, so an empty result means that no examined dot disagreed.
 */
#include "playtest/DotAudit.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>

#include "combat/equipment/Wardrobe.h"
#include "combat/forge/IdleMining.h"
#include "combat/ladder/DailyLadder.h"
#include "disciples/growth/DiscipleGrowth.h"
#include "disciples/master/ZhangMenRules.h"
#include "disciples/roster/Disciple.h"
#include "hall/facilities/CopperPrice.h"
#include "hall/manuals/ManualShop.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/seams/LiveRoster.h"
#include "progress/reddots/RedPointConditions.h"
#include "progress/reddots/RedPointTreeSystem.h"
#include "tables/facilities/PropertyKungfu.h"

namespace wuguan {
namespace {

using Detail = RedPointTreeDetailType;

// Asks the rule that the dot's button obeys whether it would go through. `nth` is the place within a run of
// numbered dots; `disciple` is set for the dots of one disciple.
using Probe = std::function<bool(int nth, Disciple* disciple)>;

// Covers a run of `count` consecutive detail values starting at `first`. The numbered details must
// therefore stay adjacent and in order in their enum, or a probe would be asked about the wrong
// slot.
struct Action {
  Detail first;
  int count;
  Probe probe;
};

// The slot is cast straight to an equipment type, so the numbered dots must follow the order of
// that enum. A missing disciple ends the test before anything is dereferenced.
bool Equippable(int slot, Disciple* disciple) {
  const auto kind = static_cast<EquipmentType>(slot);
  return disciple && disciple->GetEquipment(kind).Empty() && !Wardrobe(*disciple).Candidates(kind).empty();
}

// True when the slot is open and empty and some unlocked talent is not in use yet. The size is
// tested before the slot is read, because the number of open slots comes from a separate rule and
// need not match the list.
bool TalentFitsSlot(int slot) {
  ZhangMenSystem master;
  const auto& slots = master.GetZhangMenData().UsingTalents;
  return slot < ZhangMenRules::OpenSlots() && slot < std::ssize(slots) &&
         slots[slot] == ZhangMenSystem::kEmptySlot &&
         std::ranges::any_of(master.GetZhangMenData().UnlockTalents,
                             [&](const Skill& talent) { return !master.IsUsing(talent.SkillID); });
}

bool PointsBuySomething() {
  ZhangMenSystem master;
  return ZhangMenRules(master).CanSpendPoints();
}

// One manual is enough, but it must meet all three conditions itself: an unlocked manual that
// costs too much and an affordable one still locked do not add up to a lit dot.
bool ManualForSale() {
  return std::ranges::any_of(PropertyKungfuManager::Load().Rows(), [](const PropertyKungfu& manual) {
    const CopperPrice price = CopperPrice::Of(manual);
    return !ManualShop::Owned(manual) && price.Unlocked() && price.Affordable();
  });
}

bool DiggerReady() {
  const IRanger* digger = RangerSystem::Instance().GetRanger(RangerId::HuZhenHai);
  return digger && digger->OnWorking() && digger->GetSkillNum() > 0;
}

// The dots whose button has a rule of its own to ask. The others are held to their condition, which is
// that rule.
const std::vector<Action>& Actions() {
  // Built on the first call and kept. The probes capture nothing and look up the game's state when
  // they run, so the same table serves later audits.
  static const std::vector<Action> actions = {
      {Detail::DiscipleUpdate, 1,
       [](int, Disciple* disciple) { return disciple && DiscipleGrowth::CanBuyLevel(*disciple); }},
      {Detail::DiscipleBreak, 1,
       [](int, Disciple* disciple) { return disciple && DiscipleGrowth::CanBuyRealm(*disciple); }},
      {Detail::DiscipleEquipment1, DiscipleData::kSlots, Equippable},
      {Detail::ZhangMenTalent1, ZhangMenSystem::kSlots,
       [](int slot, Disciple*) { return TalentFitsSlot(slot); }},
      {Detail::ZhangMenTalentPoint, 1, [](int, Disciple*) { return PointsBuySomething(); }},
      {Detail::DailyChallenge, 1, [](int, Disciple*) { return !DailyLadder::ChallengeRefusal(); }},
      {Detail::DailyChallengeFinalReward, 1,
       [](int, Disciple*) { return DailyLadder::Cleared() && !DailyLadder::FinalRewardClaimed(); }},
      {Detail::HangUpMine, 1, [](int, Disciple*) { return IdleMining::Current().HasOre(); }},
      {Detail::MineGame, 1, [](int, Disciple*) { return DiggerReady(); }},
      {Detail::BuyKongfu, 1, [](int, Disciple*) { return ManualForSale(); }},
  };
  return actions;
}

bool ActionBehind(const RedPointPath& path, const std::string& id) {
  const auto detail = RedPointTreeTypeSearch::DetailAt(path);
  // Whatever its rule says, a screen that the gate refuses offers nothing.
  if (!detail || RedPointConditions::Locked(path)) return false;
  // Only in the disciple tree is the id looked up as a disciple; elsewhere it may belong to a
  // ranger. The probes of disciple dots answer false when none is found.
  const bool ofDisciple = path.front() == static_cast<int>(RedPointTreeType::Disciple);
  Disciple* disciple = ofDisciple ? LiveRoster::FindDisciple(id) : nullptr;
  for (const Action& action : Actions()) {
    // The distance from the start of the run is the slot number. The third equipment dot gives 2
    // and reaches Equippable(2), while a negative distance or one of `count` or more belongs to
    // another entry.
    const int nth = static_cast<int>(*detail) - static_cast<int>(action.first);
    if (nth >= 0 && nth < action.count) return action.probe(nth, disciple);
  }
  // Without a probe, a lit dot offends only when its own condition no longer holds.
  return RedPointConditions::GetRefresh(path, id);
}

}  // namespace

// An offence with path "[3,1]" and id "12" that is dark reads "[3,1] of 12 is dark, though it
// should be lit". An empty id drops the " of " part.
std::string DotOffence::Describe() const {
  return fmt::format("{}{}{} {}", path, id.empty() ? "" : " of ", id,
                     lit ? "is lit with nothing to do" : "is dark, though it should be lit");
}

std::vector<DotOffence> AuditDots() {
  RedPointTreeSystem& dots = RedPointTreeSystem::Instance();
  std::vector<DotOffence> offences;
  // Counts through the root types by number, so MenuPanel has to remain the highest of them for
  // the walk to reach all roots. Numbers without a tree are skipped.
  for (int root = 0; root <= static_cast<int>(RedPointTreeType::MenuPanel); ++root) {
    RedPointTree* top = dots.HasPoint({root});
    if (!top) continue;
    std::vector<RedPointTree*> conditions;
    top->GetAllUnderChild(conditions);
    for (const RedPointTree* node : conditions) {
      // A dot whose turn has not come is not yet wrong.
      if (dots.Waiting(node->Path, node->MultID)) continue;
      const bool lit = node->Lit();
      // The two directions ask different questions. A dark dot is not an offence merely because
      // its button would work; its condition must hold as well.
      const bool due = lit ? ActionBehind(node->Path, node->MultID)
                           : RedPointConditions::GetRefresh(node->Path, node->MultID);
      if (lit != due) offences.push_back({RedPointTreeTypeSearch::GetPathStr(node->Path), node->MultID, lit});
    }
  }
  return offences;
}

}  // namespace wuguan
