/*
 * Decides whether a red dot is lit. GetRefresh turns a path into its detail, refuses it while its
 * root is locked, and looks for the entry of kConditions whose run of numbers holds the detail.
 * That entry's test gets the position within the run and the id of a disciple or ranger. The
 * constructors of Condition fit four kinds of function to this one signature, so a test takes just
 * the arguments it needs.
 */
#include "progress/reddots/RedPointConditions.h"

#include <algorithm>
#include <ranges>

#include "combat/equipment/EquipmentForge.h"
#include "combat/forge/Casting.h"
#include "combat/ladder/DailyLadder.h"
#include "combat/skills/SkillRoulette.h"
#include "disciples/growth/DiscipleGrowth.h"
#include "disciples/master/ZhangMenRules.h"
#include "disciples/master/ZhangMenSystem.h"
#include "disciples/roster/DiscipleSystem.h"
#include "frame/data/DataManager.h"
#include "frame/data/GameQueries.h"
#include "frame/kit/TimerSystem.h"
#include "frame/ui/PanelKit.h"
#include "hall/facilities/FacilityShop.h"
#include "hall/rangers/RangerSystem.h"
#include "persistence/SaveSystem.h"
#include "tables/ExcelSystem.h"
#include "tables/equipment/PropertyEquipmentFrom.h"
#include "tables/facilities/PropertyKungfu.h"
#include "tables/facilities/PropertySheShiCangJingGe.h"
#include "tables/facilities/PropertySheShiSuShe.h"
#include "tables/facilities/PropertySheShiWuGuan.h"
#include "tables/facilities/PropertySheShiZuShiCi.h"
#include "tables/ladder/PropertyQiecuoLevel.h"
#include "tables/rangers/PropertyIntamacy.h"
#include "tables/rangers/PropertyXiaKe.h"
#include "tables/rangers/PropertyXiakeGift.h"
#include "tables/reputation/PropertyHonorLevel.h"
#include "tables/shop/PropertyZhanLingLevel.h"
#include "tables/tasks/PropertyDailyTaskBox.h"
#include "tables/tasks/PropertyWeeklyTaskBox.h"
#include "tables/temple/PropertyWine.h"

namespace wuguan {
namespace {

using Detail = RedPointTreeDetailType;
using Kind = PropertyPropertyType;
using std::ranges::all_of;
using std::ranges::any_of;

// Both prices are compared with the YuanBao held. With 50 the test for one draw passes and the
// test for ten fails; ten together cost as much as nine single ones.
constexpr int kOneDrawPrice = 20;
constexpr int kTenDrawPrice = 180;

int Owned(Kind kind) { return DataManager().GetPropertyNum(kind); }
bool Owns(const std::string& itemId) { return DataManager().GetPropertyNum(itemId) > 0; }

template <class List, class Value>
bool Holds(const List& list, const Value& value) {
  return std::ranges::find(list, value) != list.end();
}

// Tasks and the pass.

bool AnyClaimable(const std::vector<Task>& tasks) {
  // Fulfil means done but not collected. A task in the state Got no longer lights anything.
  return any_of(tasks, [](const Task& task) { return task.Data.TaskState == TaskState::Fulfil; });
}

// An index outside the list gives false, so a table with more rows than the save has flags neither
// lights a dot nor reads past the end. The range is tested before the element is read.
bool Unclaimed(const std::vector<bool>& claimed, int index) {
  return index >= 0 && index < std::ssize(claimed) && !claimed[index];
}

// Serves the daily and the weekly chests: kPoints is the currency that opens them, and kOpened
// points to the list of flags in TaskSave.
template <class Chests, Kind kPoints, auto kOpened>
bool ChestReached() {
  const TaskSave save = SaveSystem().LoadTask();
  return any_of(Chests::Load().Rows(), [&](const auto& chest) {
    // Chest ids count from 1 and the flags from 0, so chest 3 reads flag 2. Points equal to the
    // chest's threshold are enough.
    return Owned(kPoints) >= chest.GetJiFen() && Unclaimed(save.*kOpened, chest.GetID() - 1);
  });
}

bool PassRewardWaits() {
  const int reached = PropertyZhanLingLevelManager::Load().GetLevel(Owned(Kind::ZhanLingJiFen)).Level;
  const TaskSave save = SaveSystem().LoadTask();
  // Index 0 stands for level 1, so a reached level of 3 looks at the flags 0, 1 and 2.
  for (int level = 0; level < reached; ++level) {
    if (Unclaimed(save.ZhanLingReward1, level)) return true;
    // The second row of rewards counts only once the pass is bought. Without this test its
    // unclaimed flags would keep the dot lit for a player who cannot collect them.
    if (save.BuyZhanLing && Unclaimed(save.ZhanLingReward2, level)) return true;
  }
  return false;
}

bool StageTaskWaits() {
  const std::vector<Task> tasks = *SaveSystem().LoadTask().WuGuanTask;
  const auto claimed = [](const Task& task) { return task.Data.TaskState == TaskState::Got; };
  // The dot is lit by one claimable task, and also when every task has been claimed. Since all_of
  // is true for an empty list, the list is first checked to hold something.
  return !tasks.empty() && (AnyClaimable(tasks) || all_of(tasks, claimed));
}

// The master and the disciples. Slots count from 0.

bool TalentSlotIdle(int slot) {
  const ZhangMenSystem master;
  const std::vector<int>& slots = master.GetZhangMenData().UsingTalents;
  // Reputation sets how many slots are open: with 2 open, slots 0 and 1 pass. There must also be
  // an idle talent to put in, and the size is checked before the slot is read.
  return slot < PropertyHonorLevelManager::Load().GetTalentPosition(Owned(Kind::WuGuanShengWang)) &&
         master.HasIdleTalent() && slot < std::ssize(slots) && slots[slot] == ZhangMenSystem::kEmptySlot;
}

bool TravellerWaits() {
  return any_of(DataManager().GetDisciple(), [](const Disciple* disciple) {
    return disciple->YLState() == Disciple::YouLiState::Waiting;
  });
}

bool TraineesEnough() {
  return SaveSystem().LoadDisciple().FristDiscipleNum >=
         ExcelSystem::GetConstInt(ConstType::Disciple1To2Target);
}

// Not at the top level, which no experience passes.
bool CanLevelUp(const Disciple& disciple, int) { return DiscipleGrowth::CanBuyLevel(disciple); }

bool CanBreakThrough(const Disciple& disciple, int) { return DiscipleGrowth::CanBuyRealm(disciple); }

bool CanWear(const Disciple& disciple, int slot) {
  // The position in the run is used as the EquipmentType itself, so the numbered details have to
  // follow the order of that enum.
  const auto kind = static_cast<EquipmentType>(slot);
  return disciple.GetEquipment(kind).Empty() &&
         any_of(SaveSystem().LiveProperty().EquipmentTypes,
                [kind](const auto& piece) { return piece.GetEquipmentType() == kind; });
}

// The spin of the slot's draw is paid for already, or can be.
bool CanLearnSkill(const Disciple& disciple, int slot) {
  const DiscipleData& record = disciple.GetData();
  // The realm sets how many slots are open. The number of open slots is tested first, so a closed
  // slot is refused before its records are read.
  return slot < GameQueries::GetSkillPositionNum(disciple.Realm()) && record.Skills[slot].Empty() &&
         (record.SkillRandoms[slot].GetPosition() || Owned(Kind::WuXueDian) >= SkillRoulette::Price());
}

bool InsightSlotWaits(const Disciple& disciple, int slot) {
  // ZhenYiPosition is the number of open slots, so with 4 of them slot 4 is already refused.
  if (slot >= SaveSystem().LoadOthers().ZhenYiPosition) return false;
  const std::vector<ZhenyiLearn>& queue = disciple.GetData().ZhenyiLearns;
  // The queue can be shorter than the number of open slots. A slot beyond its end is free, and
  // calls for attention only if there is something to learn.
  if (slot >= std::ssize(queue)) return !DataManager().GetZhenyis().empty();
  const ZhenyiLearnType state = queue[slot].GetZhenyiLearnType();
  return state == ZhenyiLearnType::Finish || state == ZhenyiLearnType::Add;
}

// Rangers.

bool GiftOwned(const RangerData& ranger) {
  // One owned gift out of those listed for this ranger is enough.
  return any_of(PropertyXiakeGiftManager::Load().GetXiakeType(ranger.ID),
                [](const PropertyXiakeGift* gift) { return Owns(gift->GiftID()); });
}

// Unpaid, and the copper is there to pay.
bool SalaryDue(const RangerData& ranger) {
  // The save keeps ranger ids as encoded text, while RangerSystem looks them up by number, so the
  // id is decoded first.
  const IRanger* live = RangerSystem::Instance().GetRanger(DataEncryptManager::StringToIntDecoder(ranger.ID));
  // The pointer is tested before the salary is asked for, so a ranger not found there lights
  // nothing.
  return !ranger.PaidSalary && live && Owned(Kind::TongQian) >= live->GetSalary(false);
}

bool StoryUnread(const RangerData& ranger) {
  const IRanger* live = RangerSystem::Instance().GetRanger(DataEncryptManager::StringToIntDecoder(ranger.ID));
  // A ranger who is not found has 0 open stories, which makes the range below empty and the result
  // false.
  const int open = live ? PropertyIntamacyManager::Load().GetStoryLevel(live->GetLevel()).StoryLevel : 0;
  // Stories count from 1. With 3 open, the numbers 1, 2 and 3 are looked up, and one missing from
  // StoryIngotGet lights the dot.
  return any_of(std::views::iota(1, open + 1),
                [&](int story) { return !Holds(ranger.StoryIngotGet, story); });
}

// The ladder, the forge and the temple.

bool LadderBeaten(const FuBenSave& save) {
  // The stored level is the next one to fight, so the ladder is beaten when it passes the last
  // row: with 30 rows, at 31.
  return save.DailyChallengeLever > PropertyQiecuoLevelManager::Load().Count();
}

bool LadderRewardWaits() {
  const FuBenSave save = SaveSystem().LoadFuBen();
  return LadderBeaten(save) && !save.DailyChallengeReward;
}

// A challenge would start: a full formation, a token, and a level left.
bool LadderOpen() { return !DailyLadder::ChallengeRefusal(); }

bool HaulWaits() {
  // The time has to exceed one roll; at exactly kSecondsPerRoll the dot is still dark.
  return TimerSystem::GetTime() - SaveSystem().LoadMine().HangUpStartTime > MineSave::kSecondsPerRoll;
}

// The bag has room for what is queued and one more, and the materials of some piece are owned.
bool CanCast() {
  return any_of(PropertyEquipmentFromManager::Load().GetEquipmentList(),
                [](const std::string& piece) { return !Casting::Refusal(piece); });
}

// Three equal pieces that the anvil offers: below the top star, and within the capacity.
bool CanForge() { return EquipmentForge().CanFill(); }

bool DigLeft() {
  // The remaining count matters for this one ranger alone. If he is not in the save, the result is
  // false.
  return any_of(SaveSystem().LoadRanger().Rangers(), [](const RangerData& ranger) {
    return DataEncryptManager::StringToIntDecoder(ranger.ID) == static_cast<int>(RangerId::HuZhenHai) &&
           ranger.StartType2RemindTime > 0;
  });
}

// A vat that is not furnished yet brews nothing.
bool CanBrew(int vat) {
  // Vats count from 0 in the run but from 1 in the table and the save, so vat 0 asks for 1. An
  // empty time means that nothing is brewing, and one wine with all its materials owned is then
  // enough.
  return ExcelSystem::GetValidSheshi(PropertySheShi::kZuShiCi, vat + 1) &&
         SaveSystem().LoadOthers().MakeWineTime(vat + 1).empty() &&
         any_of(PropertyWineManager::Load().Rows(),
                [](const PropertyWine& wine) { return all_of(wine.Materials(), Owns); });
}

// The build menu.

// Asked whenever the copper changes: what the player holds is read once for every level, and each price is
// told against it before the save is looked through.
template <class Facilities>
bool CanBuild() {
  const FacilityShop::Means held = FacilityShop::Held();
  // One affordable row is enough, and the search stops there.
  return any_of(Facilities::Load().Rows(),
                [&held](const auto& row) { return FacilityShop::CanBuy(row, held); });
}

// Goods is the table to search, and kOwned points to the list in BuildingSave with the ids already
// bought.
template <class Goods, auto kOwned>
bool CanBuy() {
  const int copper = Owned(Kind::TongQian);
  const int reputation = Owned(Kind::WuGuanShengWang);
  const std::vector<std::string>& owned = SaveSystem().LiveBuilding().*kOwned;
  return any_of(Goods::Load().Rows(), [&](const auto& row) {
    // The two number comparisons come first, so the owned list is searched only for rows within
    // the player's means.
    return copper >= row.GetCost() && reputation >= row.GetUnlockHonor() && !Holds(owned, row.ID());
  });
}

bool CanHire() {
  const std::vector<RangerData> hired = SaveSystem().LoadRanger().Rangers();
  return any_of(PropertyXiaKeManager::Load().Rows(), [&](const PropertyXiaKe& row) {
    // Rows with start type 0 are left out, whatever the player holds. The last test compares ids,
    // so a ranger already hired does not light the dot.
    return row.GetStartType() != 0 && Owned(Kind::TongQian) >= row.GetUnlockCost() &&
           Owned(Kind::WuGuanShengWang) >= row.GetUnlockHonor() &&
           std::ranges::find(hired, row.ID(), &RangerData::ID) == hired.end();
  });
}

// The table of conditions, and the shapes that its entries take.

template <Kind kKind, int kLeast = 1>
bool Has() {
  // The kind and the least amount are template arguments, which makes each use a function without
  // parameters that the table can take by pointer.
  return Owned(kKind) >= kLeast;
}

// The counter is a pointer to a member of OthersSave, so one template serves every free allowance
// in the table.
template <auto kCounter>
bool FreeLeft() {
  return SaveSystem().LoadOthers().*kCounter > 0;
}

// A run of numbered dots shares one test, which is told the position within the run.
struct Condition {
  using Test = std::function<bool(int nth, const std::string& id)>;

  // A shared dot has no use for the position or the id, so both are dropped here.
  Condition(Detail detail, bool (*shared)())
      : first(detail), test([shared](int, const std::string&) { return shared(); }) {}
  Condition(Detail detail, int run, bool (*shared)(int))
      : first(detail), count(run), test([shared](int nth, const std::string&) { return shared(nth); }) {}
  // The disciple is looked up by id at each call, so no pointer is kept that could go stale. An
  // unknown or empty id gives false before the test runs.
  Condition(Detail detail, int run, bool (*ofDisciple)(const Disciple&, int))
      : first(detail), count(run), test([ofDisciple](int nth, const std::string& id) {
          const Disciple* disciple = LiveRoster::FindDisciple(id);
          return disciple && ofDisciple(*disciple, nth);
        }) {}
  // The ids are compared in their encoded form, just as the widgets hand them over.
  Condition(Detail detail, bool (*ofRanger)(const RangerData&))
      : first(detail), test([ofRanger](int, const std::string& id) {
          return any_of(LiveRangers::GetAllRangerDatas(),
                        [&](const RangerData& ranger) { return ranger.ID == id && ofRanger(ranger); });
        }) {}

  // The detail at position 0. The others of a run have to follow it without gaps in the enum,
  // since the position is found by subtraction.
  Detail first;
  int count = 1;
  Test test;
};

// The first entry whose run holds the detail decides, so runs must not overlap: a count that is
// too large would take over the details that follow. A new detail stays dark until it has an entry
// here.
const Condition kConditions[] = {
    {Detail::DailyTask, +[] { return AnyClaimable(SaveSystem().LoadTask().DailyTasks); }},
    {Detail::WeeklyTask, +[] { return AnyClaimable(SaveSystem().LoadTask().WeeklyTasks); }},
    {Detail::BuyZhanLing, PassRewardWaits},
    {Detail::DailyTaskTreasure,
     ChestReached<PropertyDailyTaskBoxManager, Kind::RiChangJiFen, &TaskSave::DailyTaskBoxes>},
    {Detail::WeeklyTaskTreasure,
     ChestReached<PropertyWeeklyTaskBoxManager, Kind::ZhouChangJiFen, &TaskSave::WeeklyTaskBoxes>},
    {Detail::ZhangMenTalent1, ZhangMenSystem::kSlots, TalentSlotIdle},
    // Points that buy nothing are no call to act.
    {Detail::ZhangMenTalentPoint,
     +[] {
       ZhangMenSystem master;
       return ZhangMenRules(master).CanSpendPoints();
     }},
    {Detail::YouLiDisciple, TravellerWaits},
    {Detail::Disciple1To2, TraineesEnough},
    {Detail::DiscipleUpdate, 1, CanLevelUp},
    {Detail::DiscipleBreak, 1, CanBreakThrough},
    {Detail::DiscipleEquipment1, DiscipleData::kSlots, CanWear},
    {Detail::DiscipleSkill1, DiscipleData::kSlots, CanLearnSkill},
    {Detail::DiscipleZhenYi1, RedPointConditions::kInsightSlots, InsightSlotWaits},
    {Detail::ChivalricFree, FreeLeft<&OthersSave::ChivalricFreeRemindTime>},
    {Detail::ChivalricUse, Has<Kind::XingXiaLing>},
    {Detail::LetterFree, FreeLeft<&OthersSave::LetterRefreshFreeRemindTime>},
    {Detail::LetterUse, Has<Kind::XinZhi>},
    {Detail::LetterSee, +[] { return !SaveSystem().LoadDisciple().Letters.empty(); }},
    {Detail::RangerGift, GiftOwned},
    {Detail::RangerSalary, SalaryDue},
    {Detail::RangerStory, StoryUnread},
    {Detail::RangerTalk, Has<Kind::TanXinTie>},
    {Detail::RangerTalkFree, FreeLeft<&OthersSave::QuestionFreeRemindTime>},
    {Detail::DailyChallengeFree, FreeLeft<&OthersSave::DailyChallengeFreeRemindTime>},
    {Detail::DailyChallengeFinalReward, LadderRewardWaits},
    {Detail::DailyChallenge, LadderOpen},
    {Detail::HangUpMine, HaulWaits},
    {Detail::EquipmentCast, CanCast},
    {Detail::EquipmentCompound, CanForge},
    {Detail::MineGame, DigLeft},
    {Detail::MySteryFree, FreeLeft<&OthersSave::ZhenyiRefreshFreeRemindTime>},
    {Detail::ZhenYiDrawOne, Has<Kind::YuanBao, kOneDrawPrice>},
    {Detail::ZhenYiDrawTen, Has<Kind::YuanBao, kTenDrawPrice>},
    {Detail::WuGuanTask, StageTaskWaits},
    {Detail::MakeWine1, OthersSave::kVats, CanBrew},
    {Detail::BuyBuilding1, CanBuild<PropertySheShiWuGuanManager>},
    {Detail::BuyBuilding2, CanBuild<PropertySheShiSuSheManager>},
    {Detail::BuyBuilding3, CanBuild<PropertySheShiZuShiCiManager>},
    {Detail::BuyBuilding4, CanBuild<PropertySheShiCangJingGeManager>},
    {Detail::BuyKongfu, CanBuy<PropertyKungfuManager, &BuildingSave::KungfuDatas>},
    {Detail::BuyRanger, CanHire},
};

// The roots whose every dot leads into one screen behind a function unlock. The function's button comes on
// with the unlock, and its dot with it.
constexpr std::pair<RedPointTreeType, GameFunction> kGates[] = {
    {RedPointTreeType::ZhanLing, GameFunction::ZhanLing},
    {RedPointTreeType::ZhangMen, GameFunction::ZhangMen},
    {RedPointTreeType::Letter, GameFunction::Letters},
    {RedPointTreeType::DailyChallenge, GameFunction::DailyChallenge},
    {RedPointTreeType::CastSwordMountain, GameFunction::ForgeMountain},
    {RedPointTreeType::Mystery, GameFunction::InsightShop},
};

}  // namespace

bool RedPointConditions::Locked(const RedPointPath& path) {
  if (path.empty()) return false;
  // The first step of a path is the number of its root, and the gate depends on that alone. A root
  // that is not listed in kGates counts as unlocked.
  const auto gate =
      std::ranges::find(kGates, path.front(), [](const auto& gate) { return static_cast<int>(gate.first); });
  return gate != std::end(kGates) && !PanelKit::Unlocked(gate->second);
}

bool RedPointConditions::GetRefresh(const RedPointPath& path, const std::string& id) {
  const auto detail = RedPointTreeTypeSearch::DetailAt(path);
  // A path that stands for no detail has no condition of its own. A locked one is refused before
  // its test reads the save.
  if (!detail || Locked(path)) return false;
  for (const Condition& condition : kConditions) {
    // With a run of 4 that starts at detail 20, detail 22 gives position 2 and is tested. Detail
    // 19 gives -1 and detail 24 gives 4, so both go on to the next entry.
    const int nth = static_cast<int>(*detail) - static_cast<int>(condition.first);
    if (nth >= 0 && nth < condition.count) return condition.test(nth, id);
  }
  return false;
}

}  // namespace wuguan
